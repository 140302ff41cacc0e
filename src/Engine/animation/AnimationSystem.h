// Advances every live animator and cut scene once a frame on game time: a time scale of 0 holds them all. Animators
// far from the main camera catch up every few frames instead, the farther the fewer: nobody can tell a walker's
// stride at a hundred metres, and a crowd costs little that way.
#pragma once

#include <vector>

#include "Engine/scene/System.h"

namespace eng {

class World;
class Animator;
class Timeline;

class AnimationSystem : public System {
public:
    explicit AnimationSystem(World& w);

    void frame(float gameDelta, float realDelta) override;

    void add(Animator& a) { animators_.push_back(&a); }
    void remove(Animator& a);
    void add(Timeline& t) { timelines_.push_back(&t); }
    void remove(Timeline& t);
    const std::vector<Animator*>& animators() const { return animators_; }
    const std::vector<Timeline*>& timelines() const { return timelines_; }

    // Frames between two advances of an animator this far from the camera.
    static int interval(float metres);

private:
    World& world_;
    unsigned frame_ = 0;
    std::vector<Animator*> animators_;
    std::vector<Timeline*> timelines_;
};

}  // namespace eng
