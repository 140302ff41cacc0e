// A world with a long flat ground and cars built the way the vehicle models build them: a body with a box, the car
// physics and four wheel models.
#pragma once

#include <string>

#include "Engine/physics/PhysicsFixture.h"
#include "Kits/car/CarPhysics.h"

struct CarFixture : PhysicsFixture {
    CarFixture() {
        // A strip of ground 7 km long, its top at y = 0, in tiles: rays miss a single box that large.
        for (float z = -3250; z <= 3250; z += 500) box("Ground", {0, -1, z}, {500, 2, 500});
    }

    eng::CarPhysics& car(eng::Vec3 at = eng::Vec3(0, 0.05f, 0), eng::Quat rotation = eng::Quat(1, 0, 0, 0),
                         eng::CarHandling handling = {}, std::string name = "Car") {
        auto& o = world.create(std::move(name));
        o.setLayer("RCC");
        o.transform().setPositionAndRotation(at, rotation);
        o.add<eng::BoxCollider>(eng::Vec3(1.8f, 0.8f, 4.2f), eng::Vec3(0, 0.85f, 0));
        o.add<eng::Rigidbody>();
        auto& c = o.add<eng::CarPhysics>();
        c.handling = handling;
        for (size_t i = 0; i < 4; ++i) c.wheelModels[i] = &world.create("Wheel" + std::to_string(i), &o);
        return c;
    }

    // Runs the physics for `s` seconds with the pedals held, calling `each` after every frame.
    template <class F>
    void drive(eng::CarPhysics& c, double s, float throttle, float brake, float steer, F&& each) {
        for (int i = 0, n = int(s * 60 + 0.5); i < n; ++i) {
            c.setInput(throttle, brake, steer, false);
            world.step(1.0f / 60);
            each();
        }
    }
    void drive(eng::CarPhysics& c, double s, float throttle, float brake = 0, float steer = 0) {
        drive(c, s, throttle, brake, steer, [] {});
    }
};
