// The eight roadside villains: who they are, what they carry, and the fighters they become once woken, each with
// the death and laser hooks by which the powers, the laser and the player's fists finish his scene.
#include <string>

#include "Content/gameplay/roadside/Roadside.h"
#include "Content/gameplay/roadside/RoadsideParts.h"
#include "Content/models/People.h"
#include "Engine/animation/Animator.h"
#include "Engine/audio/AudioSource.h"
#include "Engine/audio/AudioSystem.h"
#include "Engine/graphics/ParticleSystem.h"
#include "Engine/scene/World.h"
#include "Kits/character/Gun.h"
#include "Kits/character/MeleeWeapon.h"
#include "Scripts/powers/AIGangsterDeath.h"
#include "Scripts/powers/CivilBubbleController.h"
#include "Scripts/powers/EnemyCustomInput.h"
#include "Scripts/powers/GangDead_Laser.h"
#include "Scripts/powers/MonsterBubble.h"
#include "Scripts/powers/MonsterBubbleAxe.h"
#include "Scripts/powers/VillainAI.h"

namespace game::gameplay::roadside {

using namespace eng;

namespace {

enum class Arms { Pistol, Axe, Sword, SwordAndShield, BlueStaff, RedStaff };

struct Villain {
    Object& (*figure)(World&, int);
    int variant;
    Arms arms;
    Fight fight;
};

// By model number: the axe monster, the sword monster, three gunmen (the hood, the bandana, the beanie), the blue
// magician, the monster with sword and shield, and the red magician.
const Villain kVillains[kVillainModels] = {
    {people::monster, 1, Arms::Axe, Fight::Blade},
    {people::monster, 2, Arms::Sword, Fight::Blade},
    {people::gangster, 3, Arms::Pistol, Fight::Gun},
    {people::gangster, 1, Arms::Pistol, Fight::Gun},
    {people::magician, 1, Arms::BlueStaff, Fight::BlueMagic},
    {people::gangster, 2, Arms::Pistol, Fight::Gun},
    {people::monster, 3, Arms::SwordAndShield, Fight::Blade},
    {people::magician, 2, Arms::RedStaff, Fight::RedMagic},
};

const Villain& villain(int mIndex) {
    return kVillains[size_t(((mIndex - 1) % kVillainModels + kVillainModels) % kVillainModels)];
}

Object* arm(World& w, Object& figure, Arms arms) {
    switch (arms) {
        case Arms::Pistol:
            return &people::pistol(w, figure);
        case Arms::Axe:
            return &people::axe(w, figure);
        case Arms::Sword:
            return &people::sword(w, figure);
        case Arms::SwordAndShield:
            people::shield(w, figure);
            return &people::sword(w, figure);
        case Arms::BlueStaff:
            return &people::staff(w, figure, Color::hex(0x7FD6FF));
        case Arms::RedStaff:
            return &people::staff(w, figure, Color::hex(0xFF5A3C));
    }
    return nullptr;
}

AudioSource& sound(World& w, Object& on, std::string_view clip) {
    auto& s = on.add<AudioSource>();
    const AudioLibrary& clips = w.system<AudioSystem>().library;
    if (clips.has(clip)) s.clip = clips.get(clip);
    s.spatialBlend = 1;
    return s;
}

void gunman(World& w, Object& o, Animator& anim, Object& pistol, int mIndex, CivilBubbleController* scene,
            Object* afterShot, const MotorShape& shape) {
    auto& ai = o.add<GangsterEnemyAI>();
    ai.shape = shape;
    ai.runSpeed = 4;
    ai.shootRange = 16;
    ai.spread = 6;
    auto& gun = pistol.add<Gun>();
    gun.clipSize = gun.ammo = 6;
    gun.damage = 5;
    gun.range = 40;
    gun.fireInterval = 0.7f;
    gun.reloadTime = 2;
    gun.shotSound = sound(w, pistol, "BulletShot");
    Object& flash = w.create("MuzzleFlash", &pistol);
    flash.transform().setLocalPosition({0, 0.04f, 0.22f});
    auto& sparks = flash.add<ParticleSystem>();
    sparks.playOnAwake = false;
    sparks.emissionRate = 0;
    sparks.bursts = {{0, 8}};
    sparks.duration = 0.1f;
    sparks.loop = false;
    sparks.lifetime = {0.05f, 0.12f};
    sparks.startSpeed = {1, 3};
    sparks.startSize = 0.09f;
    sparks.startColor = Color::hex(0xFFE08A);
    sparks.shape = EmitShape::Cone;
    gun.muzzleFlash = sparks;
    ai.gun = &gun;

    // The driver lives on a child, so that the gunman's removal takes it along.
    auto& drive = w.create("EnemyInput", &o).add<EnemyCustomInput>();
    drive.enemyAnimator = anim;
    drive.radiusAround = 18;
    drive.Enemy = o;
    drive.shootNowMan.add(ai, "EnableShootX", [&ai] { ai.EnableShootX(); });
    ai.died.add(drive, "PoliceSoldierKilled",
                [&drive, hide = Ref<Object>(afterShot)] { drive.PoliceSoldierKilled(hide); });

    auto& hook = o.add<AIGangsterDeath>();
    hook.CB = scene;
    hook.MIndex = mIndex;
    auto& laser = o.add<GangDead_Laser>();
    laser.Shooter = ai;
    laser.CV = scene;
}

MonsterEnemyAI& monster(World& w, Object& o, Object* blade, Fight fight, const MotorShape& shape) {
    auto& ai = o.add<MonsterEnemyAI>();
    ai.shape = shape;
    ai.maxHealth = 160;
    ai.MonsterPlayer = o;
    if (fight == Fight::Blade) {
        ai.runSpeed = 3.8f;
        auto& weapon = blade->add<MeleeWeapon>();
        weapon.damage = 10;
        weapon.reach = 1.1f;
        weapon.radius = 0.8f;
        weapon.swingTime = 0.9f;
        weapon.hitSound = sound(w, *blade, "PlayerDamage");
        ai.weapon = &weapon;
        ai.attackInterval = 2;
        return ai;
    }
    // A magician keeps his distance and casts; the cast, not the blow, does the harm.
    ai.runSpeed = 3;
    ai.attackDamage = 0;
    ai.attackRange = fight == Fight::BlueMagic ? 5.5f : 3;
    ai.attackState = fight == Fight::BlueMagic ? "MagicAttack" : "EnergyAttack";
    ai.attackTime = 3;
    ai.attackInterval = 5.5f;
    magicAttack(w, ai, fight);
    return ai;
}

}  // namespace

Fight fightOf(int mIndex) { return villain(mIndex).fight; }

Armed armedFigure(World& w, int mIndex) {
    const Villain& v = villain(mIndex);
    Object& figure = v.figure(w, v.variant);
    return {figure, arm(w, figure, v.arms)};
}

Object& villainFigure(World& w, int mIndex) { return armedFigure(w, mIndex).figure; }

Fighter fighter(World& w, Object& scene, int mIndex, const SceneOf& of, Object* afterShot) {
    Armed a = armedFigure(w, mIndex);
    Object& o = a.figure;
    o.name = "VillianAI";
    o.setParent(&scene, false);
    o.transform().setLocalPosition(kVillainSpot);
    o.tag = "Enemy";
    o.setLayer("Enemy");
    Animator& anim = *o.find("Model")->get<Animator>();
    MotorShape shape;
    shape.height = people::heightOf(o);
    shape.radius = 0.3f * shape.height / 1.85f;
    addCharacterBody(o, shape);

    const Fight fight = fightOf(mIndex);
    if (fight == Fight::Gun) {
        gunman(w, o, anim, *a.weapon, mIndex, of.gangster, afterShot, shape);
    } else {
        MonsterEnemyAI& ai = monster(w, o, a.weapon, fight, shape);
        auto& death = o.add<AIMonsterDeath>();
        death.MIndex = mIndex;
        death.MB = of.axe;
        if (of.axe) {
            auto& laser = o.add<MonsterDead_Laser>();
            laser.Controller = ai;
            laser.Bubble = of.axe;
            // Beaten by hand: the scene hears it from his death hook, and the body goes a little later.
            ai.died.add(ai, "MonsterDeath", [&ai, &death] {
                ai.MonsterDeath();
                death.Villian_Death();
            });
        } else {
            auto& laser = o.add<SwordMonsterFeafLaser>();
            laser.Controller = ai;
            laser.Bubble = of.sword;
            // The scene hears of it as the body goes.
            ai.died.add(ai, "MonsterDeath", [&ai] { ai.MonsterDeath(); });
        }
    }
    // Engaged the moment he is shown: the player has just walked up to his stand-in.
    auto* ai = o.get<EnemyAI>();
    ai->detectRange = 30;
    ai->loseRange = 60;
    o.setActive(false);
    return {o, anim};
}

}  // namespace game::gameplay::roadside
