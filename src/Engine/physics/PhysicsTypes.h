// What the physics layer takes and reports: force modes, frozen axes, ray hits and contacts.
#pragma once

#include <cstdint>
#include <limits>

#include "Engine/core/Math.h"

namespace eng {

class Collider;
class Rigidbody;

enum class ForceMode {
    Force,           // newtons, spread over the step
    Impulse,         // newton-seconds, at once
    VelocityChange,  // metres per second, at once, whatever the mass
    Acceleration,    // metres per second squared, whatever the mass
};

// Whether a query reports trigger colliders.
enum class QueryTriggers { Ignore, Collide };

// Axes along which a body may not move, or about which it may not turn.
enum class Freeze : uint8_t {
    None = 0,
    PositionX = 1 << 0,
    PositionY = 1 << 1,
    PositionZ = 1 << 2,
    RotationX = 1 << 3,
    RotationY = 1 << 4,
    RotationZ = 1 << 5,
    Position = PositionX | PositionY | PositionZ,
    Rotation = RotationX | RotationY | RotationZ,
    All = Position | Rotation,
};
constexpr Freeze operator|(Freeze a, Freeze b) { return Freeze(uint8_t(a) | uint8_t(b)); }
constexpr bool frozen(Freeze set, Freeze axis) { return (uint8_t(set) & uint8_t(axis)) != 0; }

inline constexpr uint32_t kAllLayers = 0xffffffffu;
inline constexpr float kNoLimit = std::numeric_limits<float>::infinity();

// The pointers are good for the frame of the query; keep a Ref to hold on to one.
struct RaycastHit {
    Collider* collider = nullptr;
    Vec3 point{0};
    Vec3 normal{0};
    float distance = 0;
    Rigidbody* rigidbody = nullptr;
};

// The first touch of two colliders, as the receiver sees it. Good only during the hook.
struct Collision {
    Collider* collider = nullptr;    // the other collider
    Rigidbody* rigidbody = nullptr;  // the other collider's body, if any
    Vec3 point{0};
    Vec3 normal{0};            // from the other towards the receiver
    Vec3 relativeVelocity{0};  // the other's velocity minus the receiver's, as they met
};

}  // namespace eng
