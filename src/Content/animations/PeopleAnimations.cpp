/*
 * Turns hand-written stances into the clips of a person's state machine. A builder such as punch()
 * fills in a few stances and hands them with their times to clip(), which sets each on the ground
 * through planted() unless it is airborne, then has pose() turn it into joint positions and
 * angles. personStates() runs the builders once and gathers the clips under state names, with the
 * civilian and villain states added to the same controller. legReach() works the other way, from a
 * foot's place to the leg's angles.
 */
#include "Content/animations/PeopleAnimations.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <tuple>

#include "Content/animations/PeopleAnimationsStance.h"
#include "Kits/character/CharacterStates.h"

namespace game::anim {

using namespace eng;
namespace st = eng::states;

// A reflection in the plane x = 0 keeps turns about x and reverses the others, so armR's z of 5
// becomes armL's -5. Starting from a copy carries over airborne and the hips' height.
Stance mirror(const Stance& s) {
    auto flip = [](Vec3 e) { return Vec3(e.x, -e.y, -e.z); };
    Stance m = s;
    m.hips.x = -s.hips.x;
    m.pelvis = flip(s.pelvis), m.torso = flip(s.torso), m.head = flip(s.head);
    m.armL = flip(s.armR), m.foreL = flip(s.foreR), m.armR = flip(s.armL), m.foreR = flip(s.foreL);
    m.legL = flip(s.legR), m.shinL = flip(s.shinR), m.legR = flip(s.legL), m.shinR = flip(s.shinL);
    return m;
}

// Solves the triangle of thigh, shin and hip-to-foot line with the law of cosines. For a foot at
// (0.45, -0.45) the line is 0.636 long and 45 degrees ahead, the hip corner is 45 and the knee
// corner 90, so the result is {-90, 90}: thigh level, shin hanging.
std::pair<float, float> legReach(Vec2 foot) {
    // foot.x is ahead (z), foot.y is up; the knee bends forward.
    const float a = rig::kThigh, b = rig::kShin;
    // Keeps the triangle solvable: a foot right on the hip joint would divide by zero below, and
    // one beyond 0.899 gets an almost straight leg that points at it without reaching.
    float d = std::clamp(glm::length(foot), 0.05f, a + b - 0.001f);
    float toFoot = std::atan2(foot.x, -foot.y);
    float atHip = std::acos(std::clamp((a * a + d * d - b * b) / (2 * a * d), -1.0f, 1.0f));
    float atKnee = std::acos(std::clamp((a * a + b * b - d * d) / (2 * a * b), -1.0f, 1.0f));
    // Adding the hip corner puts the knee ahead of the line to the foot. A straight knee has a
    // corner of 180, hence a turn of 0.
    return {-glm::degrees(toFoot + atHip), 180 - glm::degrees(atKnee)};
}

// Only the hips take an offset from the stance; the other joints just turn at their rest places.
// Nothing is grounded here: clip() calls planted() first, while pedal() needs the hips left alone.
Pose pose(const Stance& s) {
    Pose p;
    p.set(rig::kHips, rig::kHipsAt + s.hips, s.pelvis)
        .set(rig::kTorso, rig::kTorsoAt, s.torso)
        .set(rig::kHead, rig::kHeadAt, s.head)
        .set(rig::kArmL, rig::kArmLAt, s.armL)
        .set(rig::kForearmL, rig::kForearmAt, s.foreL)
        .set(rig::kArmR, rig::kArmRAt, s.armR)
        .set(rig::kForearmR, rig::kForearmAt, s.foreR)
        .set(rig::kLegL, rig::kLegLAt, s.legL)
        .set(rig::kShinL, rig::kShinAt, s.shinL)
        .set(rig::kLegR, rig::kLegRAt, s.legR)
        .set(rig::kShinR, rig::kShinAt, s.shinR);
    return p;
}

// The incoming hips.y cancels out, since it is part of the lowest point subtracted at the end: the
// bend of legs and pelvis alone decides the height. In die(), buckle comes in at -0.08, which puts
// its right sole at -0.020, and leaves at -0.060, as it would from any other start.
Stance planted(Stance s) {
    // The legs' own chain, from the hips down: where the knees and the fronts and backs of the soles end up.
    const Quat pelvis = fromEuler(s.pelvis);
    const Vec3 hips = rig::kHipsAt + s.hips;
    constexpr float kKneeFront = 0.08f, kHeel = -0.085f, kToe = 0.165f;
    float lowest = 1e9f;
    for (auto [at, leg, shin] :
         {std::tuple{rig::kLegLAt, s.legL, s.shinL}, std::tuple{rig::kLegRAt, s.legR, s.shinR}}) {
        Quat thigh = pelvis * fromEuler(leg);
        Vec3 knee = hips + pelvis * at + thigh * rig::kShinAt;
        Quat lower = thigh * fromEuler(shin);
        lowest = std::min({lowest, knee.y - kKneeFront, (knee + lower * Vec3(0, -rig::kShin, kHeel)).y,
                           (knee + lower * Vec3(0, -rig::kShin, kToe)).y});
    }
    s.hips.y -= lowest;
    return s;
}

ClipPtr clip(std::string name, bool loop, std::initializer_list<std::pair<float, Stance>> keys) {
    auto c = std::make_shared<AnimationClip>(std::move(name), loop);
    // Grounding is decided key by key, so one clip can mix planted and airborne stances, as die()
    // does.
    for (auto& [t, s] : keys) c->key(t, pose(s.airborne ? s : planted(s)));
    return c;
}

Stance standing() { return {}; }

Stance guard() {
    Stance s;
    s.torso = {4, -8, 0};
    s.armL = {-55, 0, -12}, s.foreL = {-105, 0, 0};
    s.armR = {-45, 0, 12}, s.foreR = {-110, 0, 0};
    s.legL = {-12, 0, 0}, s.shinL = {12, 0, 0}, s.legR = {8, 0, 0}, s.shinR = {10, 0, 0};
    return s;
}

Stance aiming() {
    Stance s;
    // Both hands on the grip, out in front of the chest.
    s.torso = {2, -8, 0};
    // The torso carries the head, so 8 about y undoes the torso's -8 and keeps the face pointing
    // ahead.
    s.head = {4, 8, 0};
    s.armR = {-86, -8, 0}, s.foreR = {-4, 0, 0};
    s.armL = {-80, 34, 0}, s.foreL = {-14, 0, 0};
    s.legL = {-14, 0, 0}, s.shinL = {8, 0, 0}, s.legR = {10, 0, 0}, s.shinR = {6, 0, 0};
    return s;
}

namespace {

ClipPtr idle() {
    Stance a = standing(), b = standing();
    b.hips.y = -0.008f;
    b.torso = {2, 2, 0}, b.head = {-2, -6, 0};
    b.armL.z = -7, b.armR.z = 7, b.foreL.x = b.foreR.x = -12;
    Stance c = b;
    c.head = {1, 8, 0};
    return clip(st::kIdle, true, {{0, a}, {1.2f, b}, {2.2f, c}, {3.2f, a}});
}

// A stride: the left leg reaching forward, the right pushing off behind; the arms swing against the legs.
ClipPtr stride(const char* name, float length, float thigh, float knee, float arm, float elbow, float lean, float bob) {
    Stance contact;
    contact.torso = {lean, 6, 0};
    contact.hips.y = -bob;
    contact.legL = {-thigh, 0, 0}, contact.shinL = {knee * 0.2f, 0, 0};
    contact.legR = {thigh * 0.8f, 0, 0}, contact.shinR = {knee * 0.6f, 0, 0};
    contact.armL = {arm, 0, -6}, contact.foreL = {-elbow * 0.6f, 0, 0};
    contact.armR = {-arm, 0, 6}, contact.foreR = {-elbow, 0, 0};
    Stance passing;
    passing.torso = {lean, 0, 0};
    passing.hips.y = bob * 0.6f;
    passing.legL = {thigh * 0.15f, 0, 0}, passing.shinL = {knee * 0.15f, 0, 0};
    passing.legR = {-thigh * 0.4f, 0, 0}, passing.shinR = {knee, 0, 0};
    passing.armL = {0, 0, -6}, passing.foreL = {-elbow * 0.8f, 0, 0};
    passing.armR = {0, 0, 6}, passing.foreR = {-elbow * 0.8f, 0, 0};
    // Only half the cycle is written; mirror() makes the other leg's step. For the walk's length
    // of 1.05 the keys fall at 0, 0.2625, 0.525, 0.7875 and 1.05, the last repeating the first to
    // close the loop.
    const float q = length / 4;
    return clip(name, true,
                {{0, contact}, {q, passing}, {2 * q, mirror(contact)}, {3 * q, mirror(passing)}, {length, contact}});
}

ClipPtr punch() {
    Stance cock = guard(), jab = guard(), back = guard();
    cock.torso = {4, -24, 0};
    cock.armR = {-40, 0, 20}, cock.foreR = {-125, 0, 0};
    jab.torso = {8, 22, 0};
    jab.armR = {-90, -8, 0}, jab.foreR = {-4, 0, 0};
    jab.legL = {-22, 0, 0}, jab.shinL = {18, 0, 0};
    return clip(st::kPunch, false, {{0, guard()}, {0.14f, cock}, {0.24f, jab}, {0.36f, jab}, {0.55f, back}});
}

ClipPtr meleeAttack() {
    Stance ready = guard(), raised = guard(), swung = guard(), end = standing();
    ready.armR = {-70, 0, 10}, ready.foreR = {-60, 0, 0};
    raised.torso = {-6, -22, 0};
    raised.armR = {-165, 0, 8}, raised.foreR = {-40, 0, 0};
    raised.armL = {-40, 0, -20};
    swung.torso = {22, 26, 0};
    swung.armR = {-45, 30, -25}, swung.foreR = {-10, 0, 0};
    swung.legL = {-30, 0, 0}, swung.shinL = {25, 0, 0}, swung.legR = {18, 0, 0};
    swung.hips.y = -0.06f;
    return clip(st::kMeleeAttack, false, {{0, ready}, {0.25f, raised}, {0.38f, swung}, {0.55f, swung}, {0.8f, end}});
}

ClipPtr shoot() {
    Stance kick = aiming();
    kick.armR = {-102, -8, 0}, kick.foreR = {-16, 0, 0};
    kick.armL = {-94, 34, 0}, kick.foreL = {-24, 0, 0};
    kick.torso = {-4, -8, 0};
    kick.head = {-2, 8, 0};
    return clip(st::kShoot, false, {{0, aiming()}, {0.05f, kick}, {0.25f, aiming()}});
}

ClipPtr reload() {
    Stance low = aiming(), reach = aiming(), slap = aiming();
    low.armR = {-45, 20, 5}, low.foreR = {-55, 0, 0};
    low.armL = {-30, 0, 10}, low.foreL = {-60, 0, 0};
    low.head = {18, 10, 0};
    // Copied only once low is complete, so the right arm and the head hold still while the left
    // arm alone moves between these keys.
    reach = low;
    reach.armL = {-10, 0, -10}, reach.foreL = {-30, 0, 0};  // down to the belt for a clip
    slap = low;
    slap.armL = {-50, 0, 35}, slap.foreL = {-95, 0, 0};
    return clip(st::kReload, false,
                {{0, aiming()}, {0.25f, low}, {0.55f, reach}, {0.85f, slap}, {1.05f, low}, {1.5f, aiming()}});
}

ClipPtr hit() {
    Stance jolt;
    jolt.hips = {0, -0.03f, -0.06f};
    jolt.torso = {-20, 8, 0}, jolt.head = {-24, 0, 0};
    jolt.armL = {-30, 0, -35}, jolt.armR = {-20, 0, 40};
    jolt.legL = {10, 0, 0}, jolt.shinL = {15, 0, 0}, jolt.legR = {-15, 0, 0}, jolt.shinR = {10, 0, 0};
    return clip(st::kHit, false, {{0, standing()}, {0.08f, jolt}, {0.2f, jolt}, {0.45f, standing()}});
}

ClipPtr die(const char* name) {
    Stance buckle, falling, down;
    buckle.hips = {0, -0.08f, 0.05f};
    buckle.torso = {-18, 10, 0}, buckle.head = {-20, 0, 0};
    buckle.armL = {-40, 0, -40}, buckle.armR = {-35, 0, 45};
    // The shins stay upright: with no ankles to bend, a tilted shin would dig its toe or heel into the ground.
    buckle.legL = {-40, 0, 0}, buckle.shinL = {40, 0, 0}, buckle.legR = {-30, 0, 0}, buckle.shinR = {30, 0, 0};
    // planted() knows only knees and soles, so it would set the height of a toppling body by its
    // feet. From here on the hips are placed by hand.
    falling.airborne = true;
    falling.hips = {0, -0.42f, -0.2f};
    falling.pelvis = {-55, 0, 0};
    falling.torso = {-10, 0, 0}, falling.head = {-15, 0, 0};
    falling.armL = {-70, 0, -60}, falling.armR = {-60, 0, 65};
    falling.legL = {-25, 0, 0}, falling.shinL = {30, 0, 0}, falling.legR = {-10, 0, 0}, falling.shinR = {0, 0, 0};
    // On his back: the hips a body's thickness above the ground, everything laid flat.
    down.airborne = true;
    // pose() adds kHipsAt back, so the -0.8 here ends as hips 0.15 above the ground.
    down.hips = {0, 0.15f - rig::kHipsAt.y, -0.35f};
    down.pelvis = {-90, 0, 0};
    down.torso = {-4, 0, 0}, down.head = {12, 0, 0};
    down.armL = {-10, 0, -70}, down.foreL = {-20, 0, 0};
    down.armR = {0, 0, 80}, down.foreR = {-30, 0, 0};
    // Lying on his back a leg's positive turn points into the ground: the knees only rise.
    down.legL = {-4, 0, -8}, down.shinL = {4, 0, 0}, down.legR = {-12, 0, 10}, down.shinR = {24, 0, 0};
    return clip(name, false, {{0, standing()}, {0.3f, buckle}, {0.75f, falling}, {1.05f, down}, {1.3f, down}});
}

ClipPtr fall() {
    Stance a;
    a.airborne = true;
    a.torso = {-6, 0, 0};
    a.armL = {-60, 0, -60}, a.armR = {-60, 0, 60}, a.foreL = a.foreR = {-30, 0, 0};
    a.legL = {-30, 0, 0}, a.shinL = {40, 0, 0}, a.legR = {-10, 0, 0}, a.shinR = {60, 0, 0};
    Stance b = mirror(a);
    return clip(st::kFall, true, {{0, a}, {0.3f, b}, {0.6f, a}});
}

}  // namespace

ControllerPtr personStates() {
    // Built once: every person shares the same states and clips.
    static const ControllerPtr shared = [] {
        auto c = std::make_shared<AnimatorController>();
        auto idleClip = idle();
        c->addState(st::kIdle, idleClip);
        auto walk = stride(st::kWalk, 1.05f, 24, 42, 18, 20, 2, 0.025f);
        auto run = stride(st::kRun, 0.68f, 44, 95, 48, 85, 12, 0.05f);
        // The same clips stand in the tree and as states of their own. The numbers are places on
        // kMoveParameter: 1 lies midway between idle and walk, 5.5 is the full run.
        c->addBlendTree(st::kMove, st::kMoveParameter, {{idleClip, 0}, {walk, 2}, {run, 5.5f}});
        c->addState(st::kWalk, walk);
        c->addState(st::kRun, run);
        c->addState("RunEscape", stride("RunEscape", 0.6f, 46, 100, 62, 120, 4, 0.05f));
        c->addState(st::kFall, fall());
        c->addState(st::kPunch, punch());
        c->addState(st::kMeleeAttack, meleeAttack());
        c->addState(st::kAim, clip(st::kAim, true, {{0, aiming()}, {1, aiming()}}));
        c->addState(st::kShoot, shoot());
        c->addState(st::kReload, reload());
        c->addState(st::kHit, hit());
        c->addState(st::kDie, die(st::kDie));
        c->addState("Death", die("Death"));
        // cyclistStates() looks up Scared and Reel in this controller, and they come from the
        // civilian states, so these go in before it is handed out.
        addCivilianStates(*c);
        addVillainStates(*c);
        return c;
    }();
    return shared;
}

}  // namespace game::anim
