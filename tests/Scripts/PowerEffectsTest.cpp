/*
 * Checks when thrown projectiles, caught victims, cages and shocked bodies move, sound, show
 * particles and vanish. Each test builds its objects in the PowerTargets world, attaches the
 * component under test and steps simulated time with frames and seconds. The waits add up within a
 * test, so a due moment can be pinned by one check just before it and one just after. Sounds are
 * read from an audio source or from the one-shot lines now playing, and removal by looking the
 * object up by name.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "Engine/graphics/ParticleSystem.h"
#include "Engine/physics/Rigidbody.h"
#include "PowerTargetsFixture.h"
#include "Scripts/powers/CageController.h"
#include "Scripts/powers/EffectLifetimes.h"
#include "Scripts/powers/LightingController.h"
#include "Scripts/powers/RisingEffect.h"
#include "Scripts/powers/ThrowTravel.h"

namespace {

struct EffectObjects : PowerTargets {
    eng::ParticleSystem& particles(eng::Object& on, const char* name) {
        eng::World::BuildScope scope(world);  // not playing on awake
        auto& p = world.create(name, &on).add<eng::ParticleSystem>();
        // Set before the scope closes, so a later isPlaying means that the controller under test
        // started the system.
        p.playOnAwake = false;
        return p;
    }
};

TEST_F(EffectObjects, AProjectileFliesStraightAndIsGoneIn0_7s) {
    eng::Object& o = world.create("projectile");
    // Turned 1.2 radians about y, so flight along a fixed world axis would fail the check against
    // the object's own forward.
    o.transform().setRotation(eng::Quat(eng::Vec3(0, 1.2f, 0)));
    auto& body = o.add<eng::Rigidbody>();
    o.add<ThrowTravel>();
    frames(2);
    EXPECT_FALSE(body.useGravity);
    EXPECT_NEAR(glm::distance(body.velocity(), o.transform().forward() * 70.0f), 0, 1e-3);
    seconds(0.6);
    EXPECT_TRUE(exists("projectile"));
    seconds(0.15);
    EXPECT_FALSE(exists("projectile"));
}

TEST_F(EffectObjects, ACaughtVictimRisesAndItsFlightSoundsAt1_5s) {
    eng::Object& balloon = world.create("balloon");
    auto& balloonBody = balloon.add<eng::Rigidbody>();
    balloon.add<Flying_Baloon>();
    eng::Object& bubble = world.create("bubble");
    // The tilt parts the bubble's own up from the world's: the balloon must rise along the world's
    // y, the bubble along its own up.
    bubble.transform().setRotation(eng::Quat(eng::Vec3(0.5f, 0, 0)));
    auto& bubbleBody = bubble.add<eng::Rigidbody>();
    bubble.add<FlyingObject>();
    frames(2);
    EXPECT_FALSE(balloonBody.useGravity);
    EXPECT_NEAR(glm::distance(balloonBody.velocity(), eng::Vec3(0, 3, 0)), 0, 1e-3);
    EXPECT_NEAR(glm::distance(bubbleBody.velocity(), bubble.transform().up() * 3.0f), 0, 1e-3);
    // 1.4 s and the two frames fall short of 1.5 s; the next 0.1 s, with those frames, carries the
    // test past it.
    seconds(1.4);
    EXPECT_TRUE(lines().empty());
    seconds(0.1);
    EXPECT_TRUE(saying("BaloonFly"));
    EXPECT_TRUE(saying("BubbleFly"));
}

TEST_F(EffectObjects, ACageLandsAt0_5sAndItsPrisonerRoars0_7sLater) {
    eng::Object& o = world.create("cage");
    auto& cage = o.add<CageController>();
    cage.CageCollision = {particles(o, "dust1"), particles(o, "dust2")};
    auto& audio = o.add<eng::AudioSource>();
    cage.CageAudio = audio;
    cage.CageFall = clip("CageFall");
    cage.PlayerRoar = clip("PlayerRoar");
    // The checks fall at 0.45, 0.55 and 1.25 s, around the landing at 0.5 s and just after the
    // roar at 0.5 + 0.7 = 1.2 s.
    seconds(0.45);
    EXPECT_FALSE(audio.isPlaying());
    seconds(0.1);
    for (auto& dust : cage.CageCollision) EXPECT_TRUE(dust->isPlaying());
    EXPECT_EQ(audio.clip, cage.CageFall);
    EXPECT_TRUE(audio.isPlaying());
    seconds(0.7);
    // The 1.2 s fall clip begun at 0.5 s would still be sounding now, so the clip, not isPlaying,
    // proves the change.
    EXPECT_EQ(audio.clip, cage.PlayerRoar);
    EXPECT_TRUE(audio.isPlaying());
}

TEST_F(EffectObjects, AShockedBodyIsStruckFallsAt4sAndGoesAt8s) {
    eng::Object& o = world.create("shocked");
    o.setActive(false);  // the hooks run once the fields are set
    auto& shock = o.add<LightingController>();
    shock.PS = {particles(o, "strike")};
    shock.Smoke = particles(o, "smoke");
    shock.Bolt = particles(o, "bolt");
    auto& audio = o.add<eng::AudioSource>();
    shock.Shock = audio;
    shock.Lightning = clip("Lightning");
    shock.BodyFall = clip("BodyFall");
    o.setActive(true);
    frames(1);
    EXPECT_TRUE(shock.PS[0]->isPlaying());
    EXPECT_EQ(audio.clip, shock.Lightning);
    EXPECT_FALSE(shock.Smoke->isPlaying());
    seconds(4.05);
    EXPECT_EQ(audio.clip, shock.BodyFall);
    EXPECT_TRUE(shock.Smoke->isPlaying());
    EXPECT_TRUE(shock.Bolt->isPlaying());
    seconds(3.9);
    EXPECT_TRUE(exists("shocked"));
    seconds(0.1);
    EXPECT_FALSE(exists("shocked"));
}

TEST_F(EffectObjects, EachLifetimeRemovesItsObjectOnTime) {
    struct Case {
        const char* name;
        void (*attach)(eng::Object&);
        double after;
    };
    const Case cases[] = {
        {"Baloon_Destroy", [](eng::Object& o) { o.add<Baloon_Destroy>(); }, 8},
        {"DestroyBubble", [](eng::Object& o) { o.add<DestroyBubble>(); }, 7},
        {"DestroyCage", [](eng::Object& o) { o.add<DestroyCage>(); }, 6},
        {"Destroygyro", [](eng::Object& o) { o.add<Destroygyro>(); }, 4},
        {"DestroyingSkeleton", [](eng::Object& o) { o.add<DestroyingSkeleton>(); }, 3},
        {"DestroyLighting", [](eng::Object& o) { o.add<DestroyLighting>(); }, 5},
    };
    for (auto& k : cases) k.attach(world.create(k.name));
    frames(1);
    // All six objects age together in one world, and t is the time since they started. For a
    // lifetime of 3 s the object must exist at 2.5, is not judged at 3.0, and must be gone at 3.5.
    for (double t = 0.5; t < 9; t += 0.5) {
        seconds(0.5);
        for (auto& k : cases) {
            SCOPED_TRACE(std::string(k.name) + " at " + std::to_string(t));
            // A frame either side of the due time is too close to call.
            if (std::abs(t - k.after) > 0.1) {
                EXPECT_EQ(exists(k.name), t < k.after);
            }
        }
    }
}

}  // namespace
