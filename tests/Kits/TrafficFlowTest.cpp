/*
 * Drives the traffic simulation through whole seconds of world time and checks where the agents
 * end up. The tests of single cars use Lane, which places cars by hand on one long street; the
 * others give TrafficRig numbers of agents and let the manager create them through the rig's
 * factories once frames run. Results are read from positions, speeds and the temporaryStop flag,
 * mostly as ranges, because the exact stopping points are not what is being fixed.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "Engine/physics/Collider.h"
#include "Engine/physics/Rigidbody.h"
#include "Kits/TrafficCity.h"
#include "Kits/traffic/TrafficAgents.h"

using namespace eng;

namespace {

struct Lane : TrafficRig {
    int edge;
    // The base is built first, so the streets are set by the time the edge is looked up. Nodes 0
    // and 1 are (0, 0, 0) and (0, 0, 300), which makes forward on this edge due north.
    Lane() : TrafficRig(gridCity(2, 300)), edge(traffic.streets->edgeBetween(0, 1)) {}
    TrafficCar& car(float along) { return traffic.adopt(world.create("Car"), {edge, true, 0}, along); }
};

}  // namespace

TEST(TrafficFlow, CarsKeepTheirLaneAndTurnAtJunctions) {
    Lane r;
    TrafficCar& c = r.car(10);
    r.seconds(4);
    EXPECT_GT(c.speed, 5.0f);
    Vec3 p = r.at(c.object());
    EXPECT_NEAR(p.x, 1.75f, 0.05f);  // in the northbound lane
    EXPECT_GT(p.z, 25.0f);
    r.seconds(40);  // round the corner at the far end and on along the next street
    p = r.at(c.object());
    StreetPoint sp = r.traffic.streets->nearestPoint(p);
    EXPECT_NE(sp.edge, r.edge);
    // 1.75 m is the offset of the lane from the street's centre line; the wider tolerance allows
    // for a car still settling after the corner.
    EXPECT_NEAR(sp.distance, 1.75f, 0.3f);
}

TEST(TrafficFlow, StopsBehindAStoppedCarAndForABlockerThenGoesOn) {
    Lane r;
    TrafficCar& front = r.car(80);
    TrafficCar& back = r.car(20);
    front.setEnabled(false);  // its AI off: it stands
    r.seconds(15);
    // Measured between the objects' positions, not from bumper to bumper.
    float gap = r.at(front.object()).z - r.at(back.object()).z;
    EXPECT_GT(gap, 4.4f);
    EXPECT_LT(gap, 12.0f);
    EXPECT_TRUE(back.temporaryStop);
    front.setEnabled(true);
    r.seconds(5);
    EXPECT_FALSE(back.temporaryStop);
    EXPECT_GT(back.speed, 3.0f);

    Object& player = r.world.create("Player");
    player.add<TrafficObstacle>(0.5f);
    Vec3 c = r.at(back.object());
    player.transform().setPosition(c + Vec3(0, 0, 30));
    r.seconds(10);
    float left = player.transform().position().z - r.at(back.object()).z;
    EXPECT_GT(left, 2.0f);
    EXPECT_LT(left, 9.0f);
    EXPECT_LT(back.speed, 0.3f);
    player.setActive(false);
    r.seconds(3);
    EXPECT_GT(back.speed, 2.0f);
}

TEST(TrafficFlow, AFourWayJunctionNeverLocksUp) {
    TrafficRig r(crossroads(70), 14);
    // The cars are created by the manager during a frame, so one has to pass before they can be
    // collected.
    r.frames(1);
    auto cars = r.world.findAll<TrafficCar>();
    ASSERT_EQ(cars.size(), 14u);
    std::vector<int> crossings(cars.size(), 0);
    std::vector<float> lastX(cars.size()), lastZ(cars.size());
    float worstStill = 0;
    std::vector<float> still(cars.size(), 0);
    for (int f = 0; f < 120 * 60; ++f) {
        r.world.step(1.0f / 60);
        for (size_t i = 0; i < cars.size(); ++i) {
            // A straight run changes the sign of x or z once and a left turn changes both, while a
            // right turn stays in its own quarter and adds nothing. The 15 m limit keeps out cars
            // turning back at a dead end, which also change sides. The first frame is skipped
            // because lastX and lastZ still hold zeros.
            Vec3 p = r.at(cars[i]->object());
            // Crossing the junction's centre lines counts as passing through it.
            if (f > 0 && ((lastX[i] < 0) != (p.x < 0) || (lastZ[i] < 0) != (p.z < 0)) && glm::length(p) < 15)
                ++crossings[i];
            lastX[i] = p.x, lastZ[i] = p.z;
            // Times one unbroken wait: any frame at 0.2 or faster starts it again from zero.
            still[i] = cars[i]->speed < 0.2f ? still[i] + 1.0f / 60 : 0;
            worstStill = std::max(worstStill, still[i]);
        }
    }
    int total = 0;
    for (int c : crossings) total += c;
    EXPECT_GT(total, 40);
    EXPECT_LT(worstStill, 60.0f);  // nobody waits a minute
    // The total alone could come from a few busy cars while others never got through.
    for (size_t i = 0; i < cars.size(); ++i) EXPECT_GT(crossings[i], 0) << "car " << i;
}

TEST(TrafficFlow, ThePoolKeepsTheNumbersAroundThePlayer) {
    TrafficRig r(gridCity(8, 100), 30, 40, 3);
    Object& player = r.world.create("Player");
    r.traffic.player = player;
    r.traffic.radius = 180;
    r.frames(2);
    using K = TrafficManager::Kind;
    EXPECT_EQ(r.traffic.count(K::Car), 30u);
    EXPECT_EQ(r.traffic.count(K::Walker), 40u);
    EXPECT_EQ(r.traffic.countNear(K::Walker, Vec3(0), 180), 40);
    player.transform().setPosition({700, 0, 700});  // across town
    r.seconds(10);
    EXPECT_EQ(r.traffic.count(K::Car), 30u);
    // 5 m more than the radius, and two short of the full number, leave room for agents just
    // drifting out and not yet replaced.
    EXPECT_GE(r.traffic.countNear(K::Car, {700, 0, 700}, 185), 28);
    EXPECT_GE(r.traffic.countNear(K::Walker, {700, 0, 700}, 185), 38);
    EXPECT_EQ(r.traffic.countNear(K::Cyclist, {700, 0, 700}, 185), 3);
    // The lost are made again.
    r.world.findAll<Walker>().front()->object().destroy();
    r.seconds(2);
    EXPECT_EQ(r.traffic.count(K::Walker), 40u);
}

TEST(TrafficFlow, AHeadlessFrameOfAFullCity) {
    TrafficRig r(gridCity(8, 110), 60, 120, 3);
    Object& player = r.world.create("Player");
    player.transform().setPosition({385, 0, 385});
    r.traffic.player = player;
    r.seconds(5);
    using K = TrafficManager::Kind;
    ASSERT_EQ(r.traffic.count(K::Car), 60u);
    ASSERT_EQ(r.traffic.count(K::Walker), 120u);
    ASSERT_EQ(r.traffic.count(K::Cyclist), 3u);
    // One body for each agent, 60 + 120 + 3; the player has none.
    EXPECT_EQ(r.physics.bodyCount(), 183u);
    auto t0 = std::chrono::steady_clock::now();
    const int frames = 600;
    r.frames(frames);
    // The mean over all the frames: 1200 ms in total would give 2 ms a frame.
    double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count() / frames;
    std::printf("traffic frame, 60 cars + 120 walkers + 3 cyclists: %.3f ms\n", ms);
    EXPECT_EQ(r.world.hookErrors(), 0u);
#if !defined(__SANITIZE_ADDRESS__) && !defined(BE_EMULATED)
    // The sanitizers' build and an emulated one run several times slower: there the frame is played for its errors,
    // not its time.
    EXPECT_LT(ms, 5.0);
#endif
}

TEST(TrafficFlow, AKnockSendsACarSlidingAndItDrivesOnAfter) {
    Lane r;
    TrafficCar& c = r.car(60);
    c.setEnabled(false);  // standing, so the knock lands where we aim it
    r.frames(2);
    // The AI has to be on again before the ram arrives, at most half a second away (6 m at 12
    // m/s), since it is the AI that must stop and recover.
    c.setEnabled(true);
    Object& ram = r.world.create("Ram");
    ram.transform().setPosition(r.at(c.object()) + Vec3(-6, 0.8f, 0));
    ram.add<BoxCollider>(Vec3(1.8f, 1.4f, 4));
    Rigidbody& body = ram.add<Rigidbody>();
    body.mass = 1500;
    body.useGravity = false;
    body.setVelocity({12, 0, 0});
    float startX = r.at(c.object()).x;
    r.seconds(1);
    EXPECT_TRUE(c.temporaryStop);
    EXPECT_GT(r.at(c.object()).x, startX + 0.5f);  // pushed sideways, off its lane
    ram.destroy();
    r.seconds(8);
    EXPECT_FALSE(c.temporaryStop);
    EXPECT_GT(c.speed, 3.0f);
    EXPECT_NEAR(r.at(c.object()).x, 1.75f, 0.3f);  // back in its lane
}
