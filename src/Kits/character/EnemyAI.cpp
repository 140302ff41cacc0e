/*
 * Finds and chases a target for the enemies built on it. track() measures the flat distance and
 * settles whether the hunt is on; closeIn() then sets the wish and the facing that the character
 * moves by. Run track() first in a step, as targetDistance() returns what it last stored.
 */
#include "Kits/character/EnemyAI.h"

#include "Engine/scene/Object.h"
#include "Engine/scene/World.h"
#include "Kits/character/ThirdPersonController.h"

namespace eng {

namespace {
constexpr float kSearchEvery = 0.5f;
}

Character* EnemyAI::targetCharacter() const { return target ? target->getInParent<Character>() : nullptr; }

Vec3 EnemyAI::targetPoint() const {
    if (Character* c = targetCharacter()) return c->position();
    return target ? target->transform().position() : position();
}

bool EnemyAI::track(float dt) {
    if (!target) {
        // A scan of the scene, but only twice a second and only while there is no target.
        searchIn_ -= dt;
        if (searchIn_ <= 0) {
            searchIn_ = kSearchEvery;
            if (auto* player = world().findFirst<ThirdPersonController>()) target = &player->object();
        }
    }
    Character* c = targetCharacter();
    if (!target || !target->activeInHierarchy() || (c && c->isDead())) {
        engaged_ = false;
        targetDistance_ = 1e9f;
        return false;
    }
    Vec3 d = targetPoint() - position();
    targetDistance_ = glm::length(Vec3(d.x, 0, d.z));
    // The wider second range stops flicker at the edge: by default a target at 30 m stays hunted,
    // but is not noticed afresh.
    engaged_ = engaged_ ? targetDistance_ <= loseRange : targetDistance_ <= detectRange;
    return engaged_;
}

void EnemyAI::closeIn(float stopAt) {
    Vec3 d = targetPoint() - position();
    d.y = 0;
    float dist = glm::length(d);
    if (dist < 1e-3f) {
        setWish(Vec3(0));
        return;
    }
    Vec3 dir = d / dist;
    setFacing(dir);
    if (dist <= stopAt) {
        setWish(Vec3(0));
        return;
    }
    // Slows over the last metre, so it arrives instead of overshooting.
    float speed = dist > runBeyond ? runSpeed : walkSpeed;
    // The 0.4 keeps it moving up to the stop: 0.2 m short gives 1 m/s.
    speed = std::min(speed, (dist - stopAt) * 3 + 0.4f);
    setWish(dir * speed);
}

}  // namespace eng
