// How a car drives: its weight, engine, tyres, steering and springs, and where its four wheels sit. A vehicle model
// fills one of these; the car physics reads it every step, so a change takes effect at once.
#pragma once

#include "Engine/core/Math.h"

namespace eng {

struct CarHandling {
    float mass = 1400;          // kilograms
    float enginePower = 9000;   // newtons of push at the wheels, at the best point of the curve
    float topSpeed = 45;        // metres per second, forwards
    float reverseSpeed = 8;     // metres per second, backwards
    float brakeForce = 14000;   // newtons, all four wheels together
    float grip = 1.25f;         // tyre friction against the load on the wheel
    float steerAngle = 34;      // degrees, standing still
    float steerAngleAtTop = 7;  // degrees, at top speed: steering narrows in between
    float steerRate = 2.6f;     // full lock per second, towards the wheel's aim

    // Springs. The wheel hangs `suspensionLength` below its mount when nothing presses on it.
    // Each axle's spring is worked out so that it gives `sag` under its share of the weight: the car sits level,
    // with its origin on the ground.
    float suspensionLength = 0.32f;
    float sag = 0.11f;      // metres
    float damping = 0.55f;  // share of the critical damping

    // Wheels: radius and where they sit, in the car's own space (origin on the ground under the middle).
    float wheelRadius = 0.36f;
    float track = 1.62f;      // from left wheel to right wheel
    float frontAxle = 1.4f;   // in front of the origin
    float rearAxle = -1.4f;   // behind it
    bool frontDrive = false;  // drives the front wheels too when true; the rear ones always

    // Centre of mass, in the car's own space. Kept low and near the axles' height: the car leans into bends but
    // does not tip over.
    Vec3 centerOfMass{0, 0.32f, 0};

    bool operator==(const CarHandling&) const = default;
};

}  // namespace eng
