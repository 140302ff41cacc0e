#include "Kits/character/FollowCamera.h"

#include <cmath>

#include "Engine/physics/PhysicsSystem.h"
#include "Engine/scene/Object.h"
#include "Engine/scene/World.h"
#include "Engine/ui/UISystem.h"
#include "Kits/character/Character.h"

namespace eng {

namespace {
constexpr float kPivotFollow = 14;  // per second: how fast the pivot catches the target's height
constexpr float kLetOut = 3;
constexpr float kMinDistance = 0.6f;
}  // namespace

void FollowCamera::start() {
    if (target) collisionLayers &= ~(1u << (target->layer() & 31));
    collisionLayers &= ~(1u << world().layer("Ignore Raycast"));
}

void FollowCamera::awake() {
    // Once for the camera's life; the handler goes with it, and listens only while the camera is on.
    world().system<UISystem>().worldPointer.add(*this, "FollowCamera_Look", [this](const WorldPointer& p) {
        if (p.phase == WorldPointer::Phase::Move && isActiveAndEnabled()) look(p.event.delta);
    });
}

void FollowCamera::onEnable() { placed_ = false; }

void FollowCamera::look(Vec2 pixels) {
    yaw += pixels.x * lookSensitivity;
    pitch = std::clamp(pitch + pixels.y * lookSensitivity, minPitch, maxPitch);
    lastLook_ = time().real;
}

void FollowCamera::snapBehind() {
    if (!target) return;
    Vec3 f = target->transform().forward();
    yaw = glm::degrees(std::atan2(f.x, f.z));
    placed_ = false;
}

void FollowCamera::lateUpdate() {
    if (!target) return;
    const float dt = time().realDelta;
    Vec3 feet = target->transform().position();
    // A target put somewhere else at once (a respawn, the start of a mission) gets the camera behind it there.
    if (placed_ && glm::distance(feet, lastFeet_) > kTeleport) snapBehind();
    lastFeet_ = feet;
    Vec3 want = feet + Vec3(0, pivotHeight, 0);
    if (!placed_) {
        pivot_ = want;
        pulled_ = distance;
    } else {
        pivot_.x = want.x;
        pivot_.z = want.z;
        // Kerbs and steps are eased, so the view does not jolt.
        pivot_.y = lerp(pivot_.y, want.y, clamp01(kPivotFollow * dt));
    }

    // Walking on, the camera drifts back behind the walker.
    if (recenterDelay >= 0 && time().real - lastLook_ > recenterDelay) {
        if (auto* walker = target->get<Character>()) {
            Vec3 v = walker->velocity();
            if (glm::length(Vec3(v.x, 0, v.z)) > 0.5f) {
                float heading = glm::degrees(std::atan2(v.x, v.z));
                float d = deltaAngle(yaw, heading);
                // Only a walk away from the camera swings it: walking across or towards it, the player means to
                // go that way, and a camera that followed would turn his stick under his thumb.
                if (std::abs(d) < 70) yaw += std::clamp(d, -recenterSpeed * dt, recenterSpeed * dt);
            }
        }
    }

    Quat look = angleAxis(yaw, kUp) * angleAxis(pitch, kRight);
    Vec3 back = -(look * kForward);
    float reach = distance;
    if (auto hit = world().system<PhysicsSystem>().sphereCast(pivot_, collisionRadius, back, distance, collisionLayers))
        reach = std::max(kMinDistance, hit->distance - 0.05f);
    // In at once, out gently: a wall that appears never shows its inside.
    pulled_ = !placed_ || reach < pulled_ ? reach : lerp(pulled_, reach, clamp01(kLetOut * dt));
    placed_ = true;
    transform().setPositionAndRotation(pivot_ + back * pulled_, look);
}

}  // namespace eng
