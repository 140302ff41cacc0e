/*
 * Gives a car struck by a dynamic body a shove, spin and stun for stepVehicle to play out, and
 * keeps the world's list of enabled obstacles.
 */
#include "Kits/traffic/TrafficAgents.h"

#include "Engine/core/Random.h"
#include "Engine/physics/Rigidbody.h"
#include "Engine/scene/World.h"
#include "Kits/traffic/TrafficInternals.h"

namespace eng {

void TrafficCar::onCollisionEnter(const Collision& c) {
    if (!c.rigidbody || c.rigidbody->isKinematic) return;
    float impact = glm::length(c.relativeVelocity);
    if (impact < 1.5f) return;
    Vec3 push = c.normal;
    push.y = 0;
    if (glm::length(push) < 1e-3f) return;
    // An impact of 10 adds 4.5 m/s; the cap takes over above about 15.6.
    shoveVelocity += glm::normalize(push) * std::min(impact * 0.45f, 7.0f);
    spin += random().range(-1.0f, 1.0f) * std::min(impact * 12, 160.0f);
    stunned = 3;
    speed = 0;
}

void TrafficObstacle::onEnable() { world().system<TrafficObstacles>().list.push_back(this); }

void TrafficObstacle::onDisable() {
    auto& l = world().system<TrafficObstacles>().list;
    std::erase_if(l, [this](const Ref<TrafficObstacle>& r) { return !r || r.get() == this; });
}

}  // namespace eng
