/*
 * Runs the scanner that watches the road ahead of the walking player and replaces a civilian with
 * the next roadside scene. Most tests place civilians on the layer it looks for, arm it by waiting
 * or by setting its two flags, and then read which scenes were built, which alert and music are on
 * and how the stored settings changed. The scene number and the road flag live in the settings, so
 * they pass from one scanner to the next, and a new scanner's first enabling may overwrite them.
 * Tests that want a particular scene therefore set the number after that first frame.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Engine/physics/Collider.h"
#include "Engine/physics/PhysicsSystem.h"
#include "RoadsideFixture.h"
#include "Scripts/powers/MonsterRayCastChecker.h"

namespace {

using roadside::clip;
using roadside::Roadside;

// ---- The scanner ----

struct Scanner : Roadside {
    // The scanner made by the latest enable(). Tests that call it repeatedly destroy the old one
    // first, so that two scanners never compete for the same civilian.
    MonsterRayCastChecker* mc = nullptr;
    int civilLayer = world.layer("Civilians");
    std::vector<std::string> spawned;  // the root names of the scenes, in order
    eng::AudioClipPtr bgm = clip("BGM"), suspense = clip("Suspense");

    // The scanner on the player, facing +z from the origin, with eight scene templates.
    void enable(int bossShown, int nextScene = 1) {
        // Both settings must be stored before the component exists, because its first enabling
        // acts on them: with bossShown 0 it resets the scene number to 1, with 1 it keeps the
        // number and begins to arm.
        settings.set(keys::GangsterhasPassed, bossShown);
        settings.set(keys::SpawnPrefIndex, nextScene);
        eng::World::BuildScope scope(world);
        eng::Object& o = world.create("Scanner");
        mc = &o.add<MonsterRayCastChecker>();
        mc->targetMask = 1u << civilLayer;
        mc->BGRunner = o.add<eng::AudioSource>();
        mc->BGM = bgm;
        mc->SuspenseMusic = suspense;
        for (auto* alert : {&mc->MonsterAlert1, &mc->MonsterAlert2, &mc->MonsterAlert3, &mc->GangsterAlert1,
                            &mc->GangsterAlert2, &mc->GangsterAlert3}) {
            *alert = world.create("Alert");
            (*alert)->setActive(false);
        }
        for (int i = 1; i <= 8; ++i)
            mc->CivilPack.push_back([this, i](eng::World& w) -> eng::Object& {
                // Templates are numbered from 1 while the list starts at 0, so Scene3 sits at
                // index 2. Each one notes its name when built, which gives the tests both the
                // order and the number of spawns.
                spawned.push_back("Scene" + std::to_string(i));
                return w.create("Scene" + std::to_string(i));
            });
    }
    eng::Object& civilian(eng::Vec3 at, const char* name = "Civilian") {
        eng::Object& c = world.create(name);
        c.setLayer(civilLayer);
        c.transform().setPosition(at);
        // The scan finds civilians through physics, so each one needs a collider as well as the
        // right layer.
        c.add<eng::SphereCollider>(0.3f);
        return c;
    }
    // Arming is only one of two conditions. The scan also needs canEnterFunc, so tests that skip
    // the wait set both flags.
    bool armed() const { return mc->CanDetectSpawning; }
    int key(eng::IntKey k) const { return settings.get(k); }
};

TEST_F(Scanner, TheFirstEnablingOfARunOnlyStartsTheScenesAgainFromTheFirst) {
    settings.set(keys::OnRoad, 1);
    enable(0, 5);
    frames(1);
    EXPECT_EQ(key(keys::SpawnPrefIndex), 1);
    EXPECT_EQ(key(keys::OnRoad), 0);
    EXPECT_FALSE(mc->canEnterFunc);
    eng::Object& c = civilian({0, 0, 10});
    // Longer than the 45 s arming that follows a boss, so an arming wrongly begun here would have
    // ended and taken the civilian.
    seconds(60);
    EXPECT_FALSE(armed());
    EXPECT_TRUE(c.activeInHierarchy());
}

TEST_F(Scanner, AfterTheBossItArmsIn45SecondsAndTakesTheCivilianAheadForTheNextScene) {
    enable(1, 3);
    EXPECT_TRUE(mc->canEnterFunc);
    eng::Ref<eng::Object> c = civilian({0, 0, 10});
    // The turn gives the new scene something to inherit: it must take over the civilian's rotation
    // as well as the position.
    c->transform().setEulerAngles({0, 30, 0});
    seconds(44.9);
    EXPECT_TRUE(c);
    seconds(0.2);
    EXPECT_FALSE(c);
    ASSERT_EQ(spawned, std::vector<std::string>{"Scene3"});
    eng::Object& scene = *world.findByName("Scene3");
    EXPECT_NEAR(glm::distance(scene.transform().position(), eng::Vec3(0, 0, 10)), 0, 1e-4f);
    EXPECT_NEAR(eng::toEuler(scene.transform().rotation()).y, 30, 1e-3f);
    EXPECT_EQ(key(keys::SpawnPrefIndex), 4);
    EXPECT_FALSE(armed());
    EXPECT_FALSE(mc->canEnterFunc);
    EXPECT_EQ(mc->BGRunner->clip, suspense);

    // Scene 3 is a gangster scene: its alert 2 s on, the usual music 10 s on; one scene per arming.
    civilian({0, 0, 5}, "Second");
    seconds(1.9);
    EXPECT_FALSE(mc->GangsterAlert1->activeSelf());
    seconds(0.2);
    EXPECT_TRUE(mc->GangsterAlert1->activeSelf());
    seconds(8);
    EXPECT_EQ(mc->BGRunner->clip, bgm);
    EXPECT_TRUE(world.findByName("Second"));
    EXPECT_EQ(spawned.size(), 1u);
}

TEST_F(Scanner, EachSceneNumberShowsItsOwnAlert) {
    // Scene 3, for example, reads alertOf[2] = 3, which is GangsterAlert1 in the list below. Eight
    // scenes share six alerts, so scenes 7 and 8 reuse those of scenes 2 and 4...
    const int alertOf[] = {0, 1, 3, 4, 2, 5, 1, 2};  // monster 1..3 then gangster 1..3, by scene number - 1
    for (int scene = 1; scene <= 8; ++scene) {
        SCOPED_TRACE(scene);
        enable(0);
        frames(1);
        settings.set(keys::SpawnPrefIndex, scene);
        mc->CanDetectSpawning = mc->canEnterFunc = true;
        civilian({0, 0, 10});
        seconds(2.1);
        eng::Ref<eng::Object> alerts[] = {mc->MonsterAlert1,  mc->MonsterAlert2,  mc->MonsterAlert3,
                                          mc->GangsterAlert1, mc->GangsterAlert2, mc->GangsterAlert3};
        for (int a = 0; a < 6; ++a) EXPECT_EQ(alerts[a]->activeSelf(), a == alertOf[scene - 1]) << a;
        mc->object().destroy();
        frames(1);
    }
}

TEST_F(Scanner, TheConeTakesItsEdgesAndNothingBeyond) {
    const float r = 100;
    const float d45 = float(std::sqrt(0.5));
    struct Case {
        const char* name;
        eng::Vec3 at;
        bool taken;
    };
    // Civilians are judged by their centre, not by their collider. At 100.2 the sphere of radius
    // 0.3 still reaches in to 99.9, yet the civilian is left alone. The 45 degree case stands 50
    // away, so only its angle is at the limit, and at distance zero there is no direction to
    // measure, which counts as inside.
    const Case cases[] = {
        {"ahead at the radius", {0, 0, r}, true},
        {"45 degrees off", {r * 0.5f * d45, 0, r * 0.5f * d45}, true},
        {"46 degrees off", {10 * std::sin(glm::radians(46.f)), 0, 10 * std::cos(glm::radians(46.f))}, false},
        {"just past the radius", {0, 0, r + 0.2f}, false},
        {"behind", {0, 0, -5}, false},
        {"on the scanner itself", {0, 0, 0}, true},
    };
    for (auto& k : cases) {
        SCOPED_TRACE(k.name);
        enable(0);
        frames(1);
        mc->CanDetectSpawning = mc->canEnterFunc = true;
        eng::Ref<eng::Object> c = civilian(k.at);
        frames(2);
        EXPECT_EQ(!c, k.taken);
        EXPECT_EQ(spawned.size(), k.taken ? 1u : 0u);
        spawned.clear();
        mc->object().destroy();
        if (c) c->destroy();
        frames(1);
    }
}

TEST_F(Scanner, OfTwoCiviliansInTheConeOnlyOneIsReplaced) {
    enable(0);
    frames(1);
    mc->CanDetectSpawning = mc->canEnterFunc = true;
    eng::Ref<eng::Object> a = civilian({1, 0, 10}), b = civilian({-1, 0, 12});
    frames(2);
    // Exactly one of the two must be gone. Which one is left open, since the order in which
    // physics returns them is not part of the rule.
    EXPECT_NE(bool(a), bool(b));
    EXPECT_EQ(spawned.size(), 1u);
}

TEST_F(Scanner, ADetectionThatCannotSpawnStillTakesTheCivilianAndDisarms) {
    struct Case {
        const char* name;
        int onRoad, scene, sceneAfter;
    };
    // With a mission running, the scene number stays at 4 for a later try. Number 9 lies past the
    // eight templates, so nothing is built and the count goes back to 1.
    const Case cases[] = {{"a mission holds the player", 1, 4, 4}, {"after the eighth scene", 0, 9, 1}};
    for (auto& k : cases) {
        SCOPED_TRACE(k.name);
        enable(0, k.scene);
        frames(1);
        settings.set(keys::SpawnPrefIndex, k.scene);
        settings.set(keys::OnRoad, k.onRoad);
        mc->CanDetectSpawning = mc->canEnterFunc = true;
        eng::Ref<eng::Object> c = civilian({0, 0, 10});
        frames(2);
        EXPECT_FALSE(c);
        EXPECT_TRUE(spawned.empty());
        EXPECT_FALSE(armed());
        // A successful spawn clears both flags; a detection that builds nothing clears only the
        // arming.
        EXPECT_TRUE(mc->canEnterFunc);
        EXPECT_EQ(key(keys::SpawnPrefIndex), k.sceneAfter);
        mc->object().destroy();
        frames(1);
    }
}

TEST_F(Scanner, AfterTheNinthDetectionTheWalkingArmingBringsSceneOneAgain) {
    enable(0, 9);
    frames(1);
    settings.set(keys::SpawnPrefIndex, 9);
    mc->CanDetectSpawning = mc->canEnterFunc = true;
    civilian({0, 0, 10});
    frames(2);
    // The walking arming takes 40 s, not the 45 s used after the boss. The civilian placed next
    // waits in the cone all that time and is taken only when it ends.
    mc->MonsterSpawn_Walk();
    civilian({0, 0, 10}, "Next");
    seconds(39.9);
    EXPECT_TRUE(spawned.empty());
    seconds(0.2);
    EXPECT_EQ(spawned, std::vector<std::string>{"Scene1"});
}

TEST_F(Scanner, SwitchedOffItStopsAndMarksTheRoadAndAnArmingUnderWayStillLands) {
    enable(1);
    seconds(10);
    mc->setEnabled(false);  // he takes a vehicle
    EXPECT_EQ(key(keys::OnRoad), 1);
    EXPECT_FALSE(mc->canEnterFunc);
    civilian({0, 0, 10});
    // The arming began 10 s before the scanner went off, so 40 s more takes it past 45 s. It does
    // not stop with the component, and when it lands it also clears the road flag.
    seconds(40);
    EXPECT_TRUE(armed());  // landed while off: it scans nothing until switched on
    EXPECT_EQ(key(keys::OnRoad), 0);
    EXPECT_TRUE(spawned.empty());
    // A detection with this flag at 1 builds no scene, so the spawn below also shows that
    // switching the scanner on clears the flag before it scans.
    settings.set(keys::OnRoad, 1);
    mc->setEnabled(true);  // he walks again: the scan starts at once
    frames(2);
    EXPECT_EQ(spawned.size(), 1u);
}

TEST_F(Scanner, TheWalkingArmingArmsOnlyIfNoMissionHoldsThePlayerByThen) {
    enable(0);
    frames(1);
    mc->MonsterSpawn_Walk();
    seconds(20);
    // The mission starts halfway through the 40 s. Nothing held the player when the arming began,
    // so it must look at the flag at its end, here by 41 s.
    settings.set(keys::OnRoad, 1);
    seconds(21);
    EXPECT_FALSE(armed());
}

TEST_F(Scanner, ADeclinedWalkingOfferRearmsTheScannerOnlyOnFoot) {
    enable(0);
    frames(1);
    vp.MC = *mc;
    // The case in a vehicle comes first, since the one on foot leaves the scanner armed and would
    // spoil a later check for unarmed.
    for (bool walking : {false, true}) {
        SCOPED_TRACE(walking);
        vp.PlayerWalking = walking;
        vp.WatchVideo_AbortWalking();
        seconds(40.1);
        EXPECT_EQ(armed(), walking);
    }
}

}  // namespace
