#include "Scripts/powers/GirlScript.h"

#include <chrono>
#include <string_view>

#include "Engine/animation/Animator.h"
#include "Engine/core/Log.h"
#include "Engine/graphics/ParticleSystem.h"
#include "Engine/physics/Collider.h"
#include "Engine/physics/Rigidbody.h"
#include "Kits/traffic/TrafficAgents.h"
#include "Scripts/missions/SoundManager.h"

using namespace std::chrono_literals;

namespace {

using VoiceLine = void (SoundManager::*)();

struct FistReaction {
    std::string_view state;
    VoiceLine line;
};

// A walker struck by the fist, by variant number from 1.
constexpr FistReaction kWalkerFist[] = {
    {"Groin", &SoundManager::Pay_Male},         {"Groin", &SoundManager::MadOfficerGirl},
    {"HeadHit", &SoundManager::BadGirl},        {"Groin", &SoundManager::MadOfficerBoy},
    {"Groin", &SoundManager::ManKneel},         {"HeadHit", &SoundManager::Hell_Female},
    {"HeadHit", &SoundManager::CryingBoySound}, {"Groin", &SoundManager::Harrass_Female},
};

// A cyclist bumped by the player on foot, by variant number from 1.
constexpr VoiceLine kCyclistBump[] = {&SoundManager::Torture_FeMale, &SoundManager::Suck_FeMale,
                                      &SoundManager::Pathetic_FeMale};

template <class T, size_t N>
const T* byVariant(const T (&table)[N], int index) {
    return index >= 1 && index <= int(N) ? &table[index - 1] : nullptr;
}

// Without a sound manager in the scene the civilian reacts in silence.
void say(VoiceLine line) {
    if (SoundManager* sm = SoundManager::instance->get()) (sm->*line)();
}

bool isCivilianTag(std::string_view tag) { return tag == "Boy" || tag == "Girl"; }

}  // namespace

GirlScript* civilianOf(eng::Collider& other) {
    eng::Object& o = other.object();
    return isCivilianTag(o.tag) ? o.get<GirlScript>() : nullptr;
}

void GirlScript::start() {
    passersby = object().get<eng::Walker>();
    bcycleGyroController = object().get<eng::Cyclist>();
    // The figure, with its animator, may stand on a child of the civilian.
    animator = object().getInChildren<eng::Animator>(true);
    rigidbody = object().get<eng::Rigidbody>();
}

void GirlScript::onTriggerEnter(eng::Collider& other) {
    const std::string_view tag = other.object().tag;
    const std::string_view layer = other.object().layerName();
    if (tag == "Ignore Ragdoll" && layer == "Ignore Raycast") {
        PlayerFist_Hit();
    } else if (tag == "Player") {
        if (layer == "RCC")
            PlayerVehicle_Hit();
        else if (layer == "Player")
            PlayerHit();
    }
}

void GirlScript::PlayerHit() {
    if (type == kCyclist) {
        if (auto line = byVariant(kCyclistBump, index)) say(*line);
    } else if (type == kWalker) {
        if (object().compareTag("Girl"))
            say(&SoundManager::Distance_FeMale);
        else if (object().compareTag("Boy"))
            say(&SoundManager::Problem_MaleFunc);
    }
}

void GirlScript::PlayerFist_Hit() {
    if (type == kWalker)
        walkerStruck();
    else if (type == kCyclist && Timer)
        cyclistStruck();
}

void GirlScript::walkerStruck() {
    bleed();
    if (passersby) passersby->setEnabled(false);
    if (auto reaction = byVariant(kWalkerFist, index)) {
        if (animator) animator->play(reaction->state);
        say(reaction->line);
    }
    if (animator) animator->setEnabled(true);
    // Held upright where it stands while it reels; the capsule stops it being shoved about meanwhile.
    if (rigidbody) rigidbody->constraints = eng::Freeze::PositionY;
    setBody(false);
    run(DelayPlayer());
}

void GirlScript::cyclistStruck() {
    if (SimpleObjcet) SimpleObjcet->setActive(false);
    if (index >= 1 && index <= 3) {
        bleed();
        if (animator) animator->setEnabled(true);
    }
    run(DelayPlayer());
    Timer = false;
    run(TimerRestart());
}

void GirlScript::PlayerVehicle_Hit() {
    if (type == kCyclist) {
        if (bcycleGyroController) bcycleGyroController->setEnabled(false);
        if (SimpleObjcet) SimpleObjcet->setActive(false);
        setBody(false);
        if (animator) animator->setEnabled(true);
        bleed();
        say(&SoundManager::DeathGirlSound);  // every cyclist's voice is a woman's
        eng::log::info("Hello I am Workings");
        run(DelayPlayer());
    } else if (type == kWalker) {
        if (animator) animator->play("Death");
        setBody(false);
        run(LateRecover());
        if (object().compareTag("Girl"))
            say(&SoundManager::DeathGirlSound);
        else if (object().compareTag("Boy"))
            say(&SoundManager::DeathBoySound);
        if (passersby) passersby->setEnabled(false);
    }
}

// The arrested walker stays where it stands for good, no longer tagged as a civilian, so that no power, beam or
// interactor takes it for one again.
void GirlScript::Arrested() {
    if (type != kWalker) return;
    if (passersby) passersby->setEnabled(false);
    if (RespectiveCase) RespectiveCase->setActive(false);
    if (animator) {
        animator->setEnabled(true);
        animator->play("HandCuff");
    }
    if (rigidbody) rigidbody->isKinematic = true;
    if (HandCuffs) HandCuffs->setActive(true);
    say(&SoundManager::Arrest);
    object().tag = "Untagged";
}

eng::Sequence GirlScript::DelayPlayer() {
    co_await 2s;
    if (type == kWalker) {
        if (rigidbody) rigidbody->constraints = eng::Freeze::None;
        setBody(true);
        if (passersby) passersby->setEnabled(true);
    } else if (type == kCyclist) {
        if (animator) animator->setEnabled(false);
        object().destroy();
    }
}

eng::Sequence GirlScript::LateRecover() {
    co_await 5s;
    object().destroy();
}

eng::Sequence GirlScript::TimerRestart() {
    co_await 2.5s;
    Timer = true;
}

// The body is the solid capsule; a trigger capsule on the same object is the volume that hears the player.
void GirlScript::setBody(bool on) {
    for (eng::CapsuleCollider* c : object().getAll<eng::CapsuleCollider>())
        if (!c->isTrigger()) {
            c->setEnabled(on);
            return;
        }
}

void GirlScript::bleed() {
    if (BloodPartical) BloodPartical->play();
}
