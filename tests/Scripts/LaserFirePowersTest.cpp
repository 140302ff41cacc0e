/*
 * Checks two powers of one player, an eye laser and a fire, against villains, civilians and
 * strangers. The fixture hangs both effects under the player, hidden and with their trigger boxes
 * off, and wires both controllers to the same animator and game manager. A test starts a cast,
 * lets time pass, and in most cases calls onTriggerEnter by hand with a target; the last test
 * leaves the contact to the physics. Results are read from the objects left in the world, the
 * spoken lines, the civilian count and the captured log.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Engine/core/Log.h"
#include "Engine/physics/Rigidbody.h"
#include "PowerTargetsFixture.h"
#include "Scripts/missions/VehiclePicker.h"
#include "Scripts/powers/AIGangsterDeath.h"
#include "Scripts/powers/FireController.h"
#include "Scripts/powers/LaserController.h"

namespace {

struct BurningPowers : PowerTargets {
    eng::Object& player = world.create("Player");
    eng::Animator& anim = player.add<eng::Animator>(states({"Idle", "eyelaser", "FireCast"}));
    eng::Object& canvas = world.create("PointCanvas");
    eng::Object& spot = world.create("SpotCanvas");
    eng::Object* beam = nullptr;
    eng::Object* beamParticles = nullptr;
    eng::Object* fire = nullptr;
    LaserController* laser = nullptr;
    FireController* flame = nullptr;
    std::vector<std::string> infos;
    // Declared after infos, so the list exists before a message can arrive. The lambda holds this,
    // which is why the destructor must remove the sink before the members go.
    int sink = eng::log::addSink([this](eng::LogLevel l, std::string_view s) {
        if (l == eng::LogLevel::Info) infos.emplace_back(s);
    });

    BurningPowers() {
        {
            eng::World::BuildScope scope(world);
            beam = &world.create("Laser", &player);
            beam->tag = "LaserEye";
            // Centre 3 and depth 6 make the box reach from z 0 to 6 ahead of the player, and from
            // y 0.5 to 1.5. The villain at z 4 in the physics test stands inside it.
            auto& beamBox = beam->add<eng::BoxCollider>(eng::Vec3(1, 1, 6), eng::Vec3(0, 1, 3));
            beamBox.setTrigger(true);
            beamBox.setEnabled(false);
            beam->setActive(false);
            beamParticles = &world.create("LaserParticle", &player);
            beamParticles->setActive(false);
            fire = &world.create("FirePartical", &player);
            fire->tag = "LaserEye";
            auto& fireBox = fire->add<eng::BoxCollider>(eng::Vec3(1, 1, 6), eng::Vec3(0, 1, 3));
            fireBox.setTrigger(true);
            fireBox.setEnabled(false);
            fire->setActive(false);
        }
        laser = &player.add<LaserController>();
        laser->Skeleton = named("Skeleton");
        laser->MonsterSkull = named("MonsterSkull");
        laser->LaserParticle = *beamParticles;
        laser->Laser = *beam;
        laser->Player = anim;
        laser->PointCanvas = canvas;
        laser->GM = gm;
        flame = &player.add<FireController>();
        flame->Skeleton = named("Skeleton");
        flame->SkullSkeleton = named("SkullSkeleton");
        flame->FirePartical = *fire;
        flame->SpotCanvas = spot;
        flame->MainPlayer = anim;
        flame->GM = gm;
        frames(1);
    }
    ~BurningPowers() override { eng::log::removeSink(sink); }

    // Both halves are needed for a burn: the box makes the contact and canHit lets it count. A hit
    // clears canHit.
    bool beamLive() const { return beam->get<eng::BoxCollider>()->enabled() && laser->canHit; }
};

// What the laser and the fire do to whom.
TEST_F(BurningPowers, WhatEachPowerDoesToWhom) {
    enum Who { Villain, StartGang, Civilian };
    // One row is one cast at one target. Villains leave a different skull for each power and are
    // not counted; civilians leave the same skeleton for both and are counted once. The laser logs
    // a line for a civilian, the fire does not.
    struct Case {
        bool laser;
        Who who;
        const char* tag;
        int type;  // of a civilian: 1 walker, 2 cyclist, else neither
        const char* remains;
        const char* line;
        bool counted;
        const char* log;
    };
    const Case cases[] = {
        {true, Villain, "Enemy", 0, "MonsterSkull", "MonsterSound", false, ""},
        {true, StartGang, "Enemy", 0, "MonsterSkull", "MonsterSound", false, ""},
        {true, Civilian, "Girl", 1, "Skeleton", "deathGirlSound", true, "girl Burst"},
        {true, Civilian, "Boy", 2, "Skeleton", "deathBoySound", true, "enemy Burst"},
        {true, Civilian, "Girl", 0, "Skeleton", "deathGirlSound", true, "girl Burst"},
        {false, Villain, "Enemy", 0, "SkullSkeleton", "MonsterSound", false, ""},
        {false, StartGang, "Enemy", 0, "SkullSkeleton", "MonsterSound", false, ""},
        {false, Civilian, "Girl", 2, "Skeleton", "deathGirlSound", true, ""},
        {false, Civilian, "Boy", 1, "Skeleton", "deathBoySound", true, ""},
        {false, Civilian, "Boy", 7, "Skeleton", "deathBoySound", true, ""},
    };
    for (auto& k : cases) {
        // k is a reference into the array, so the pointer difference is the row's index.
        SCOPED_TRACE(std::to_string(&k - cases));
        eng::Collider& target = k.who == Civilian ? civilian(k.tag, k.type, 1, eng::Vec3(0, 0, 2))
                                                  : villain(k.who == Villain ? "Enemy" : "Xtreme", eng::Vec3(0, 0, 2));
        // Copied now, because the object is gone by the time the name is looked up.
        const std::string victim = target.object().name;
        frames(1);
        settings.set(keys::CivilliansDied, 0);
        infos.clear();

        // The laser needs its half second before a hit counts, so it is given 0.55 s. The fire can
        // hit as soon as it is cast.
        if (k.laser) {
            laser->PlayerLaser();
            seconds(0.55);
            laser->onTriggerEnter(target);
            EXPECT_FALSE(laser->canHit);
        } else {
            flame->PlayerFire();
            flame->onTriggerEnter(target);
            EXPECT_FALSE(flame->canHit);
        }
        frames(1);
        EXPECT_FALSE(exists(victim));
        eng::Object* remains = world.findByName(k.remains);
        ASSERT_NE(remains, nullptr);
        EXPECT_EQ(remains->transform().position(), eng::Vec3(0, 0, 2));
        // Several rows leave remains of the same name, so these must go or the next lookup could
        // find them instead.
        remains->destroy();
        EXPECT_TRUE(saying(k.line));
        EXPECT_FALSE(saying("NoVillian"));
        EXPECT_EQ(civiliansDown(), k.counted ? 1 : 0);
        EXPECT_EQ(infos, *k.log ? std::vector<std::string>{k.log} : std::vector<std::string>{});
        seconds(2.5);  // the cast ends and its line falls quiet
    }
}

TEST_F(BurningPowers, OneHitPerCastAndStrangersLeaveItLive) {
    for (bool useLaser : {true, false}) {
        SCOPED_TRACE(useLaser ? "laser" : "fire");
        eng::Collider& first = villain("Enemy");
        eng::Collider& second = civilian("Girl", 1, 1);
        frames(1);
        settings.set(keys::CivilliansDied, 0);
        // The branches have different types, so one is cast to the shared base and the other
        // converts to it. The loop below can then call either power's hook.
        eng::Component& power = useLaser ? static_cast<eng::Component&>(*laser) : *flame;
        if (useLaser) {
            laser->PlayerLaser();
            seconds(0.55);
        } else {
            flame->PlayerFire();
        }
        // The order matters. If either stranger used up the cast, the villain after them would
        // survive; if the villain did not use it up, the civilian would burn too.
        for (eng::Collider* c : {&stranger("Enemy", "Default"), &stranger("Untagged", "Enemy"), &first, &second})
            power.onTriggerEnter(*c);
        frames(1);
        EXPECT_FALSE(exists("villain-Enemy"));
        EXPECT_TRUE(exists("civilian-Girl"));
        EXPECT_EQ(civiliansDown(), 0);
        second.object().destroy();
        seconds(2.5);
    }
}

TEST_F(BurningPowers, TheBeamGoesLiveHalfASecondInAndShowsFor2_5s) {
    laser->PlayerLaser();
    EXPECT_TRUE(beam->activeSelf());
    EXPECT_FALSE(canvas.activeSelf());
    EXPECT_EQ(anim.currentState(), "eyelaser");
    seconds(0.45);
    EXPECT_FALSE(beamLive());
    EXPECT_FALSE(beamParticles->activeSelf());
    seconds(0.1);
    EXPECT_TRUE(beamLive());
    EXPECT_TRUE(beamParticles->activeSelf());
    seconds(1.9);
    EXPECT_TRUE(beam->activeSelf());
    seconds(0.1);
    EXPECT_FALSE(beam->activeSelf());
    EXPECT_FALSE(beamParticles->activeSelf());
    EXPECT_TRUE(canvas.activeSelf());
}

// The beam is switched on and left on: a cast after one that hit nothing burns from its first frame; a cast after a
// hit waits its half second.
TEST_F(BurningPowers, AMissedCastLeavesTheNextLiveAtOnce) {
    laser->PlayerLaser();
    seconds(3);
    laser->PlayerLaser();
    EXPECT_TRUE(beamLive());
    // Past this cast's own switch-on at half a second, so nothing sets canHit again after the hit
    // below.
    seconds(0.55);
    laser->onTriggerEnter(civilian("Boy", 1, 1));
    EXPECT_FALSE(laser->canHit);
    seconds(3);
    laser->PlayerLaser();
    EXPECT_FALSE(laser->canHit);
    seconds(0.55);
    EXPECT_TRUE(laser->canHit);
}

// The second casts begin at 1 s and would run to 3 s and 3.5 s on their own. The ends set by the
// first casts still fire, hiding the fire between 1.95 s and 2.05 s and the beam between 2.4 s and
// 2.6 s.
TEST_F(BurningPowers, ASecondCastIsCutShortByTheFirstOnesEnd) {
    laser->PlayerLaser();
    flame->PlayerFire();
    EXPECT_TRUE(fire->activeSelf());
    EXPECT_TRUE(fire->get<eng::BoxCollider>()->enabled());
    EXPECT_FALSE(spot.activeSelf());
    EXPECT_EQ(anim.currentState(), "FireCast");
    seconds(1);
    laser->PlayerLaser();
    flame->PlayerFire();
    seconds(0.95);
    EXPECT_TRUE(fire->activeSelf());
    seconds(0.1);  // 2 s after the first fire
    EXPECT_FALSE(fire->activeSelf());
    EXPECT_TRUE(spot.activeSelf());
    seconds(0.35);
    EXPECT_TRUE(beam->activeSelf());
    seconds(0.2);  // 2.5 s after the first beam
    EXPECT_FALSE(beam->activeSelf());
}

// The burn, the skeleton and the count must not depend on the sound object, and its absence must
// not raise a hook error.
TEST_F(BurningPowers, WithoutASoundManagerOnlyTheCryIsLost) {
    soundObject.destroy();
    frames(1);
    flame->PlayerFire();
    flame->onTriggerEnter(civilian("Girl", 1, 1));
    frames(1);
    EXPECT_FALSE(exists("civilian-Girl"));
    EXPECT_TRUE(exists("Skeleton"));
    EXPECT_EQ(civiliansDown(), 1);
    EXPECT_EQ(world.hookErrors(), 0u);
}

// Through the physics: the beam reaches a start-gang villain a few metres ahead, burns it, and the villain's own hook
// still sees the contact and reports the villain down, though the villain is gone at the end of that frame.
TEST_F(BurningPowers, ABurntVillainAheadStillReportsThroughItsOwnHook) {
    auto& picker = player.add<VehiclePicker>();
    picker.setEnabled(false);
    picker.PlayerWalking = true;
    settings.set(keys::Ambiguity, 1);
    {
        eng::World::BuildScope scope(world);
        // Here the contact comes from the physics, so the player and the villain each get a body.
        // Both are kinematic, so neither falls nor is pushed out of line before the beam goes
        // live.
        player.add<eng::Rigidbody>().isKinematic = true;
        eng::Collider& v = villain("Xtreme", eng::Vec3(0, 0, 4));
        v.object().add<StartGangDeath>().VP = picker;
        v.object().add<eng::Rigidbody>().isKinematic = true;
    }
    frames(1);
    laser->PlayerLaser();
    seconds(0.6);
    EXPECT_FALSE(exists("villain-Xtreme"));
    EXPECT_TRUE(exists("MonsterSkull"));
    EXPECT_FALSE(picker.isAvailable);  // the villain-down report was made
}

}  // namespace
