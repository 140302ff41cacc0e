#include "Kits/character/CharacterMotor.h"

#include "Engine/physics/PhysicsSystem.h"

namespace eng {

namespace {
// The gap kept between the capsule and what it touches, so that the next sweep does not start inside it.
constexpr float kSkin = 0.02f;
constexpr int kSlideIterations = 3;
// Ground steeper than this (the y of its normal) is a wall, not a floor.
constexpr float kWalkable = 0.35f;
}  // namespace

Vec3 CharacterMotor::slide(const PhysicsSystem& physics, Vec3 feet, Vec3 move) const {
    const float r = shape.radius;
    // Two spheres: one just above the step height, so kerbs pass under it, and one at the head.
    const float low = shape.stepHeight + r + kSkin, high = std::max(low, shape.height - r);
    for (int i = 0; i < kSlideIterations; ++i) {
        float length = glm::length(move);
        if (length < 1e-5f) break;
        Vec3 dir = move / length;
        std::optional<RaycastHit> nearest;
        for (float h : {low, high}) {
            auto hit = physics.sphereCast(feet + Vec3(0, h, 0), r, dir, length + kSkin, blockingLayers);
            if (hit && (!nearest || hit->distance < nearest->distance)) nearest = hit;
            if (h == high) break;
        }
        if (!nearest) {
            feet += move;
            break;
        }
        float travel = std::max(0.0f, nearest->distance - kSkin);
        feet += dir * travel;
        Vec3 normal{nearest->normal.x, 0, nearest->normal.z};
        float n = glm::length(normal);
        if (n < 1e-4f) break;
        normal /= n;
        Vec3 rest = dir * (length - travel);
        float into = glm::dot(rest, normal);
        move = into < 0 ? rest - normal * into : rest;
    }
    return feet;
}

std::optional<float> CharacterMotor::groundUnder(const PhysicsSystem& physics, Vec3 feet, float below) const {
    const float r = shape.radius * 0.9f;
    Vec3 origin = feet + Vec3(0, shape.stepHeight + r, 0);
    auto hit = physics.sphereCast(origin, r, -kUp, shape.stepHeight + below, blockingLayers);
    if (!hit || hit->normal.y < kWalkable) return std::nullopt;
    return origin.y - hit->distance - r;
}

Vec3 CharacterMotor::step(const PhysicsSystem& physics, Vec3 feet, Vec3 horizontal, float dt) {
    horizontal.y = 0;
    feet = slide(physics, feet, horizontal * dt);
    if (grounded_) {
        // Down kerbs and small drops the feet follow the ground; beyond a step the capsule starts to fall.
        if (auto ground = groundUnder(physics, feet, shape.stepHeight)) {
            feet.y = *ground;
            verticalSpeed_ = 0;
            return feet;
        }
        grounded_ = false;
    }
    verticalSpeed_ = std::max(verticalSpeed_ - gravity * dt, -maxFallSpeed);
    float dy = verticalSpeed_ * dt;
    if (dy <= 0) {
        if (auto ground = groundUnder(physics, feet, -dy); ground && *ground >= feet.y + dy) {
            feet.y = *ground;
            grounded_ = true;
            verticalSpeed_ = 0;
            return feet;
        }
    }
    feet.y += dy;
    return feet;
}

}  // namespace eng
