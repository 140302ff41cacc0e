// Moves a jointed figure by its controller's states: plays one at a time, or fades from one to the next, and writes
// the joints' local transforms each frame on game time.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/animation/AnimatorController.h"
#include "Engine/scene/Component.h"

namespace eng {

class Object;

class Animator : public Component {
public:
    Animator() = default;
    explicit Animator(ControllerPtr c) : controller(std::move(c)) {}

    ControllerPtr controller;
    float speed = 1;

    // Switches to `state` at once, from its start; the state already playing goes on. Does nothing on an inactive
    // object. A state the controller lacks is logged as an error and changes nothing.
    void play(std::string_view state);
    // Like play, blending from the pose now shown to the new state over `seconds`.
    void crossFade(std::string_view state, float seconds);
    bool hasState(std::string_view state) const;
    // The state playing, or fading in; empty before any.
    const std::string& currentState() const;
    bool isFading() const { return fadeLength_ > 0; }
    // How far through a pass of the current state, 0..1.
    float normalizedTime() const { return current_.phase; }

    void setFloat(std::string_view name, float value);
    float getFloat(std::string_view name) const;

    // The pose written last frame.
    const Pose& pose() const { return pose_; }
    // Advances by `dt` game seconds and writes the joints; the animation system calls it.
    void advance(float dt);

    void onEnable() override;
    void onDisable() override;

private:
    struct Playback {
        int state = -1;
        float phase = 0;  // 0..1 of one pass
        bool ended = false;
    };
    bool accepts(std::string_view state, int& index) const;
    void step(Playback& p, float dt, std::vector<const AnimationEvent*>* events);
    Pose sample(const Playback& p) const;
    void write(const Pose& pose);

    friend class AnimationSystem;
    float owed_ = 0;  // game time not yet advanced, while far from the camera

    Playback current_, previous_;
    float fade_ = 0, fadeLength_ = 0;
    std::map<std::string, float, std::less<>> floats_;
    std::map<std::string, Ref<Object>, std::less<>> joints_;
    Pose pose_;
};

}  // namespace eng
