// The chase camera: behind and above the car, swinging round after it smoothly, looking ahead as the car gathers
// speed, and never behind a wall: a ray from the car back to the camera pulls it in front of whatever is in between.
// With no target it takes the live car that no AI drives, so the scene need not tell it which car the player took.
#pragma once

#include "Engine/graphics/Renderers.h"
#include "Engine/physics/PhysicsTypes.h"
#include "Engine/scene/Component.h"
#include "Kits/car/CarPhysics.h"

namespace eng {

class CarCamera : public Component {
public:
    Ref<CarPhysics> target;
    float distance = 5.6f;       // behind the car, standing still
    float distanceAtTop = 7.4f;  // at top speed
    float height = 2.2f;         // above the car's origin
    float lookHeight = 1.1f;     // the point looked at, above the origin
    float lookAhead = 0.45f;     // seconds of travel the aim runs ahead of the car
    float followTime = 0.22f;    // seconds the position takes to catch up, roughly
    float turnTime = 0.35f;      // seconds the heading takes to swing after the car
    float fieldOfView = 58, fieldOfViewAtTop = 68;
    float wallGap = 0.35f;  // kept between the camera and a wall it is pulled in by
    uint32_t collisionMask = kAllLayers;

    // Puts the camera straight at its place behind the target, with no catching up: after a car is placed.
    void snap();

    void awake() override;
    void onEnable() override;
    void lateUpdate() override;

private:
    CarPhysics* findCar();
    void place(CarPhysics& car, float dt, bool instant);

    Ref<Camera> camera_;
    Vec3 heading_{0, 0, 1};
    Vec3 offset_{0};
    Vec3 velocity_{0};
    bool placed_ = false;
    double nextSearch_ = 0;
};

}  // namespace eng
