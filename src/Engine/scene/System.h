// An engine service that the frame loop drives: physics, animation, sound, the UI. A world makes each on first use.
#pragma once

namespace eng {

class World;

class System {
public:
    virtual ~System() = default;
    // Once a fixed physics step, after the components' fixed hooks.
    virtual void fixedStep(float /*dt*/) {}
    // Once a frame before the components' frame hooks: input, UI events.
    virtual void earlyFrame() {}
    // Once a frame after the frame hooks and timed calls: animation, cut scenes, particles.
    virtual void frame(float /*gameDelta*/, float /*realDelta*/) {}
    // Once a frame after the late hooks: cameras, sound listeners.
    virtual void lateFrame() {}
    // Before a scene load destroys the objects of the old scene.
    virtual void beforeSceneLoad() {}
};

}  // namespace eng
