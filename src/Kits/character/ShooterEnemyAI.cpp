#include "Kits/character/ShooterEnemyAI.h"

#include "Engine/physics/Collider.h"
#include "Engine/physics/PhysicsSystem.h"
#include "Engine/scene/Object.h"
#include "Engine/scene/World.h"
#include "Kits/character/CharacterStates.h"
#include "Kits/character/Gun.h"

namespace eng {

namespace {
constexpr float kSightEvery = 0.2f;
}

bool ShooterEnemyAI::clearShot(Vec3 from, Vec3 to) const {
    Vec3 d = to - from;
    float len = glm::length(d);
    if (len < 0.1f) return true;
    // Walls stop the shot; characters do not count as cover.
    for (const RaycastHit& h : physics().raycastAll(from, d, len, blockingLayers)) {
        if (h.collider->object().getInParent<Character>()) continue;
        return false;
    }
    return true;
}

void ShooterEnemyAI::think(float dt) {
    reaim_ = std::max(0.0f, reaim_ - dt);
    const bool driven = debugAim && debugAimTarget && debugAimTarget->activeInHierarchy();
    if (driven) target = debugAimTarget;
    if (!track(dt) && !driven) {
        setWish(Vec3(0));
        setFacing(Vec3(0));
        holdState("");
        return;
    }
    Vec3 aimPoint = targetPoint() + Vec3(0, shape.height * 0.7f, 0);
    bool wantsToShoot = debugShoot || shootsOnItsOwn;
    bool inRange = targetDistance() <= shootRange || debugShoot;
    Vec3 muzzle = chest() + forward() * (shape.radius + 0.1f);
    // The line of sight is a ray against the scene: asked five times a second, not on every step.
    if (reaim_ <= 0) {
        reaim_ = kSightEvery;
        seen_ = clearShot(muzzle, aimPoint);
    }
    bool seen = seen_;

    if (!inRange || !seen) {
        holdState("");
        closeIn(std::min(shootRange * 0.6f, 4.0f));
        return;
    }
    // In range and in sight: stand, aim, fire.
    closeIn(1e9f);
    setWish(Vec3(0));
    holdState(states::kAim);
    if (!gun || !wantsToShoot || inAction()) return;
    if (gun->ammo <= 0) {
        if (gun->reload()) playAction(states::kReload, gun->reloadTime, true);
        return;
    }
    // Turned far enough towards the target before the first shot.
    Vec3 to = aimPoint - muzzle;
    Vec3 flat = glm::normalize(Vec3(to.x, 0, to.z));
    if (glm::dot(flat, forward()) < 0.95f || !gun->ready()) return;
    float yaw = random().range(-spread, spread), pitch = random().range(-spread, spread) * 0.5f;
    Vec3 dir = angleAxis(yaw, kUp) * angleAxis(pitch, glm::cross(kUp, flat)) * glm::normalize(to);
    if (gun->fire(muzzle, dir, this).fired) {
        ++shots_;
        playAction(states::kShoot, 0.22f, true);
    }
}

}  // namespace eng
