/*
 * Turns stick input into walking or running on every step, and plays timed actions for punches,
 * melee swings, shots and reloads. A melee attack starts its action at once but deals its damage
 * from a delayed callback, so both strike callbacks check again that the character is still alive.
 * Aiming is shared state: it stops the walk, turns the body to the look direction, and is switched
 * on by a shot if it was off.
 */
#include "Kits/character/ThirdPersonController.h"

#include <cmath>

#include "Engine/audio/AudioSource.h"
#include "Engine/scene/Object.h"
#include "Engine/scene/World.h"
#include "Engine/ui/Joystick.h"
#include "Kits/character/CharacterStates.h"
#include "Kits/character/FollowCamera.h"
#include "Kits/character/Gun.h"
#include "Kits/character/MeleeWeapon.h"

namespace eng {

namespace {
constexpr float kDeadZone = 0.08f;
constexpr float kShootTime = 0.25f;
}  // namespace

void ThirdPersonController::think(float) {
    if (joystick) input_ = joystick->axes();
    Vec2 in = input_;
    float push = std::min(1.0f, glm::length(in));
    if (push < kDeadZone || aiming_) {
        setWish(Vec3(0));
    } else {
        float yaw = followCamera ? glm::radians(followCamera->yaw) : 0;
        // At yaw 0 forward is +z and right is +x; at 90 degrees forward is +x and right is -z.
        Vec3 fwd{std::sin(yaw), 0, std::cos(yaw)}, right{fwd.z, 0, -fwd.x};
        Vec3 dir = glm::normalize(fwd * in.y + right * in.x);
        // Running ignores how far the stick is pushed. A walk scales with the push but not below
        // half of walkSpeed, so a push of 0.2 still walks at 0.5.
        setWish(dir * (run_ ? runSpeed : walkSpeed * std::max(push, 0.5f)));
    }
    setFacing(aiming_ ? lookDirection() : Vec3(0));
}

Vec3 ThirdPersonController::lookDirection() const {
    if (!followCamera) return forward();
    float yaw = glm::radians(followCamera->yaw);
    return {std::sin(yaw), 0, std::cos(yaw)};
}

void ThirdPersonController::punch() {
    if (isDead() || inAction()) return;
    playAction(states::kPunch, punchTime, true);
    // With a punchTime of 0.55 the blow lands 0.22 seconds in.
    after(Seconds(punchTime * 0.4f), &ThirdPersonController::punchLands);
}

void ThirdPersonController::punchLands() {
    if (isDead()) return;
    if (fist) {
        fist->setActive(true);
        after(Seconds(0.15), &ThirdPersonController::fistOff);
    }
    strike(punchDamage, punchReach, 0.55f);
}

void ThirdPersonController::fistOff() {
    if (fist) fist->setActive(false);
}

void ThirdPersonController::meleeAttack() {
    if (isDead() || inAction()) return;
    if (!meleeWeapon || !meleeWeapon->object().activeInHierarchy()) {
        punch();
        return;
    }
    if (meleeWeapon->swingSound) meleeWeapon->swingSound->play();
    playAction(states::kMeleeAttack, meleeWeapon->swingTime, true);
    after(Seconds(meleeWeapon->strikeDelay), &ThirdPersonController::swingLands);
}

void ThirdPersonController::swingLands() {
    if (isDead() || !meleeWeapon) return;
    if (strike(meleeWeapon->damage, meleeWeapon->reach, meleeWeapon->radius) > 0 && meleeWeapon->hitSound)
        meleeWeapon->hitSound->play();
}

void ThirdPersonController::setAim(bool on) {
    // Asking to aim without a gun, or when dead, ends any aim already held.
    aiming_ = on && !isDead() && gun;
    holdState(aiming_ ? states::kAim : "");
}

Vec3 ThirdPersonController::aimAt(Vec3 origin, Vec3 direction) const {
    // Touch aiming is rough: the nearest living character within the cone takes the shot.
    const float cosCone = std::cos(glm::radians(aimAssistDegrees));
    // Shrinks to the distance of each accepted target, so a single pass leaves the nearest one.
    float best = gun ? gun->range : 60;
    Vec3 out = direction;
    for (Character* c : world().findAll<Character>()) {
        if (c == this || c->isDead()) continue;
        Vec3 to = c->chest() - origin;
        float d = glm::length(to);
        if (d < 0.1f || d > best) continue;
        // The cone is measured on the ground plane, so a target higher or lower still counts; the
        // returned direction keeps the height difference.
        Vec3 flatTo = glm::normalize(Vec3(to.x, 0, to.z)), flatDir = glm::normalize(Vec3(direction.x, 0, direction.z));
        if (glm::dot(flatTo, flatDir) < cosCone) continue;
        best = d;
        out = to / d;
    }
    return out;
}

void ThirdPersonController::shoot() {
    if (isDead() || !gun || gun->reloading()) return;
    if (!aiming_) setAim(true);
    if (gun->ammo <= 0) {
        reload();
        return;
    }
    Vec3 origin = chest() + forward() * (shape.radius + 0.1f);
    Shot shot = gun->fire(origin, aimAt(origin, lookDirection()), this);
    if (shot.fired) playAction(states::kShoot, kShootTime, false);
}

void ThirdPersonController::reload() {
    if (isDead() || !gun || !gun->reload()) return;
    playAction(states::kReload, gun->reloadTime, false);
}

void ThirdPersonController::onDeath() {
    // The fist goes off here at once instead of waiting for the callback set by punchLands.
    input_ = Vec2(0);
    run_ = aiming_ = false;
    fistOff();
}

}  // namespace eng
