// The components a traffic car, a walker and a cyclist carry. They hold each one's switch and state; the
// TrafficManager moves them all in one pass, so none of them has a frame hook of its own.
#pragma once

#include "Engine/physics/PhysicsTypes.h"
#include "Engine/scene/Component.h"

namespace eng {

// The per-car AI. Switching it off leaves the car standing where it is.
class TrafficCar : public Component {
public:
    // Set while the car waits for something in its way or for its turn at a junction.
    bool temporaryStop = false;
    float speed = 0;  // metres per second along its lane

    // A knock from a moving body sends the car sliding and holds it a few seconds before it drives on.
    void onCollisionEnter(const Collision& c) override;

    Vec3 shoveVelocity{0};
    float spin = 0;     // degrees per second while sliding
    float stunned = 0;  // seconds left before it drives again
};

// A walker on the pavements and crossings. Switched off, the walker stands.
class Walker : public Component {
public:
    int variant = 0;
    bool waiting = false;  // at the kerb, for the cars to pass
};

// A cyclist at the edge of the road.
class Cyclist : public Component {
public:
    int variant = 0;
};

// Something traffic stops for that is not traffic itself: the player on foot, the player's car.
class TrafficObstacle : public Component {
public:
    float radius = 1;
    TrafficObstacle() = default;
    explicit TrafficObstacle(float r) : radius(r) {}
    void onEnable() override;
    void onDisable() override;
};

}  // namespace eng
