// The villains' states: the gangsters' taunts and threats, the monsters' kicks, slashes and smashes, and the
// magicians' spells.
#include "Content/animations/PeopleAnimationsStance.h"

namespace game::anim {

using namespace eng;

namespace {

// Legs spread 14 to either side, knees bent, hips 0.06 lower to go with them. Each call returns a
// fresh copy, so one clip's changes never reach another.
Stance wide() {
    Stance s;
    s.hips.y = -0.06f;
    s.legL = {-8, 0, -14}, s.shinL = {14, 0, 0}, s.legR = {-8, 0, 14}, s.shinR = {14, 0, 0};
    return s;
}

ClipPtr taunt() {
    Stance a = wide(), b = wide();
    a.torso = {-6, 0, 0}, a.head = {-10, 0, 0};
    a.armR = {-70, 0, 30}, a.foreR = {-90, 0, 0};  // come on, then
    a.armL = {-20, 0, -30};
    // The copy replaces the stance b began with, so b's own changes have to come after it.
    b = a;
    b.foreR = {-140, 0, 0}, b.head = {-14, 10, 0};
    return clip("Taunt", true, {{0, a}, {0.3f, b}, {0.6f, a}, {0.9f, b}, {1.4f, a}});
}

ClipPtr threat() {
    Stance a = wide();
    a.torso = {10, 0, 0}, a.head = {6, 0, 0};
    a.armR = {-85, 0, 0}, a.foreR = {-10, 0, 0};  // pointing straight at the player
    a.armL = {-10, 0, -20};
    Stance b = a;
    b.armR = {-95, 0, 4}, b.torso = {14, 4, 0};
    return clip("Threat", true, {{0, a}, {0.5f, b}, {1, a}});
}

ClipPtr warning() {
    Stance a = standing();
    a.armR = {-20, 0, 95}, a.foreR = {0, 0, 80};  // a raised finger, wagging
    a.head = {-6, 0, 8};
    Stance b = a;
    b.foreR = {0, 0, 55};
    return clip("Warning", true, {{0, a}, {0.25f, b}, {0.5f, a}});
}

// The knee makes the kick: the shin folds to 100 as the thigh rises, then opens to 5 within 0.15.
// The chamber pose comes again afterwards, so the leg folds before it drops to the guard.
ClipPtr swordKick() {
    Stance chamber = guard(), kick = guard();
    chamber.legR = {-80, 0, 0}, chamber.shinR = {100, 0, 0};
    chamber.hips.y = -0.04f;
    kick.legR = {-95, 0, 0}, kick.shinR = {5, 0, 0};
    kick.torso = {-18, 0, 0};
    return clip("SwordKick", true, {{0, guard()}, {0.25f, chamber}, {0.4f, kick}, {0.65f, chamber}, {1.1f, guard()}});
}

ClipPtr idleClown() {
    Stance a = standing(), b = standing();
    a.pelvis = {0, 0, 6}, a.head = {0, 0, 18}, a.armL = {-10, 0, -45}, a.armR = {-10, 0, 45};
    a.foreL = {0, 0, -40}, a.foreR = {0, 0, 40};
    // Mirroring gives the opposite sway from one set of numbers. The hips are raised after it,
    // since the assignment overwrites the whole pose.
    b = mirror(a);
    b.hips.y = 0.05f;
    return clip("IdleClown", true, {{0, a}, {0.4f, b}, {0.8f, a}});
}

ClipPtr jumpSlash() {
    Stance crouch = guard(), air = guard(), land = guard();
    crouch.hips.y = -0.22f;
    crouch.legL = {-50, 0, 0}, crouch.shinL = {85, 0, 0}, crouch.legR = {-30, 0, 0}, crouch.shinR = {80, 0, 0};
    air.airborne = true;
    air.hips = {0, 0.35f, 0.2f};
    air.armR = {-170, 0, 0}, air.foreR = {-20, 0, 0}, air.armL = {-160, 0, 0};
    air.legL = {-40, 0, 0}, air.shinL = {70, 0, 0}, air.legR = {10, 0, 0}, air.shinR = {60, 0, 0};
    // Landing starts from the finished crouch, so crouch must be filled before this copy and
    // land's own changes made after it. The hips travel forward 0.2 in the air and 0.4 here.
    land = crouch;
    land.hips.z = 0.4f;
    land.torso = {35, 0, 0};
    land.armR = {-40, 0, 0}, land.armL = {-40, 0, 0};
    return clip("JumpSlash", true, {{0, guard()}, {0.3f, crouch}, {0.55f, air}, {0.75f, land}, {1.4f, guard()}});
}

ClipPtr smash() {
    Stance up = wide(), down = wide();
    up.armL = {-170, 0, 20}, up.armR = {-170, 0, -20}, up.foreL = up.foreR = {-40, 0, 0};
    up.torso = {-12, 0, 0};
    down.armL = {-60, 0, 15}, down.armR = {-60, 0, -15}, down.foreL = down.foreR = {-5, 0, 0};
    down.torso = {40, 0, 0}, down.hips.y = -0.18f;
    // Two keys with the same pose hold the blow from 0.5 to 0.8; with one, the body would start to
    // rise at once.
    return clip("Smash", false, {{0, wide()}, {0.35f, up}, {0.5f, down}, {0.8f, down}, {1.2f, wide()}});
}

ClipPtr kickGround() {
    Stance lift = standing(), stamp = wide();
    lift.legR = {-60, 0, 0}, lift.shinR = {70, 0, 0}, lift.armL = {-10, 0, -30}, lift.armR = {-10, 0, 30};
    stamp.torso = {20, 0, 0};
    return clip("KickGround", true, {{0, standing()}, {0.25f, lift}, {0.4f, stamp}, {0.9f, standing()}});
}

ClipPtr monsterKill() {
    Stance roar = wide();
    roar.torso = {-20, 0, 0}, roar.head = {-30, 0, 0};
    roar.armL = {-30, 0, -110}, roar.armR = {-30, 0, 110}, roar.foreL = roar.foreR = {-50, 0, 0};
    // Copied once the roar is complete, so only torso and head move, each 6 further back.
    Stance b = roar;
    b.torso.x = -26, b.head.x = -36;
    return clip("MosnKill", true, {{0, roar}, {0.3f, b}, {0.6f, roar}});
}

// Both spells share one timing. The reach is negated into the shoulder angle: 90 holds the arms
// about level ahead, 150 well above that.
ClipPtr magic(const char* name, float reach) {
    Stance gather = standing(), cast = standing();
    gather.armL = {-50, 0, 35}, gather.foreL = {-80, 0, 0}, gather.armR = {-50, 0, -35}, gather.foreR = {-80, 0, 0};
    gather.torso = {-10, 0, 0}, gather.head = {-10, 0, 0};
    cast.armL = {-reach, 0, 10}, cast.armR = {-reach, 0, -10}, cast.foreL = cast.foreR = {-5, 0, 0};
    cast.torso = {12, 0, 0}, cast.legL = {-20, 0, 0}, cast.shinL = {20, 0, 0};
    return clip(name, false,
                {{0, standing()}, {0.5f, gather}, {1.2f, gather}, {1.5f, cast}, {2.5f, cast}, {3, standing()}});
}

}  // namespace

// Each state bears the name of its clip, the spelling of MosnKill included, so a rename has to be
// made in both places.
void addVillainStates(AnimatorController& c) {
    c.addState("Taunt", taunt());
    c.addState("Threat", threat());
    c.addState("Warning", warning());
    c.addState("SwordKick", swordKick());
    c.addState("IdleClown", idleClown());
    c.addState("JumpSlash", jumpSlash());
    c.addState("Smash", smash());
    c.addState("KickGround", kickGround());
    c.addState("MosnKill", monsterKill());
    c.addState("MagicAttack", magic("MagicAttack", 90));
    c.addState("EnergyAttack", magic("EnergyAttack", 150));
}

}  // namespace game::anim
