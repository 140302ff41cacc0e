#include "Kits/car/CarCamera.h"

#include "Engine/physics/PhysicsSystem.h"
#include "Engine/scene/World.h"
#include "Kits/car/CarAIDriver.h"

namespace eng {

namespace {

// A critically damped spring towards `goal`: smooth, and it never overshoots.
Vec3 smoothDamp(Vec3 current, Vec3 goal, Vec3& velocity, float smoothTime, float dt) {
    const float omega = 2 / std::max(smoothTime, 1e-4f);
    const float x = omega * dt;
    const float e = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const Vec3 change = current - goal;
    const Vec3 temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * e;
    return goal + (change + temp) * e;
}

// Searching is a walk over every car, so a camera without one looks again only now and then.
constexpr double kSearchInterval = 0.25;

}  // namespace

void CarCamera::awake() {
    camera_ = object().get<Camera>();
    if (camera_) camera_->priority = kCarCameraPriority;
}

void CarCamera::onEnable() { placed_ = false; }

void CarCamera::snap() { placed_ = false; }

CarPhysics* CarCamera::findCar() {
    if (CarPhysics* car = target.get(); car && car->isActiveAndEnabled()) return car;
    if (time().real < nextSearch_) return nullptr;
    nextSearch_ = time().real + kSearchInterval;
    for (CarPhysics* car : world().findAll<CarPhysics>()) {
        if (!car->isActiveAndEnabled()) continue;
        auto* ai = car->object().get<CarAIDriver>();
        if (ai && ai->isActiveAndEnabled()) continue;
        if (target.get() != car) placed_ = false;
        target = car;
        return car;
    }
    return nullptr;
}

void CarCamera::lateUpdate() {
    CarPhysics* car = findCar();
    if (!car) return;
    place(*car, time().delta, !placed_);
    placed_ = true;
}

void CarCamera::place(CarPhysics& car, float dt, bool instant) {
    const Transform& t = car.transform();
    const Vec3 origin = t.position();
    const float share = clamp01(std::abs(car.forwardSpeed()) / car.handling.topSpeed);

    // The heading follows the car's nose laid flat; a car on its side keeps the last one.
    Vec3 nose = t.forward();
    nose.y = 0;
    if (glm::dot(nose, nose) > 1e-4f) {
        nose = glm::normalize(nose);
        const float k = instant ? 1 : 1 - std::exp(-dt / std::max(turnTime, 1e-3f));
        heading_ = glm::normalize(lerp(heading_, nose, k) + nose * 1e-4f);
    }

    const Vec3 pivot = origin + kUp * lookHeight;
    // What trails is the camera's place relative to the car, not the car's travel: at speed a trailing position
    // would drop metres behind.
    const Vec3 goal = -heading_ * lerp(distance, distanceAtTop, share) + kUp * height;
    if (instant) {
        offset_ = goal;
        velocity_ = Vec3(0);
    } else {
        offset_ = smoothDamp(offset_, goal, velocity_, followTime, dt);
    }

    // The ray from the car back to the camera: what it meets first, the camera stays in front of. The car's own
    // layer is left out, or the ray would stop at its own boot.
    Vec3 at = origin + offset_;
    const Vec3 back = at - pivot;
    const float reach = glm::length(back);
    if (reach > 1e-3f) {
        const uint32_t mask = collisionMask & ~(1u << (car.object().layer() & 31));
        auto& physics = world().system<PhysicsSystem>();
        if (auto hit = physics.raycast(pivot, back / reach, reach + wallGap, mask))
            at = pivot + back / reach * std::max(hit->distance - wallGap, 0.5f);
    }

    // Backing up, the aim stays on the car: looking back towards the camera would tip the view.
    const float ahead = std::clamp(car.forwardSpeed() * lookAhead, 0.0f, 12.0f);
    const Vec3 look = pivot + heading_ * ahead;
    transform().setPosition(at);
    transform().lookAt(look);
    if (camera_) camera_->fieldOfView = lerp(fieldOfView, fieldOfViewAtTop, share);
}

}  // namespace eng
