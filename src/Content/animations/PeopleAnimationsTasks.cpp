#include "Content/animations/PeopleAnimationsTasks.h"

#include "Content/animations/PeopleAnimationsStance.h"

namespace game::anim {

using namespace eng;

namespace {

// Held by the collar: hands half raised, shoulders drawn up, the head turned from the gun.
ClipPtr held() {
    Stance a = standing();
    a.armL = {-40, 0, -35}, a.foreL = {-110, 0, 0};
    a.armR = {-40, 0, 35}, a.foreR = {-110, 0, 0};
    a.head = {6, -18, 0}, a.torso = {-4, 0, 0};
    Stance b = a;
    b.head = {8, -24, 4}, b.foreL = {-118, 0, 0}, b.foreR = {-102, 0, 0};
    return clip("Stand", true, {{0, a}, {0.35f, b}, {0.7f, a}});
}

// One arm out with the pistol, the other around the hostage in front of him.
Stance pistolAim() {
    Stance s = standing();
    s.armR = {-84, -12, 0}, s.foreR = {-6, 0, 0};
    s.armL = {-62, 30, 0}, s.foreL = {-70, 0, 0};
    s.torso = {2, -6, 0}, s.head = {4, 6, 0};
    s.legL = {-10, 0, -6}, s.shinL = {8, 0, 0}, s.legR = {8, 0, 6}, s.shinR = {6, 0, 0};
    return s;
}

ClipPtr pistol() {
    Stance a = pistolAim(), b = pistolAim();
    b.armR = {-88, -4, 0}, b.head = {2, -4, 0};
    return clip("Pistol", true, {{0, a}, {0.8f, b}, {1.6f, a}});
}

ClipPtr fallBack() {
    Stance hit = pistolAim(), falling, down;
    hit.torso = {-22, 0, 0}, hit.head = {-25, 0, 0};
    hit.armR = {-110, 0, 30}, hit.armL = {-70, 0, -40};
    falling.airborne = true;
    falling.hips = {0, -0.45f, -0.3f};
    falling.pelvis = {-60, 0, 0};
    falling.torso = {-12, 0, 0}, falling.head = {-14, 0, 0};
    falling.armL = {-80, 0, -70}, falling.armR = {-80, 0, 70};
    falling.legL = {-30, 0, 0}, falling.shinL = {30, 0, 0}, falling.legR = {-14, 0, 0}, falling.shinR = {10, 0, 0};
    down.airborne = true;
    down.hips = {0, 0.15f - rig::kHipsAt.y, -0.45f};
    down.pelvis = {-90, 0, 0};
    down.torso = {-4, 0, 0}, down.head = {14, 0, 0};
    down.armL = {-10, 0, -80}, down.foreL = {-20, 0, 0};
    down.armR = {0, 0, 85}, down.foreR = {-30, 0, 0};
    // On his back a leg's positive turn points into the ground: the knees only rise.
    down.legL = {-6, 0, -8}, down.shinL = {6, 0, 0}, down.legR = {-14, 0, 10}, down.shinR = {20, 0, 0};
    return clip("FallBack", false, {{0, pistolAim()}, {0.12f, hit}, {0.55f, falling}, {0.9f, down}, {1.2f, down}});
}

// The rifle's stock at the right shoulder, the left hand far out under the barrel.
Stance rifleAim() {
    Stance s = aiming();
    s.armR = {-70, -30, 0}, s.foreR = {-60, 0, 0};
    s.armL = {-86, 18, 0}, s.foreL = {-8, 0, 0};
    s.head = {8, 10, 0}, s.torso = {4, -12, 0};
    return s;
}

ClipPtr rifle() {
    Stance a = rifleAim(), b = rifleAim();
    b.torso = {5, -10, 0};
    return clip("Rifle", true, {{0, a}, {1.2f, b}, {2.4f, a}});
}

ClipPtr gunPlay() {
    Stance recoil = rifleAim();
    recoil.torso = {-4, -12, 0}, recoil.head = {0, 10, 0};
    recoil.armR = {-78, -30, 0}, recoil.armL = {-96, 18, 0};
    return clip("GunPlay", false, {{0, rifleAim()}, {0.08f, recoil}, {0.4f, rifleAim()}, {1.0f, rifleAim()}});
}

}  // namespace

ControllerPtr standoffStates() {
    static const ControllerPtr shared = [] {
        auto c = std::make_shared<AnimatorController>();
        c->addState("Idle", clip("Idle", true, {{0, standing()}, {1, standing()}}));
        c->addState("Stand", held());
        c->addState("Pistol", pistol());
        c->addState("FallBack", fallBack());
        c->addState("Rifle", rifle());
        c->addState("GunPlay", gunPlay());
        return c;
    }();
    return shared;
}

}  // namespace game::anim
