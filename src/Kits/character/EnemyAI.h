// The part that melee and shooter enemies share: a target to hunt (the player unless the scene names another),
// noticed within a range and let go beyond a larger one, and a chase that closes in to a wanted distance.
#pragma once

#include "Engine/scene/Ref.h"
#include "Kits/character/Character.h"

namespace eng {

class Object;

class EnemyAI : public Character {
public:
    // Empty: the first living player's controller, looked for now and then.
    Ref<Object> target;
    float detectRange = 20;
    float loseRange = 35;
    // Chases at a run beyond this distance, at a walk within it.
    float runBeyond = 6;

    bool engaged() const { return engaged_; }
    // Distance to the target, on the ground plane, as of the last step; a large number when there is none.
    float targetDistance() const { return targetDistance_; }

protected:
    // Finds the target, decides whether it is engaged, and measures the distance; false when nothing is hunted.
    bool track(float dt);
    // Closes in to `stopAt` metres, facing the target; stands and faces once there.
    void closeIn(float stopAt);
    Vec3 targetPoint() const;
    Character* targetCharacter() const;

private:
    float searchIn_ = 0;
    float targetDistance_ = 1e9f;
    bool engaged_ = false;
};

}  // namespace eng
