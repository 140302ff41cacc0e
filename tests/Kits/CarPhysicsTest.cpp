// The car on its wheels: how it stands, speeds up, brakes, backs, steers, corners and rights itself.
#include <gtest/gtest.h>

#include "CarFixture.h"

using namespace eng;

namespace {

float heading(const CarPhysics& c) {
    Vec3 f = c.transform().forward();
    return glm::degrees(std::atan2(f.x, f.z));
}

}  // namespace

TEST(CarPhysics, RestsLevelOnItsSpringsWithItsOriginOnTheGround) {
    CarFixture f;
    auto& c = f.car({0, 0.3f, 0});
    f.seconds(3);
    EXPECT_NEAR(c.transform().position().y, 0, 0.01f);
    EXPECT_GT(c.transform().up().y, 0.999f);
    EXPECT_EQ(c.wheelsOnGround(), 4);
    EXPECT_LT(c.speed, 0.2f);
    for (const auto& w : c.wheels()) EXPECT_NEAR(w.compression, c.handling.sag, 0.01f);
    // The wheel models stand on the ground, their centres a radius up.
    EXPECT_NEAR(c.wheelModels[0]->transform().position().y, c.handling.wheelRadius, 0.01f);
}

TEST(CarPhysics, ReachesAboutItsTopSpeedAndNoMore) {
    struct Case {
        float top, power, mass;
    };
    for (Case k : {Case{20, 7000, 1300}, Case{45, 11000, 1500}, Case{12, 4000, 400}}) {
        SCOPED_TRACE(k.top);
        CarFixture f;
        CarHandling h;
        h.topSpeed = k.top;
        h.enginePower = k.power;
        h.mass = k.mass;
        auto& c = f.car({0, 0.05f, -3000}, Quat(1, 0, 0, 0), h);
        float fastest = 0;
        f.drive(c, 40, 1, 0, 0, [&] { fastest = std::max(fastest, c.forwardSpeed()); });
        EXPECT_GT(c.forwardSpeed(), 0.9f * k.top);
        EXPECT_LE(fastest, 1.02f * k.top);
        EXPECT_NEAR(c.speed, c.forwardSpeed() * 3.6f, 0.5f);
        // Straight on, give or take the drift of a car nobody steers.
        const Vec3 p = c.transform().position();
        EXPECT_LT(std::abs(p.x), 0.03f * (p.z + 3000));
    }
}

TEST(CarPhysics, BrakesToAStandThenBacksUpAtReverseSpeed) {
    CarFixture f;
    auto& c = f.car();
    f.drive(c, 6, 1);
    ASSERT_GT(c.forwardSpeed(), 15);
    const float before = c.forwardSpeed();
    f.drive(c, 1, 0, 0);  // a moment off the pedals: it only rolls slower
    EXPECT_LT(c.forwardSpeed(), before - 0.3f);
    EXPECT_GT(c.forwardSpeed(), before - 2);
    const float braking = c.transform().position().z, from = c.forwardSpeed();
    double stopped = -1;
    float slowest = 1e9f;
    for (int i = 0; i < 600 && stopped < 0; ++i) {
        f.drive(c, 1.0 / 60, 0, 1);
        slowest = std::min(slowest, c.forwardSpeed());
        if (c.forwardSpeed() < 0.6f) stopped = i / 60.0;
    }
    ASSERT_GE(stopped, 0) << "never stopped";
    EXPECT_LT(stopped, 4.0);
    // At least 6 m/s² on average, and it went on rolling forward no further.
    EXPECT_LT(c.transform().position().z - braking, from * from / 12);
    // Holding the brake on, it backs away, no faster than its reverse speed.
    float fastestBack = 0;
    f.drive(c, 8, 0, 1, 0, [&] { fastestBack = std::max(fastestBack, -c.forwardSpeed()); });
    EXPECT_GT(-c.forwardSpeed(), 0.8f * c.handling.reverseSpeed);
    EXPECT_LE(fastestBack, 1.01f * c.handling.reverseSpeed);
    // Throttle while rolling back brakes first.
    f.drive(c, 1.5, 1);
    EXPECT_GT(c.forwardSpeed(), -0.6f);
}

TEST(CarPhysics, SteeringTurnsItWhichWayItIsToldAndNarrowsWithSpeed) {
    struct Case {
        float steer;
        float sign;
    };
    for (Case k : {Case{1, 1}, Case{-1, -1}}) {
        CarFixture f;
        auto& c = f.car();
        f.drive(c, 2, 0.6f);
        f.drive(c, 2, 0.3f, 0, k.steer);
        EXPECT_GT(k.sign * heading(c), 30) << "steer " << k.steer;
        EXPECT_GT(k.sign * c.transform().position().x, 1);
    }
    CarFixture f;
    auto& c = f.car({0, 0.05f, -3000});
    EXPECT_NEAR(c.steerLimit(0), c.handling.steerAngle, 1e-4f);
    EXPECT_GT(c.steerLimit(5), c.steerLimit(20));
    EXPECT_NEAR(c.steerLimit(c.handling.topSpeed), c.handling.steerAngleAtTop, 1e-4f);
    // Flat out, full lock turns the front wheels far less than at walking pace.
    f.drive(c, 25, 1);
    f.drive(c, 0.5, 1, 0, 1);
    EXPECT_LT(c.steerAngle(), 0.5f * c.handling.steerAngle);
    EXPECT_GT(c.steerAngle(), 0);
}

