// The roadside tests' world: the sound manager with the clips the scenes play, and the walking offer on the player,
// switched off so that only its report acts. A report shows as the offer's latch going down.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "Engine/animation/Animator.h"
#include "Engine/audio/AudioSource.h"
#include "Engine/audio/AudioSystem.h"
#include "Engine/scene/WorldFixture.h"
#include "Engine/ui/Label.h"
#include "Scripts/missions/SoundManager.h"
#include "Scripts/missions/VehiclePicker.h"
#include "Settings/Keys.h"

namespace roadside {

inline eng::AudioClipPtr clip(std::string name) {
    auto c = std::make_shared<eng::AudioClip>();
    c->name = std::move(name);
    c->sampleRate = 1000;
    c->samples.assign(8000, 100);
    return c;
}

inline eng::ControllerPtr statesFor(std::initializer_list<const char*> names) {
    auto controller = std::make_shared<eng::AnimatorController>();
    for (const char* s : names) controller->addState(s, std::make_shared<eng::AnimationClip>(s)).clip->setLength(1);
    return controller;
}

inline const eng::ControllerPtr kPeople = statesFor({"Idle", "Talk", "Talk2", "Listen", "Cheer", "Terrified", "Kneel",
                                                     "Cry", "Praying", "Death", "RunEscape", "ClapHands"});
inline const eng::ControllerPtr kVillain =
    statesFor({"Idle", "Warning", "Shoot", "KickGround", "JumpSlash", "SwordKick", "Smash"});

struct Roadside : ::testing::Test, WorldFixture {
    eng::Object& soundObject = world.create("SoundManager");
    SoundManager& sm = soundObject.add<SoundManager>();
    eng::Object& playerObject = world.create("Player");
    VehiclePicker& vp = playerObject.add<VehiclePicker>();

    Roadside() {
        sm.audioSource = soundObject.add<eng::AudioSource>();
        sm.Clap = clip("Clap");
        sm.BulletShot = clip("BulletShot");
        sm.DontKill_Girl = clip("DontKill_Girl");
        sm.soundClips = {clip("Scream")};
        sm.soundClips_Villian = {clip("Threat")};
        // The walking offer hears the reports; switched off, only its report operation acts.
        vp.setEnabled(false);
        vp.PlayerWalking = true;
        vp.MonsterKillPanel = world.create("MonsterKillPanel");
        vp.MonsterKillPanel->setActive(false);
        vp.Cash = world.create("Cash").add<eng::Label>();
        // The report's later offer stays away: these tests end before it would come.
        settings.set(keys::Ambiguity, 1);
        for (eng::Object* o : {&soundObject, &playerObject, &*vp.MonsterKillPanel, &vp.Cash->object()})
            world.makePersistent(*o);
        frames(1);
    }
    ~Roadside() override { EXPECT_EQ(world.hookErrors(), 0u); }

    bool reported() const { return !vp.isAvailable; }
    int played(const std::string& name) const {
        int n = 0;
        if (auto* audio = world.findSystem<eng::AudioSystem>())
            for (auto& v : audio->voices()) n += v.clip->name == name;
        return n;
    }
};

}  // namespace roadside
