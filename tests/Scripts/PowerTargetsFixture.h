// A world with what the player's powers hit and what they report to: the sound manager with named clips, a game
// scene controller that counts civilians down, and targets (walkers, cyclists, villains) built as the city has them.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/animation/AnimationClip.h"
#include "Engine/animation/Animator.h"
#include "Engine/animation/AnimatorController.h"
#include "Engine/audio/AudioSource.h"
#include "Engine/audio/AudioSystem.h"
#include "Engine/physics/Collider.h"
#include "Engine/scene/WorldFixture.h"
#include "Engine/ui/Label.h"
#include "Scripts/missions/GameManager.h"
#include "Scripts/missions/SoundManager.h"
#include "Scripts/powers/GirlScript.h"
#include "Scripts/powers/PowerHits.h"
#include "Settings/Keys.h"

struct PowerTargets : ::testing::Test, WorldFixture {
    eng::Object& soundObject = world.create("SoundManager");
    SoundManager& sm = soundObject.add<SoundManager>();
    eng::Object& gmObject = world.create("GameManager");
    GameManager& gm = gmObject.add<GameManager>();

    static eng::AudioClipPtr clip(std::string name) {
        auto c = std::make_shared<eng::AudioClip>();
        c->name = std::move(name);
        c->sampleRate = 1000;
        c->samples.assign(1200, 100);  // 1.2 s
        return c;
    }

    PowerTargets() {
        sm.audioSource = soundObject.add<eng::AudioSource>();
        for (auto [field, name] : std::initializer_list<std::pair<eng::AudioClipPtr SoundManager::*, const char*>>{
                 {&SoundManager::NoVillian, "NoVillian"},
                 {&SoundManager::MonsterSound, "MonsterSound"},
                 {&SoundManager::deathGirlSound, "deathGirlSound"},
                 {&SoundManager::deathBoySound, "deathBoySound"},
                 {&SoundManager::Bubble, "Bubble"},
                 {&SoundManager::LetmeoutBoy, "LetmeoutBoy"},
                 {&SoundManager::LetmeoutGirl, "LetmeoutGirl"},
                 {&SoundManager::BaloonFly, "BaloonFly"},
                 {&SoundManager::BubbleFly, "BubbleFly"},
                 {&SoundManager::UnderArrest, "UnderArrest"},
                 {&SoundManager::HandCuff, "HandCuff"}})
            sm.*field = clip(name);
        // Only the civilian count is wanted of the controller: it stays off, so its visit never begins.
        gm.setEnabled(false);
        gm.DeadCivils = world.create("DeadCivils", &gmObject).add<eng::Label>("0");
    }

    int civiliansDown() { return settings.get(keys::CivilliansDied); }

    // Every one-shot line sounding now, oldest first.
    std::vector<std::string> lines() const {
        std::vector<std::string> out;
        if (auto* audio = world.findSystem<eng::AudioSystem>())
            for (auto& v : audio->voices())
                if (v.oneShot) out.push_back(v.clip->name);
        return out;
    }
    bool saying(const std::string& line) const {
        for (auto& l : lines())
            if (l == line) return true;
        return false;
    }

    // A template that builds an empty object of that name.
    static powers::Template named(std::string name) {
        return [name](eng::World& w) -> eng::Object& { return w.create(name); };
    }
    static std::vector<powers::Template> list(const std::string& prefix, int n) {
        std::vector<powers::Template> out;
        for (int i = 1; i <= n; ++i) out.push_back(named(prefix + std::to_string(i)));
        return out;
    }
    bool exists(const std::string& name) const { return world.findByName(name) != nullptr; }
    int count(const std::string& name) const {
        int n = 0;
        for (auto* o : world.roots()) n += o->name == name && !o->destroying();
        return n;
    }

    eng::Object& place(eng::Object& o, eng::Vec3 at) {
        o.transform().setPosition(at);
        return o;
    }

    // A civilian: tag "Boy" or "Girl", `type` 1 walker, 2 cyclist, anything else neither.
    eng::Collider& civilian(const char* tag, int type, int index, eng::Vec3 at = eng::Vec3(0, 0, 3)) {
        eng::World::BuildScope scope(world);
        eng::Object& o = place(world.create(std::string("civilian-") + tag), at);
        o.tag = tag;
        auto& girl = o.add<GirlScript>();
        girl.type = type;
        girl.index = index;
        return o.add<eng::CapsuleCollider>(0.3f, 1.8f);
    }
    // A villain's collider: tag "Enemy" on the layer that tells roadside from start-gang villains.
    eng::Collider& villain(const char* layer, eng::Vec3 at = eng::Vec3(0, 0, 3)) {
        eng::Object& o = place(world.create(std::string("villain-") + layer), at);
        o.tag = "Enemy";
        o.setLayer(world.layer(layer));
        return o.add<eng::CapsuleCollider>(0.4f, 1.9f);
    }
    eng::Collider& stranger(const char* tag, const char* layer) {
        eng::Object& o = world.create("stranger");
        o.tag = tag;
        o.setLayer(world.layer(layer));
        return o.add<eng::SphereCollider>(0.3f);
    }

    static std::shared_ptr<eng::AnimatorController> states(std::initializer_list<const char*> names) {
        auto controller = std::make_shared<eng::AnimatorController>();
        for (const char* s : names) controller->addState(s, std::make_shared<eng::AnimationClip>(s)).clip->setLength(1);
        return controller;
    }
};
