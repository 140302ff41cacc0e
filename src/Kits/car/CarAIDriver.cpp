#include "Kits/car/CarAIDriver.h"

#include "Engine/physics/Collider.h"
#include "Engine/physics/PhysicsSystem.h"
#include "Engine/scene/World.h"

namespace eng {

namespace {

// How hard it plans to brake before a turn, in m/s².
constexpr float kPlannedBraking = 4;
// Below this wanted speed it stops outright.
constexpr float kStopBelow = 0.4f;
constexpr int kFeelerEvery = 3;
// The feeler ray's height above the road: low enough for a kerb-side person, high enough to miss the road.
constexpr float kFeelerHeight = 0.7f;

Vec3 flat(Vec3 v) { return {v.x, 0, v.z}; }

// Degrees the route bends at `at`, coming from `from` and going on to `to`: 0 straight on, 180 back.
float bend(Vec3 from, Vec3 at, Vec3 to) {
    Vec3 a = flat(at - from), b = flat(to - at);
    if (glm::dot(a, a) < 1e-4f || glm::dot(b, b) < 1e-4f) return 0;
    return glm::degrees(std::acos(std::clamp(glm::dot(glm::normalize(a), glm::normalize(b)), -1.0f, 1.0f)));
}

}  // namespace

void CarAIDriver::setRoute(std::vector<Vec3> points, bool looping) {
    route = std::move(points);
    loop = looping;
    waypoint = 0;
    finished_ = false;
}

void CarAIDriver::awake() {
    if (!car) car = object().get<CarPhysics>();
    // The front of the car's boxes, so the feeler starts clear of its own bonnet.
    float front = 0;
    for (BoxCollider* box : object().getAllInChildren<BoxCollider>(true)) {
        Vec3 offset = box->object().transform().position() - transform().position();
        offset = glm::inverse(transform().rotation()) * offset;
        front = std::max(front, offset.z + box->center().z + box->size().z / 2);
    }
    if (front > 0) noseLength_ = front;
}

void CarAIDriver::onDisable() {
    if (CarPhysics* c = car.get()) c->setInput(0, 0, 0, true);
}

bool CarAIDriver::somethingAhead(CarPhysics& c, Vec3 nose) {
    const Vec3 from = c.transform().position() + nose * (noseLength_ + 0.05f) + kUp * kFeelerHeight;
    const float reach = stopDistance + std::max(c.forwardSpeed(), 0.0f) * lookAheadTime;
    auto hit = world().system<PhysicsSystem>().raycast(from, nose, reach, obstacleMask);
    return hit.has_value() && hit->distance < reach;
}

float CarAIDriver::wantedSpeed(CarPhysics& c, Vec3 position, Vec3 nose) {
    if (temporaryStop || finished_ || route.empty()) return 0;
    const int n = int(route.size());
    const Vec3 target = route[size_t(waypoint)];
    const float toTarget = glm::length(flat(target - position));

    // At the point ahead the route bends; the car must be down to the corner's speed by then.
    float atPoint = 0;
    const bool last = waypoint == n - 1 && !loop;
    if (!last && n > 1) {
        const Vec3 before = waypoint > 0 ? route[size_t(waypoint - 1)] : (loop ? route[size_t(n - 1)] : position);
        const Vec3 after = route[size_t((waypoint + 1) % n)];
        atPoint = lerp(cruiseSpeed, cornerSpeed, clamp01(bend(before, target, after) / 90));
    }
    float want = std::min(cruiseSpeed, std::sqrt(atPoint * atPoint + 2 * kPlannedBraking * toTarget));
    // Pointing well away from where it must go, it slows to turn.
    Vec3 toward = flat(target - position);
    if (glm::dot(toward, toward) > 1e-4f) {
        const float off = glm::degrees(std::acos(std::clamp(glm::dot(glm::normalize(toward), nose), -1.0f, 1.0f)));
        want = std::min(want, lerp(cruiseSpeed, cornerSpeed * 0.7f, clamp01(off / 60)));
    }
    // Rays cost: the feeler looks every few steps, which at town speeds is well under a metre of travel.
    if (--feelerWait_ <= 0) {
        feelerWait_ = kFeelerEvery;
        blocked_ = somethingAhead(c, nose);
    }
    if (blocked_) return 0;
    return want;
}

void CarAIDriver::fixedUpdate() {
    CarPhysics* c = car.get();
    if (!c) return;
    const Quat q = c->rigidbody ? c->rigidbody->rotation() : c->transform().rotation();
    const Vec3 position = c->rigidbody ? c->rigidbody->position() : c->transform().position();
    Vec3 nose = flat(q * kForward);
    nose = glm::dot(nose, nose) > 1e-6f ? glm::normalize(nose) : kForward;

    // Passing close to a point moves the aim on to the next one.
    if (!route.empty() && !finished_) {
        const int n = int(route.size());
        waypoint = std::clamp(waypoint, 0, n - 1);
        if (glm::length(flat(route[size_t(waypoint)] - position)) < reachRadius) {
            if (waypoint + 1 < n)
                ++waypoint;
            else if (loop)
                waypoint = 0;
            else
                finished_ = true;
        }
    }

    float steer = 0;
    if (!route.empty()) {
        const Vec3 local = glm::inverse(q) * (route[size_t(waypoint)] - position);
        const float angle = glm::degrees(std::atan2(local.x, local.z));
        steer = std::clamp(angle / std::max(c->steerLimit(c->forwardSpeed()), 1.0f), -1.0f, 1.0f);
    }

    const float want = wantedSpeed(*c, position, nose);
    const float v = c->forwardSpeed();
    if (want < kStopBelow) {
        // Standing, the brake pedal would back it up; the handbrake holds it.
        if (v > 0.6f)
            c->setInput(0, 1, steer, false);
        else
            c->setInput(0, 0, steer, true);
        return;
    }
    const float error = want - v;
    if (error > 0)
        c->setInput(std::clamp(0.15f + error * 0.3f, 0.0f, 1.0f), 0, steer, false);
    else if (error < -1)
        c->setInput(0, std::clamp(-error * 0.25f, 0.0f, 1.0f), steer, false);
    else
        c->setInput(0, 0, steer, false);
}

}  // namespace eng
