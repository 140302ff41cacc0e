/*
 * Converts between rotations, directions and Euler angles, and steps points and angles, with
 * guards where a length or a cosine nears zero.
 */
#include "Engine/core/Math.h"

namespace eng {

namespace {
float wrap360(float d) {
    d = std::fmod(d, 360.0f);
    if (d < 0) d += 360.0f;
    // A tiny negative angle such as -0.0001 would come out as 359.9999; it snaps to 0.
    if (d >= 359.9995f) d = 0;
    return d;
}
}  // namespace

Vec3 toEuler(Quat q) {
    // Inverse of yaw(y) * pitch(x) * roll(z).
    Mat4 m = glm::mat4_cast(glm::normalize(q));
    float sinPitch = -m[2][1];
    sinPitch = std::clamp(sinPitch, -1.0f, 1.0f);
    float pitch = std::asin(sinPitch);
    float yaw, roll;
    if (std::abs(sinPitch) < 0.9999f) {
        yaw = std::atan2(m[2][0], m[2][2]);
        roll = std::atan2(m[0][1], m[1][1]);
    } else {
        // Looking straight up or down, yaw and roll turn about the same axis, so yaw takes the
        // whole turn and roll is 0.
        yaw = std::atan2(-m[0][2], m[0][0]);
        roll = 0;
    }
    return {wrap360(glm::degrees(pitch)), wrap360(glm::degrees(yaw)), wrap360(glm::degrees(roll))};
}

Quat lookRotation(Vec3 forward, Vec3 up) {
    if (glm::length(forward) < 1e-6f) return identityRotation();
    Vec3 f = glm::normalize(forward);
    Vec3 r = glm::cross(up, f);
    // With up parallel to forward the cross product vanishes; another axis, one not parallel to
    // forward, stands in.
    if (glm::length(r) < 1e-6f) r = glm::cross(std::abs(f.y) < 0.9f ? kUp : kRight, f);
    r = glm::normalize(r);
    Vec3 u = glm::cross(f, r);
    glm::mat3 m(r, u, f);
    return glm::quat_cast(m);
}

Vec3 moveTowards(Vec3 current, Vec3 target, float maxDistance) {
    Vec3 d = target - current;
    float len = glm::length(d);
    if (len <= maxDistance || len < 1e-9f) return target;
    return current + d / len * maxDistance;
}

float deltaAngle(float from, float to) {
    // From 350 to 10: -340 stays -340 under fmod, then becomes 20, the short way round.
    float d = std::fmod(to - from, 360.0f);
    if (d > 180) d -= 360;
    if (d < -180) d += 360;
    return d;
}

}  // namespace eng
