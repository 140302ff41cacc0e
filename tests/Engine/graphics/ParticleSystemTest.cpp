/*
 * Checks how a ParticleSystem spawns, ages and removes particles while its world is stepped in
 * frames of 1/60 second. Each Sparks owns a separate world with its own seed and a cone emitter
 * that makes 30 particles a second, plus a burst of five at the start. Tests change the emitter's
 * settings before the first step, then compare counts or positions after a known number of frames.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Engine/graphics/GraphicsSystem.h"
#include "Engine/graphics/ParticleSystem.h"
#include "Engine/scene/WorldFixture.h"

using namespace eng;

namespace {

constexpr float kFrame = 1.0f / 60;

struct Sparks {
    Settings settings;
    ScriptedApp app;
    // Declared after settings and app because its constructor takes both; members are built in
    // this order and destroyed in reverse.
    World world;
    ParticleSystem* fx = nullptr;

    explicit Sparks(uint64_t seed) : world(settings, app, nullptr, seed) {
        auto& o = world.create("sparks");
        o.transform().setPosition({1, 2, 3});
        fx = &o.add<ParticleSystem>();
        fx->shape = EmitShape::Cone;
        fx->radius = 0.3f;
        fx->emissionRate = 30;
        fx->bursts = {{0, 5}};
        fx->lifetime = {0.5f, 1.5f};
        fx->startSpeed = {1, 4};
        fx->gravity = {0, -9.8f, 0};
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) world.step(kFrame);
    }
    // Returns copies, so a result kept from before can be compared after the particles have moved
    // on.
    std::vector<Vec3> positions() const {
        std::vector<Vec3> out;
        for (auto& p : fx->particles()) out.push_back(p.position);
        return out;
    }
};

}  // namespace

TEST(ParticleSystem, SameSeedGivesTheSameParticlesAndAnotherSeedDoesNot) {
    Sparks a(7), b(7), c(8);
    a.frames(45);
    b.frames(45);
    c.frames(45);
    // Guards the comparisons below, since two empty lists would count as equal.
    ASSERT_GT(a.fx->particles().size(), 10u);
    EXPECT_EQ(a.positions(), b.positions());
    EXPECT_NE(a.positions(), c.positions());
}

TEST(ParticleSystem, RateAndBurstsSpawnOnTimeAndACycleWithoutLoopEnds) {
    Sparks r(1);
    // Ten-second lives outlast the test, so the particle count equals the number spawned.
    r.fx->lifetime = {10, 10};
    r.fx->loop = false;
    r.fx->duration = 1;
    r.fx->bursts = {{0, 5}, {0.5f, 20}};
    r.fx->play();
    r.frames(1);
    EXPECT_EQ(r.fx->particles().size(), 5u);  // the burst at 0; the rate owes half a particle
    r.frames(30);
    // 31 frames at half a particle each give 15.5, so 15 whole ones, plus both bursts.
    EXPECT_EQ(r.fx->particles().size(), 5u + 20 + 15);
    r.frames(60);
    // 91 frames pass the one-second duration, and the rate adds nothing after it: 30 in total.
    EXPECT_EQ(r.fx->particles().size(), 5u + 20 + 30);
    EXPECT_FALSE(r.fx->isEmitting());
    EXPECT_TRUE(r.fx->isPlaying());  // still alive

    r.fx->maxParticles = 60;
    r.fx->emit(100);
    // 55 were alive, so the limit of 60 lets in just five of the hundred.
    EXPECT_EQ(r.fx->particles().size(), 60u);
    r.fx->clear();
    EXPECT_FALSE(r.fx->isPlaying());
}

TEST(ParticleSystem, StopLetsLiveParticlesAgeOut) {
    Sparks r(3);
    r.fx->lifetime = {1, 1};
    r.frames(30);
    size_t alive = r.fx->particles().size();
    ASSERT_GT(alive, 0u);
    r.fx->stop();
    EXPECT_TRUE(r.fx->isPlaying());
    // With emission stopped the count can only fall. These 40 frames cover about 0.67 seconds; the
    // 25 after them bring it to 1.08, past the one-second life of even the last particle born.
    for (int i = 0; i < 40; ++i) {
        r.frames(1);
        EXPECT_LE(r.fx->particles().size(), alive);
        alive = r.fx->particles().size();
    }
    EXPECT_GT(alive, 0u);  // the youngest were born 0.5 s ago
    r.frames(25);
    EXPECT_TRUE(r.fx->particles().empty());
    EXPECT_FALSE(r.fx->isPlaying());
}

TEST(ParticleSystem, TimeScaleZeroHoldsEverything) {
    Sparks r(5);
    r.frames(20);
    auto before = r.positions();
    r.world.setTimeScale(0);
    r.frames(60);
    EXPECT_EQ(r.positions(), before);
    r.world.setTimeScale(1);
    r.frames(1);
    EXPECT_NE(r.positions(), before);
}

TEST(ParticleSystem, AgeingDrivesSizeColourAndGravity) {
    Sparks r(2);
    r.fx->emissionRate = 0;
    r.fx->bursts.clear();
    // A point source without speed leaves gravity as the only thing that moves the particle.
    r.fx->shape = EmitShape::Point;
    r.fx->startSpeed = {0, 0};
    r.fx->lifetime = {2, 2};
    r.fx->startSize = 1;
    r.fx->sizeOverLife = {1, 3};
    r.fx->startColor = {1, 0, 0, 1};
    r.fx->endColor = {0, 0, 1, 0};
    r.fx->emit(1);
    // One second is half of the two-second life, so the size is midway from 1 to 3, and red and
    // alpha midway from 1 to 0.
    r.frames(60);
    ASSERT_EQ(r.fx->particles().size(), 1u);
    const Particle& p = r.fx->particles()[0];
    EXPECT_NEAR(p.size, 2, 1e-3f);
    EXPECT_NEAR(p.color.r, 0.5f, 1e-3f);
    EXPECT_NEAR(p.color.a, 0.5f, 1e-3f);
    EXPECT_NEAR(p.velocity.y, -9.8f, 1e-3f);
    // The fall is about 4.9, which puts the particle near -2.9; the limit of -2.5 leaves room for
    // the error of stepping.
    EXPECT_LT(p.position.y, 2 - 4.5f);  // fell about g t^2 / 2 from the emitter at y 2
}

TEST(ParticleSystem, LocalParticlesRideWithTheObjectAndTheListHoldsLiveOnes) {
    Sparks r(4);
    r.fx->worldSpace = false;
    r.fx->gravity = Vec3(0);
    r.fx->startSpeed = {0, 0};
    r.fx->shape = EmitShape::Point;
    r.frames(10);
    ASSERT_FALSE(r.fx->particles().empty());
    r.fx->object().transform().setPosition({50, 0, 0});
    // With no speed, gravity or spread the local position stays at the origin, so the world
    // position equals the object's.
    EXPECT_EQ(r.fx->worldPosition(r.fx->particles()[0]), Vec3(50, 0, 0));

    auto& listed = r.world.system<GraphicsSystem>().list<ParticleSystem>();
    EXPECT_EQ(listed, std::vector<ParticleSystem*>{r.fx});
    r.fx->setEnabled(false);
    EXPECT_TRUE(listed.empty());
}
