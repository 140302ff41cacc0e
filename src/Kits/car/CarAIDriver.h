// Drives a car along a route of points through the same pedals and wheel as the player: it slows before a sharp
// turn, stops while told to, and stops for whatever stands close ahead of its nose. Switching it off brakes the car
// and leaves it standing.
#pragma once

#include <vector>

#include "Engine/physics/PhysicsTypes.h"
#include "Engine/scene/Component.h"
#include "Kits/car/CarPhysics.h"

namespace eng {

class CarAIDriver : public Component {
public:
    // The car it drives: the one on its own object, found when it wakes if the scene left it empty.
    Ref<CarPhysics> car;
    // Points to drive through, in order, in world space; only their ground position counts.
    std::vector<Vec3> route;
    bool loop = false;         // from the last point on to the first again
    int waypoint = 0;          // the point it is heading for
    float cruiseSpeed = 12;    // metres per second on the straight
    float cornerSpeed = 5;     // at a right-angle turn
    float reachRadius = 4.5f;  // a point this close counts as passed
    // While true it brakes and holds the car; cleared, it drives on.
    bool temporaryStop = false;
    // Something within this distance of its nose (plus a share of its speed) stops it.
    float stopDistance = 5;
    float lookAheadTime = 1.1f;  // seconds of travel added to the feeler ray's length
    uint32_t obstacleMask = kAllLayers;

    // It has passed the route's last point and is not looping.
    bool finished() const { return finished_; }
    // Whether the feeler ray found something in the way at the last step.
    bool blocked() const { return blocked_; }
    void setRoute(std::vector<Vec3> points, bool looping);

    void awake() override;
    void onDisable() override;
    void fixedUpdate() override;

private:
    float wantedSpeed(CarPhysics& c, Vec3 position, Vec3 nose);
    bool somethingAhead(CarPhysics& c, Vec3 nose);

    float noseLength_ = 2.4f;  // from the car's origin to the front of its colliders
    bool finished_ = false;
    bool blocked_ = false;
    int feelerWait_ = 0;
};

}  // namespace eng
