// The civilians' states: fear, blows, arrest, sitting, talk and the crowd's cheering and crying.
#include "Content/animations/PeopleAnimationsStance.h"

namespace game::anim {

using namespace eng;

namespace {

Stance cower() {
    Stance s;
    s.hips = {0, -0.16f, -0.04f};
    s.torso = {28, 0, 0}, s.head = {18, 0, 0};
    s.armL = {-145, 0, 25}, s.foreL = {-115, 0, 0};
    s.armR = {-145, 0, -25}, s.foreR = {-115, 0, 0};
    s.legL = {-32, 0, 0}, s.shinL = {48, 0, 0}, s.legR = {-20, 0, 0}, s.shinR = {44, 0, 0};
    return s;
}

// The right leg sets the height: 5 and 95 add up to 100 degrees, so its shin lies back just past
// level and planted() rests the figure on that folded leg.
Stance kneeling() {
    Stance s;
    s.hips = {0, -0.42f, 0};
    s.torso = {6, 0, 0};
    s.legL = {-88, 0, 0}, s.shinL = {92, 0, 0};  // one foot flat ahead
    s.legR = {5, 0, 0}, s.shinR = {95, 0, 0};    // the other knee on the ground
    return s;
}

Stance seated() {
    Stance s;
    // The thighs level on a seat 0.45 m high, the soles flat on the ground.
    s.hips = {0, -0.44f, 0.02f};
    s.torso = {-6, 0, 0};
    // Turns of -88 and 88 cancel, which leaves the shins upright and the soles flat; planted()
    // then brings the hips about 0.43 below rest.
    s.legL = {-88, 0, -3}, s.shinL = {88, 0, 0}, s.legR = {-88, 0, 3}, s.shinR = {88, 0, 0};
    s.armL = {-35, 0, -4}, s.foreL = {-45, 0, 0}, s.armR = {-35, 0, 4}, s.foreR = {-45, 0, 0};
    return s;
}

ClipPtr scared(const char* name) {
    Stance a = cower(), b = cower();
    // A tremble: the torso flips between 5 and -5 every 0.15. Two states use this motion, each
    // under its own name.
    a.torso.y = 5, b.torso.y = -5, b.head = {22, -10, 0};
    return clip(name, true, {{0, a}, {0.15f, b}, {0.3f, a}, {0.45f, b}, {0.6f, a}});
}

ClipPtr reel() {
    Stance jolt, step, sway;
    jolt.torso = {-28, 12, 0}, jolt.head = {-28, 0, 0};
    jolt.armL = {-50, 0, -75}, jolt.armR = {-40, 0, 80};
    jolt.legR = {-30, 0, 0}, jolt.shinR = {30, 0, 0};
    // step inherits jolt's thrown-back upper body and bent right shin; only the hips and the other
    // leg turns are new. planted() leaves hips.z alone, so the step of 0.12 backwards survives.
    step = jolt;
    step.hips = {0, -0.04f, -0.12f};
    step.legL = {25, 0, 0}, step.shinL = {20, 0, 0}, step.legR = {-10, 0, 0};
    sway = standing();
    sway.torso = {10, -10, 6}, sway.head = {14, 0, 0};
    sway.armL = {-10, 0, -20}, sway.armR = {-60, 0, 10}, sway.foreR = {-100, 0, 0};  // a hand to the sore spot
    return clip("Reel", false, {{0, standing()}, {0.12f, jolt}, {0.4f, step}, {0.7f, sway}, {1.1f, standing()}});
}

ClipPtr wave() {
    Stance up = standing(), across = standing();
    up.armR = {-10, 0, 150}, up.foreR = {0, 0, 25};
    up.head = {-4, 8, 0};
    // The raised arm is copied complete, so only the forearm swings, from 25 to -25 about z.
    across = up;
    across.foreR = {0, 0, -25};
    return clip("Wave", true, {{0, up}, {0.3f, across}, {0.6f, up}});
}

ClipPtr sit(const char* name) {
    Stance a = seated(), b = seated();
    // Only the torso and head change, so both stances plant at the same height and the sitter does
    // not bob on the seat.
    b.torso = {-4, 4, 0}, b.head = {4, -10, 0};
    return clip(name, true, {{0, a}, {1.6f, b}, {3.2f, a}});
}

ClipPtr groin() {
    Stance bent;
    bent.hips = {0, -0.22f, 0};
    bent.torso = {45, 0, 0}, bent.head = {10, 0, 0};
    bent.armL = {-40, 0, 20}, bent.foreL = {-30, 0, 0}, bent.armR = {-40, 0, -20}, bent.foreR = {-30, 0, 0};
    bent.legL = {-30, 0, 12}, bent.shinL = {50, 0, 0}, bent.legR = {-30, 0, -12}, bent.shinR = {50, 0, 0};
    return clip("Groin", false, {{0, standing()}, {0.15f, bent}, {1.6f, bent}, {2, standing()}});
}

ClipPtr headHit() {
    Stance back;
    back.torso = {-22, -15, 0}, back.head = {-35, -20, 0};
    back.armL = {-120, 0, 20}, back.foreL = {-120, 0, 0};  // clutching the head
    back.armR = {-30, 0, 50};
    back.legL = {20, 0, 0}, back.shinL = {20, 0, 0};
    return clip("HeadHit", false, {{0, standing()}, {0.1f, back}, {1.5f, back}, {2, standing()}});
}

ClipPtr handCuff() {
    Stance behind;
    behind.torso = {10, 0, 0}, behind.head = {25, 0, 0};
    behind.armL = {30, 0, 25}, behind.foreL = {-60, -30, 0};
    behind.armR = {30, 0, -25}, behind.foreR = {-60, 30, 0};
    // Ends on the bound pose instead of standing, and does not loop: the hands are left behind the
    // back.
    return clip("HandCuff", false, {{0, standing()}, {0.4f, behind}, {1, behind}});
}

ClipPtr cry() {
    Stance a = standing();
    a.torso = {18, 0, 0}, a.head = {25, 0, 0};
    a.armL = {-110, 0, 22}, a.foreL = {-125, 0, 0}, a.armR = {-110, 0, -22}, a.foreR = {-125, 0, 0};
    Stance b = a;
    b.torso = {22, 0, 0}, b.hips.y = -0.015f;
    return clip("Cry", true, {{0, a}, {0.35f, b}, {0.7f, a}});
}

// side reverses only the right arm's spread and the head's turn: 1 gives b's right arm a z of 30,
// -1 gives -30. It is no mirror image, as the left arm's part stays the same.
ClipPtr talk(const char* name, float side) {
    Stance a = standing(), b = standing();
    a.armR = {-40, 0, 15 * side}, a.foreR = {-70, 0, 0}, a.head = {0, 10 * side, 0};
    b.armR = {-30, 0, 30 * side}, b.foreR = {-50, 0, 0};
    b.armL = {-35, 0, -15}, b.foreL = {-65, 0, 0}, b.head = {4, -6 * side, 0};
    return clip(name, true, {{0, a}, {0.6f, b}, {1.2f, a}});
}

ClipPtr listen() {
    Stance a = standing();
    // The pelvis carries the legs: a roll of 3 degrees across the 0.21 between the leg joints
    // lifts the right sole about 0.011 above the left, and planted() sets the left one on the
    // ground. The torso's -4 brings the upper body back near upright.
    a.pelvis = {0, 0, 3}, a.torso = {0, 0, -4}, a.head = {6, 0, 10};
    a.armL = {-20, 0, 30}, a.foreL = {-100, 0, 0}, a.armR = {-10, 0, -10}, a.foreR = {-90, 0, 0};  // arms folded
    Stance b = a;
    b.head = {12, 0, 10};
    return clip("Listen", true, {{0, a}, {1, b}, {2, a}});
}

ClipPtr cheer() {
    Stance up = standing(), jump = standing();
    up.armL = {-10, 0, -160}, up.armR = {-10, 0, 160}, up.foreL = up.foreR = {-10, 0, 0};
    up.head = {-15, 0, 0};
    jump = up;
    // Without this planted() would cancel the 0.12 and bring the feet back to the ground; with it
    // the toes clear it by about 0.1.
    jump.airborne = true;
    jump.hips.y = 0.12f;
    jump.legL = {-10, 0, 0}, jump.shinL = {30, 0, 0}, jump.legR = {-10, 0, 0}, jump.shinR = {30, 0, 0};
    jump.armL.z = -140, jump.armR.z = 140;
    return clip("Cheer", true, {{0, up}, {0.25f, jump}, {0.5f, up}});
}

ClipPtr clap() {
    Stance open = standing(), shut = standing();
    open.armL = {-60, 0, 0}, open.foreL = {-60, 0, 0}, open.armR = {-60, 0, 0}, open.foreR = {-60, 0, 0};
    shut = open;
    // Setting z alone keeps the arms' forward -60, so only the gap between the hands closes.
    shut.armL.z = 22, shut.armR.z = -22;
    return clip("ClapHands", true, {{0, open}, {0.15f, shut}, {0.3f, open}});
}

ClipPtr praying() {
    Stance a = kneeling();
    a.torso = {12, 0, 0}, a.head = {25, 0, 0};
    a.armL = {-55, 0, 28}, a.foreL = {-85, 0, 0}, a.armR = {-55, 0, -28}, a.foreR = {-85, 0, 0};
    Stance b = a;
    b.torso.x = 20;
    return clip("Praying", true, {{0, a}, {1, b}, {2, a}});
}

ClipPtr kneel() {
    Stance a = kneeling();
    a.armL = {-20, 0, -10}, a.armR = {-50, 0, 10}, a.foreR = {-60, 0, 0};
    return clip("Kneel", true, {{0, a}, {2, a}});
}

}  // namespace

// The names are lookup keys: cyclistStates() finds Scared and Reel by them and passes over a name
// it cannot find, so a rename here has to be made there too.
void addCivilianStates(AnimatorController& c) {
    c.addState("Scared", scared("Scared"));
    c.addState("Terrified", scared("Terrified"));
    c.addState("Reel", reel());
    c.addState("Wave", wave());
    c.addState("Sit", sit("Sit"));
    c.addState("Sitting", sit("Sitting"));
    c.addState("Groin", groin());
    c.addState("HeadHit", headHit());
    c.addState("HandCuff", handCuff());
    c.addState("Cry", cry());
    c.addState("Talk", talk("Talk", 1));
    c.addState("Talk2", talk("Talk2", -1));
    c.addState("Listen", listen());
    c.addState("Cheer", cheer());
    c.addState("ClapHands", clap());
    c.addState("Praying", praying());
    c.addState("Kneel", kneel());
}

}  // namespace game::anim
