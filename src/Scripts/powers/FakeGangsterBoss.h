// The dummy villains: an idle stand-in that taunts until the player (on foot or driving) touches it, then gives way
// to the fighting villain for good. Seven share one behaviour and differ in their idle state and field names;
// `FakeVillian` hides its stand-in before showing its fighter and has no enable or disable hook. The fighter is not
// a child of its dummy, since the dummy hides itself. `OnDisableFakeDummy` only hides its detector when switched off.
// Also here: the other dummies and `OnDisableFakeDummy`.
// Scene data: every field; the dummy's own object carries the state machine that plays the idle state.
#pragma once

#include <string_view>

#include "Engine/scene/Component.h"
#include "Engine/scene/Object.h"
#include "Engine/scene/Ref.h"

namespace eng {
class Collider;
}

class DummyVillain : public eng::Component {
public:
    void onEnable() override;
    void onTriggerEnter(eng::Collider& other) override;
    void onDisable() override;

protected:
    struct Parts {
        std::string_view idle;
        eng::Ref<eng::Object>& fighter;
        eng::Ref<eng::Object>& detector;
    };
    virtual Parts parts() = 0;
};

class FakeGangsterBoss : public DummyVillain {
public:
    eng::Ref<eng::Object> AIGang;
    eng::Ref<eng::Object> DetectCube;

protected:
    Parts parts() override { return {"Taunt", AIGang, DetectCube}; }
};

class FakeGangsterNew : public DummyVillain {
public:
    eng::Ref<eng::Object> AIGang;
    eng::Ref<eng::Object> DetectCube;

protected:
    Parts parts() override { return {"Threat", AIGang, DetectCube}; }
};

class FakeMainGangster : public DummyVillain {
public:
    eng::Ref<eng::Object> AIGang;
    eng::Ref<eng::Object> DetectCube;

protected:
    Parts parts() override { return {"Warning", AIGang, DetectCube}; }
};

class FakeMagicMonster : public DummyVillain {
public:
    eng::Ref<eng::Object> MagicMonsterAI;
    eng::Ref<eng::Object> DetectCube;

protected:
    Parts parts() override { return {"SwordKick", MagicMonsterAI, DetectCube}; }
};

class FakeSwordMonster : public DummyVillain {
public:
    eng::Ref<eng::Object> AluMonsterAI;
    eng::Ref<eng::Object> DetectCube;

protected:
    Parts parts() override { return {"IdleClown", AluMonsterAI, DetectCube}; }
};

class FakeSwordShieldMonster : public DummyVillain {
public:
    eng::Ref<eng::Object> SwordShieldAI;
    eng::Ref<eng::Object> DetectCube;

protected:
    Parts parts() override { return {"JumpSlash", SwordShieldAI, DetectCube}; }
};

class FireMonsterFake : public DummyVillain {
public:
    eng::Ref<eng::Object> FireMonsterAI;
    eng::Ref<eng::Object> detectCube;

protected:
    Parts parts() override { return {"MagicAttack", FireMonsterAI, detectCube}; }
};

class FakeVillian : public eng::Component {
public:
    eng::Ref<eng::Object> VillianAI;
    eng::Ref<eng::Object> DummyVillian;

    void onTriggerEnter(eng::Collider& other) override;
};

class OnDisableFakeDummy : public eng::Component {
public:
    eng::Ref<eng::Object> Detector;

    void onDisable() override;
};