TEST(CarPhysics, StaysOnItsWheelsInAFullLockTurnAtSpeed) {
    CarFixture f;
    auto& c = f.car({0, 0.05f, -3000});
    f.drive(c, 12, 1);
    ASSERT_GT(c.forwardSpeed(), 25);
    float lowestUp = 1;
    int side = 1;
    for (int swerve = 0; swerve < 6; ++swerve, side = -side)
        f.drive(c, 1.2, 1, 0, float(side), [&] { lowestUp = std::min(lowestUp, c.transform().up().y); });
    f.drive(c, 3, 0, 1, 0, [&] { lowestUp = std::min(lowestUp, c.transform().up().y); });
    EXPECT_GT(lowestUp, 0.85f);
    EXPECT_EQ(c.wheelsOnGround(), 4);
}

TEST(CarPhysics, HandbrakeSwingsTheTail) {
    CarFixture f;
    auto& plain = f.car({-20, 0.05f, 0}, Quat(1, 0, 0, 0), {}, "Plain");
    auto& drift = f.car({20, 0.05f, 0}, Quat(1, 0, 0, 0), {}, "Drift");
    for (int i = 0; i < 240; ++i) {
        plain.setInput(1, 0, 0, false);
        drift.setInput(1, 0, 0, false);
        f.world.step(1.0f / 60);
    }
    for (int i = 0; i < 60; ++i) {
        plain.setInput(0, 0, 1, false);
        drift.setInput(0, 0, 1, true);
        f.world.step(1.0f / 60);
    }
    EXPECT_GT(heading(drift), heading(plain) + 5);
}

TEST(CarPhysics, PutsItselfBackOnItsWheels) {
    for (Vec3 turned : {Vec3(0, 40, 180), Vec3(0, 0, 90), Vec3(0, 120, -95)}) {
        SCOPED_TRACE(turned.z);
        CarFixture f;
        auto& c = f.car({5, 1.2f, 5}, fromEuler(turned));
        f.seconds(1.5);
        // On its roof it lies still until the delay is up; on its side the low centre of mass may tip it back.
        if (std::abs(turned.z) == 180) {
            EXPECT_LT(c.transform().up().y, 0.5f) << "it should still lie there";
        }
        f.seconds(3);
        EXPECT_GT(c.transform().up().y, 0.99f);
        EXPECT_EQ(c.wheelsOnGround(), 4);
        EXPECT_NEAR(c.transform().position().y, 0, 0.05f);
        EXPECT_NEAR(c.transform().position().x, 5, 1.5f);  // where it fell
        EXPECT_NEAR(heading(c), turned.y > 180 ? turned.y - 360 : turned.y, 2);
    }
}

TEST(CarPhysics, EnginePitchRisesWithSpeed) {
    CarFixture f;
    auto& c = f.car();
    auto& sound = c.object().add<AudioSource>();
    sound.clip = std::make_shared<AudioClip>(AudioClip{"engine", 8000, std::vector<int16_t>(8000, 0)});
    c.engineSound = &sound;
    f.frames(2);
    EXPECT_TRUE(sound.isPlaying());
    EXPECT_NEAR(sound.pitch, c.idlePitch, 0.01f);
    f.drive(c, 5, 1);
    const float midway = sound.pitch;
    EXPECT_GT(midway, c.idlePitch + 0.3f);
    f.drive(c, 10, 1);
    EXPECT_GT(sound.pitch, midway);
}

TEST(CarPhysics, WheelModelsRollWithTheCarAndTheFrontOnesSteer) {
    CarFixture f;
    auto& c = f.car();
    f.drive(c, 1, 0.5f, 0, 1);
    const Quat front = c.wheelModels[0]->transform().localRotation();
    const Quat rear = c.wheelModels[2]->transform().localRotation();
    // The rear turns only about its axle; the front is also steered about the car's up.
    Vec3 rearAxle = rear * kRight, frontAxle = front * kRight;
    EXPECT_NEAR(rearAxle.x, 1, 1e-3f);
    EXPECT_LT(frontAxle.x, 0.99f);
    EXPECT_NE(c.wheels()[2].spin, 0);
}

TEST(CarPhysics, AParkedCarSleepsAndWakesForThePedalsOrAKnock) {
    CarFixture f;
    auto& parked = f.car({0, 0.05f, 20}, Quat(1, 0, 0, 0), {}, "Parked");
    auto& other = f.car({0, 0.05f, 0}, Quat(1, 0, 0, 0), {}, "Other");
    f.seconds(3);
    EXPECT_TRUE(parked.rigidbody->isSleeping());
    EXPECT_NEAR(parked.transform().position().y, 0, 0.01f);
    // The other car runs into it from behind and shoves it on.
    f.drive(other, 4, 1);
    EXPECT_GT(parked.transform().position().z, 20.5f);
    // Left alone it settles again, and its own throttle wakes it.
    other.setInput(0, 1, 0, false);
    f.seconds(1);
    other.setInput(0, 0, 0, true);
    f.seconds(16);  // shoved to a fair speed, it rolls a while
    ASSERT_TRUE(parked.rigidbody->isSleeping());
    const float z = parked.transform().position().z;
    f.drive(parked, 2, 1);
    EXPECT_GT(parked.transform().position().z, z + 3);
}
