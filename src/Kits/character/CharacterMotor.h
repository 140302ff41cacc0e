// Moves a standing capsule through a world of static shapes: slides along walls, steps up kerbs, snaps down small
// drops, falls under gravity and lands. It only asks the physics where things are; the caller hands the result to a
// kinematic body.
#pragma once

#include <cstdint>
#include <optional>

#include "Engine/core/Math.h"
#include "Engine/physics/PhysicsTypes.h"

namespace eng {

class PhysicsSystem;

struct MotorShape {
    float radius = 0.3f;
    float height = 1.8f;
    // Ledges up to this high are climbed as the capsule walks into them.
    float stepHeight = 0.3f;
};

class CharacterMotor {
public:
    MotorShape shape;
    // What blocks the capsule. It must leave out the capsule's own layer, or the capsule would block itself.
    uint32_t blockingLayers = kAllLayers;
    float gravity = 19.6f;
    float maxFallSpeed = 40;

    bool grounded() const { return grounded_; }
    float verticalSpeed() const { return verticalSpeed_; }
    void setVerticalSpeed(float v) { verticalSpeed_ = v; }
    void setGrounded(bool on) { grounded_ = on; }

    // Where the feet stand after `dt` seconds of `horizontal` velocity (its y is ignored) from `feet`.
    Vec3 step(const PhysicsSystem& physics, Vec3 feet, Vec3 horizontal, float dt);

private:
    Vec3 slide(const PhysicsSystem& physics, Vec3 feet, Vec3 move) const;
    // The height of walkable ground under the feet, searched from a step above them to `below` under them.
    std::optional<float> groundUnder(const PhysicsSystem& physics, Vec3 feet, float below) const;

    bool grounded_ = false;
    float verticalSpeed_ = 0;
};

}  // namespace eng
