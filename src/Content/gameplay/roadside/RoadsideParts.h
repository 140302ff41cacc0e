// The pieces the roadside scenes are put together from: the villains' figures and their arms, the fighters with
// their death hooks, the magicians' attacks and the red magician's beam, the idle stand-ins and their rings.
#pragma once

#include <functional>
#include <string_view>

#include "Engine/animation/AnimatorController.h"
#include "Engine/core/Math.h"

namespace eng {
class Animator;
class Object;
class World;
}  // namespace eng

class CivilBubbleController;
class MonsterBubble;
class MonsterBubbleAxe;
class MonsterEnemyAI;

namespace game::gameplay::roadside {

// How each villain fights: with a gun, hand to hand with a weapon, or with magic at a distance (blue) or around
// himself (red).
enum class Fight { Gun, Blade, BlueMagic, RedMagic };

struct Armed {
    eng::Object& figure;
    eng::Object* weapon;  // in the right hand
};
// Villain `mIndex` (1..kVillainModels) with what he carries; no body, no behaviour.
Armed armedFigure(eng::World& w, int mIndex);
Fight fightOf(int mIndex);

// The scene a fighter belongs to: which hooks he carries follows from it. A sword-monster scene hears of his fall
// only through his removal; an axe-monster or gangster scene also through his death hook.
struct SceneOf {
    CivilBubbleController* gangster = nullptr;
    MonsterBubble* sword = nullptr;
    MonsterBubbleAxe* axe = nullptr;
};

struct Fighter {
    eng::Object& root;
    eng::Animator& animator;
};
// The villain who fights the player once his stand-in gives way: tag and layer "Enemy", an enemy AI, his death and
// laser hooks by `scene`, hidden until shown. `afterShot` is hidden a second after a gunman has been taken away.
Fighter fighter(eng::World& w, eng::Object& scene, int mIndex, const SceneOf& of, eng::Object* afterShot);

// The magicians' attacks on their fighter: the cast bound to the attack state, the wave, the effect, the sound and
// the damage volume tagged "ShockDamage".
void magicAttack(eng::World& w, MonsterEnemyAI& magician, Fight fight);
// A copy of `base` whose state of the clip's name plays `clip`.
eng::ControllerPtr withClip(const eng::AnimatorController& base, eng::ClipPtr clip);
// A copy of `base` whose `state` calls `cue` as each pass of it starts.
eng::ControllerPtr withCue(const eng::AnimatorController& base, std::string_view state, std::function<void()> cue);
// A laser beam sweeping from side to side in front of `figure`, low enough to meet the cars in the road beside.
void sweepingBeam(eng::World& w, eng::Object& figure);

// The stand-ins: the seven idle dummies, then the villain dummy.
enum class Dummy {
    GangsterBoss,
    GangsterNew,
    MainGangster,
    MagicMonster,
    SwordMonster,
    SwordShield,
    FireMonster,
    Villian
};
// The idle stand-in for villain `mIndex`, which wakes `fighter` when the player comes within a few metres, and its
// ring on the ground.
struct StandIn {
    eng::Object& dummy;
    eng::Object& ring;
};
StandIn standIn(eng::World& w, eng::Object& scene, int mIndex, Dummy dummy, eng::Object& fighter);

enum class Story { Gangster, SwordMonster, AxeMonster };
struct SceneSpec {
    Story story;
    Dummy dummy;
    bool timed = false;  // the villain leaves by himself after a while
    bool beam = false;   // the stand-in sweeps the road with a beam
};
// Scene `n` (its villain is model `n`), built at the origin facing +z.
eng::Object& buildScene(eng::World& w, int n, const SceneSpec& spec);

// Where the villain stands in a scene, facing the group.
inline constexpr eng::Vec3 kVillainSpot{0.3f, 0, -2.5f};

}  // namespace game::gameplay::roadside
