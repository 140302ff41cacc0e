/*
 * Each frame, update casts a ray from the pivot towards the camera, picks a target from the hit
 * and moves the camera one spring step towards it. The spring's velocity is kept in
 * currentVelocity between frames, and without a child camera found at start nothing runs.
 */
#include "Scripts/missions/CameraCollision.h"

#include <cmath>

#include "Engine/graphics/Renderers.h"
#include "Engine/physics/PhysicsSystem.h"
#include "Engine/scene/Object.h"
#include "Engine/scene/Transform.h"
#include "Engine/scene/World.h"

namespace {

// A critically damped spring towards `target` that reaches it in about `smoothTime`; `velocity` carries over.
eng::Vec3 smoothDamp(eng::Vec3 current, eng::Vec3 target, eng::Vec3& velocity, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * dt;
    // Approximates exp(-x) and stays between 0 and 1 for any positive x. With the default
    // smoothSpeed of 10, x is 2 / (10 * dt) * dt = 0.2 and decay about 0.82, whatever the frame
    // time.
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const eng::Vec3 change = current - target;
    const eng::Vec3 temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    eng::Vec3 result = target + (change + temp) * decay;
    // Never past the target: a long frame must not throw the camera through the wall.
    if (glm::dot(target - current, result - target) > 0) {
        result = target;
        velocity = (result - target) / std::max(dt, 1e-6f);
    }
    return result;
}

eng::Camera* firstChildCamera(const eng::Object& o) {
    for (eng::Object* child : o.children())
        if (eng::Camera* c = child->getInChildren<eng::Camera>(true)) return c;
    return nullptr;
}

}  // namespace

void CameraCollision::start() {
    cam = firstChildCamera(object());
    if (cam) targetPosition = cam->transform().position();
}

void CameraCollision::update() {
    if (!cam) return;
    eng::Transform& camera = cam->transform();
    const eng::Vec3 pivot = transform().position();
    const eng::Vec3 toCamera = camera.position() - pivot;
    const float length = glm::length(toCamera);
    const float dt = time().delta;
    // A camera sitting on the pivot gives no direction to normalise for the ray.
    if (length < 1e-5f || dt <= 0) return;

    auto hit =
        world().system<eng::PhysicsSystem>().raycast(pivot, toCamera / length, maxCameraDistance, collisionLayers);
    // With no hit the target is the camera's own place, so only velocity left from earlier frames
    // still moves it, and that fades.
    targetPosition = hit ? hit->point + 0.5f * hit->normal : camera.position();
    camera.setPosition(smoothDamp(camera.position(), targetPosition, currentVelocity, smoothSpeed * dt, dt));
}
