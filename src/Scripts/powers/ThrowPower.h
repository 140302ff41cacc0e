// The one implementation behind the player's five throw powers (balloon, bubble, cage, electric shock, handcuffs).
// A cast throws a projectile and opens a short window on the power's trigger volume; the first fitting contact in
// the window is the hit: a villain or a civilian is swapped for an effect object, or a walker is cuffed in place.
//
// Each power keeps its own field names, so the scene data reads as it always has; `ThrowParts` says which of them
// plays which role. The fields every member shares by name (`GD`, `MD`, `CGD`, `VP`, `BTEffect`, `ThrowPosition`,
// `GM`, `indexother`) are reached directly.
#pragma once

#include <chrono>
#include <vector>

#include "Engine/animation/Animator.h"
#include "Engine/audio/AudioClip.h"
#include "Engine/audio/AudioSource.h"
#include "Engine/core/Time.h"
#include "Engine/graphics/ParticleSystem.h"
#include "Engine/physics/Collider.h"
#include "Engine/scene/Object.h"
#include "Engine/scene/Ref.h"
#include "Engine/scene/World.h"
#include "Scripts/missions/GameManager.h"
#include "Scripts/missions/SoundManager.h"
#include "Scripts/missions/VehiclePicker.h"
#include "Scripts/powers/AIGangsterDeath.h"
#include "Scripts/powers/GirlScript.h"
#include "Scripts/powers/PowerHits.h"

namespace powers {

using TemplateList = std::vector<Template>;

// A civilian's `type`; any other value is neither.
inline constexpr int kWalker = 1;
inline constexpr int kCyclist = 2;

// What happens to a walker caught by a throw power.
enum class WalkerHit { Swapped, Arrested };

template <class C>
struct ThrowParts {
    eng::Ref<eng::BoxCollider> C::*volume;
    eng::Ref<eng::ParticleSystem> C::*hitEffect;
    bool C::*live;
    TemplateList C::*villains;
    TemplateList C::*walkers;  // unused when walkers are arrested
    TemplateList C::*cyclists;
    eng::AudioClipPtr C::*castClip;
    Template C::*projectile;
    void (C::*windowEnd)();
    eng::Seconds window;
    bool windowEndHidesPrompt;
    WalkerHit walker;
};

// The cuffs are quiet where the other four are loud: no plea from the civilian, and a civilian who is neither
// walker nor cyclist leaves them live.
template <class C>
constexpr bool cuffs(const ThrowParts<C>& p) {
    return p.walker == WalkerHit::Arrested;
}

template <class C>
void throwStart(C& c, const ThrowParts<C>& p) {
    (c.*p.volume)->setEnabled(false);
    c.*p.live = false;
}

template <class C>
void throwCast(C& c, const ThrowParts<C>& p) {
    c.*p.live = true;
    (c.*p.volume)->setEnabled(true);
    // Nothing cancels it: a second cast inside the window is cut short when the first window ends.
    c.after(p.window, p.windowEnd);
    c.BTEffect->clip = c.*p.castClip;
    c.BTEffect->play();
    const eng::Transform& from = c.ThrowPosition->transform();
    c.world().spawn(c.*p.projectile, from.position(), from.rotation());
    eng::Ref<eng::Animator>(c.object().template getInChildren<eng::Animator>(true))->play("Fireball");
}

template <class C>
void throwWindowEnd(C& c, const ThrowParts<C>& p) {
    (c.*p.volume)->setEnabled(false);
    c.*p.live = false;
    if (p.windowEndHidesPrompt) c.VP->PermitPanel->setActive(false);
}

// Swaps a villain for entry `MIndex` - 1 of the villain list and brings it down through its death hook. True when
// it was caught; a villain with no fitting hook, or a model number outside the list, is left alone.
template <class C, class Hook>
bool swapVillain(C& c, const ThrowParts<C>& p, eng::Object& villain, Hook& hook) {
    const Template* effect = entry(c.*p.villains, hook.MIndex);
    if (!effect) return false;
    c.indexother = hook.MIndex;
    replace(*effect, villain);
    hook.Villian_Death();
    say(&SoundManager::Nooo_Villian);
    return true;
}

template <class C>
bool throwAtVillain(C& c, const ThrowParts<C>& p, eng::Object& villain, Target who) {
    if (who == Target::StartGangVillain) {
        c.CGD = villain.get<StartGangDeath>();
        // The cuffs leave their box open on a start-gang villain until the window ends.
        return c.CGD && swapVillain(c, p, villain, *c.CGD);
    }
    bool caught = false;
    if ((c.MD = villain.get<AIMonsterDeath>()))
        caught = swapVillain(c, p, villain, *c.MD);
    else if ((c.GD = villain.get<AIGangsterDeath>()))
        caught = swapVillain(c, p, villain, *c.GD);
    if (caught && cuffs(p)) (c.*p.volume)->setEnabled(false);
    return caught;
}

// True when the civilian was caught.
template <class C>
bool throwAtCivilian(C& c, const ThrowParts<C>& p, eng::Object& victim, Target who) {
    GirlScript* civilian = victim.get<GirlScript>();
    if (!civilian) return false;
    const int type = civilian->type;
    const bool walker = type == kWalker, cyclist = type == kCyclist;
    if (cuffs(p) && !walker && !cyclist) return false;

    if (walker && p.walker == WalkerHit::Arrested) {
        c.indexother = civilian->index;
        civilian->Arrested();
    } else if (walker || cyclist) {
        const Template* effect = entry(c.*(walker ? p.walkers : p.cyclists), civilian->index);
        if (!effect) return false;
        c.indexother = civilian->index;
        replace(*effect, victim);
    }

    if (cuffs(p)) {
        (c.*p.volume)->setEnabled(false);
        c.GM->CivillianGotShot();
        return true;
    }
    if (walker || cyclist) c.GM->CivillianGotShot();
    say(who == Target::Boy ? &SoundManager::LetoutBoy : &SoundManager::LetoutGirl);
    return true;
}

template <class C>
void throwContact(C& c, const ThrowParts<C>& p, eng::Collider& other) {
    if (!(c.*p.live)) return;
    eng::Object& victim = other.object();
    const Target who = targetOf(other);
    bool caught = false;
    switch (who) {
        case Target::Villain:
        case Target::StartGangVillain:
            caught = throwAtVillain(c, p, victim, who);
            break;
        case Target::Boy:
        case Target::Girl:
            caught = throwAtCivilian(c, p, victim, who);
            break;
        case Target::None:
            break;
    }
    if (!caught) return;
    // Spent: the volume may stay on until the window ends, but nothing more is caught in it.
    c.*p.live = false;
    (c.*p.hitEffect)->play();
}

}  // namespace powers
