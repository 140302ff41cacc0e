/*
 * Defines the poses and camera moves of the power showcase in code and gathers them into two
 * animator controllers. Each clip function starts from a stance, overrides some joints and keys
 * the results over time; stageStates() and cameraStates() register the clips under the names by
 * which they are played. Both controllers are built on the first call and then shared by all
 * callers, so a change made through one pointer shows everywhere.
 */
#include "Content/showcase/ShowcaseAnimations.h"

#include "Content/animations/PeopleAnimationsStance.h"
#include "Engine/scene/Object.h"
#include "Engine/scene/Transform.h"

namespace game::showcase {

using namespace eng;
using anim::clip;
using anim::Stance;

namespace {

// The common start of most poses. Assigning a joint replaces its standing angles rather than
// adding to them, and joints that are not assigned keep them.
Stance rest() { return anim::standing(); }

// The throw: the right arm back over the shoulder, then flung out at the target.
ClipPtr fireball() {
    Stance back = rest(), out = rest();
    back.torso = {0, -20, 0}, back.armR = {-150, 0, 20}, back.foreR = {-70, 0, 0};
    back.legR = {12, 0, 0};
    out.torso = {10, 15, 0}, out.armR = {-90, 0, 0}, out.foreR = {-5, 0, 0};
    out.armL = {-20, 0, -20}, out.legL = {-18, 0, 0}, out.shinL = {10, 0, 0};
    // The arm is drawn back by 0.2 s and flung out by 0.35 s. Keying the same stance again at 0.7
    // s holds the throw, since the clip does not loop.
    return clip("Fireball", false, {{0, rest()}, {0.2f, back}, {0.35f, out}, {0.7f, out}});
}

// The stare: the head thrust forward, the fists clenched at the sides.
ClipPtr eyeLaser() {
    Stance s = rest();
    s.torso = {8, 0, 0}, s.head = {-6, 0, 0};
    s.armL = {-10, 0, -25}, s.foreL = {-60, 0, 0}, s.armR = {-10, 0, 25}, s.foreR = {-60, 0, 0};
    s.legL = {-8, 0, -6}, s.legR = {8, 0, 6};
    return clip("eyelaser", false, {{0, rest()}, {0.2f, s}, {1.4f, s}});
}

// Both palms pushed out at the target, as if the fire came from them.
ClipPtr throwFire() {
    Stance s = rest();
    s.torso = {12, 0, 0};
    s.armL = {-85, 0, 10}, s.foreL = {-10, 0, 0}, s.armR = {-85, 0, -10}, s.foreR = {-10, 0, 0};
    s.legL = {-20, 0, 0}, s.shinL = {15, 0, 0};
    return clip("ThrowFire", false, {{0, rest()}, {0.25f, s}, {2.3f, s}});
}

// The first and last keys are the same stance, so the 2.4 s loop closes without a jump.
ClipPtr demoIdle() {
    Stance a = rest(), b = rest();
    a.armL = {-8, 0, -12}, a.armR = {-8, 0, 12};
    b.torso = {-3, 4, 0}, b.head = {4, -8, 0}, b.armL = {-4, 0, -16}, b.armR = {-4, 0, 16};
    return clip("DemoIdle", true, {{0, a}, {1.2f, b}, {2.4f, a}});
}

// Jerking under the current, then down on the ground.
ClipPtr electricShock() {
    // Two opposed poses alternate every 0.15 s up to 0.75 s, which makes the jerking. The second
    // is then held until 2.6 s, the fall takes 0.6 s, and the body lies still until 8 s. There is
    // no rest key at the start, so the shock begins at once.
    Stance a = rest(), b = rest(), down;
    a.torso = {-14, 8, 6}, a.head = {-20, 0, 10}, a.armL = {-40, 0, -80}, a.armR = {-30, 0, 85};
    b.torso = {-8, -8, -6}, b.head = {-10, 0, -12}, b.armL = {-20, 0, -95}, b.armR = {-45, 0, 70};
    b.legL = {-10, 0, 0}, b.shinL = {15, 0, 0};
    down.airborne = true;
    down.hips = {0, -0.8f, -0.3f}, down.pelvis = {-85, 0, 0}, down.head = {-10, 0, 0};
    down.armL = {-20, 0, -40}, down.armR = {-20, 0, 40};
    return clip("ElectricShock", false,
                {{0, a}, {0.15f, b}, {0.3f, a}, {0.45f, b}, {0.6f, a}, {0.75f, b}, {2.6f, b}, {3.2f, down}, {8, down}});
}

// Down on the right knee. The left thigh swings forward by 88 and its shin folds back by 92, which
// leaves that shin almost upright; the right thigh stays near vertical while its shin folds back
// by 95 to lie behind.
Stance kneelingPlea() {
    Stance s;
    s.hips = {0, -0.42f, 0};
    s.torso = {10, 0, 0};
    s.legL = {-88, 0, 0}, s.shinL = {92, 0, 0}, s.legR = {5, 0, 0}, s.shinR = {95, 0, 0};
    s.armL = {-70, 0, 15}, s.foreL = {-60, 0, 0}, s.armR = {-70, 0, -15}, s.foreR = {-60, 0, 0};
    return s;
}

// Hands together, rocking: "do not arrest me".
ClipPtr prayDemo1() {
    Stance up = rest();
    up.armL = {-170, 0, 10}, up.foreL = {-10, 0, 0}, up.armR = {-170, 0, -10}, up.foreR = {-10, 0, 0};
    // Ends in the stance that PrayDemo2 begins with, so the loop can follow without a jump. Change
    // the kneeling pose in kneelingPlea() to keep the two matched.
    return clip("PrayDemo1", false, {{0, rest()}, {0.3f, up}, {1, kneelingPlea()}});
}

// Bows the torso from 10 to 28 and back once a second, looping.
ClipPtr prayDemo2() {
    Stance a = kneelingPlea(), b = kneelingPlea();
    b.torso = {28, 0, 0}, b.head = {15, 0, 0};
    return clip("PrayDemo2", true, {{0, a}, {0.5f, b}, {1, a}});
}

ClipPtr laserDamage() {
    Stance a = rest(), b = rest();
    a.torso = {-20, 0, 0}, a.head = {-25, 0, 0}, a.armL = {-60, 0, -40}, a.armR = {-60, 0, 40};
    // Copying the first pose keeps its head and right arm, so only the torso and left arm shake.
    // The 0.2 s loop gives five jolts a second.
    b = a, b.torso = {-25, 10, 0}, b.armL = {-70, 0, -55};
    return clip("GettingLaserDamage", true, {{0, a}, {0.1f, b}, {0.2f, a}});
}

// The skeleton sinks into a heap.
ClipPtr burnAway() {
    Stance heap;
    heap.airborne = true;
    heap.hips = {0, -0.75f, 0}, heap.torso = {70, 0, 0}, heap.head = {20, 0, 0};
    heap.legL = {-90, 0, -20}, heap.shinL = {120, 0, 0}, heap.legR = {-90, 0, 20}, heap.shinR = {120, 0, 0};
    heap.armL = {-30, 0, -60}, heap.armR = {-30, 0, 60};
    // The collapse takes 0.8 s; the second heap key keeps the bones down until 3 s.
    return clip("BurnVillian", false, {{0, anim::planted(rest())}, {0.8f, heap}, {3, heap}});
}

// The rig's camera: high behind the officer's right shoulder, with both figures in view above the power bar.
constexpr Vec3 kCamAt{3.4f, 3.2f, -3.2f}, kCamTurn{23, -28, 0};
// Looking up at the balloon as it carries the target away.
constexpr Vec3 kBalloonCamAt{2.6f, 1.2f, 1.4f}, kBalloonCamTurn{-19, -29, 0};
// Close beside the cage, to look in at the prisoner.
constexpr Vec3 kCageCamAt{1.9f, 1.5f, 3.4f}, kCageCamTurn{10, -36, 0};

// Each key is a time with a position and Euler angles, applied to the child called "Cam". The rig
// itself is not keyed, so it can stand anywhere and the moves stay relative to it.
ClipPtr camera(const char* name, bool loop, std::initializer_list<std::pair<float, std::pair<Vec3, Vec3>>> keys) {
    auto c = std::make_shared<AnimationClip>(name, loop);
    for (auto& [t, pose] : keys) c->key(t, Pose().set("Cam", pose.first, pose.second));
    return c;
}

}  // namespace

// Uses the same constants as the Idle clip and the first key of both moves, so the view does not
// jump when the animator takes over.
void restCamera(Object& cam) { cam.transform().setLocalPositionAndRotation(kCamAt, fromEuler(kCamTurn)); }

ControllerPtr stageStates() {
    static const ControllerPtr states = [] {
        // Copies the person controller before adding to it, so the stage's states do not leak into
        // the one that other people use. States inherited from it, such as "Scared", remain
        // playable here.
        auto c = std::make_shared<AnimatorController>(*anim::personStates());
        c->addState("PlayerIdle", clip("PlayerIdle", true, {{0, rest()}, {2, rest()}}));
        c->addState("DemoIdle", demoIdle());
        c->addState("Fireball", fireball());
        c->addState("eyelaser", eyeLaser());
        c->addState("ThrowFire", throwFire());
        c->addState("ElectricShock", electricShock());
        c->addState("PrayDemo1", prayDemo1());
        c->addState("PrayDemo2", prayDemo2());
        c->addState("GettingLaserDamage", laserDamage());
        c->addState("BurnVillian", burnAway());
        return c;
    }();
    return states;
}

ControllerPtr cameraStates() {
    static const ControllerPtr states = [] {
        auto c = std::make_shared<AnimatorController>();
        c->addState("Idle", camera("Idle", true, {{0, {kCamAt, kCamTurn}}, {1, {kCamAt, kCamTurn}}}));
        // Reaches the balloon view at 1.5 s, then keeps its place and tilts further up, from -19
        // to -25, until 4 s.
        c->addState("cammovex", camera("cammovex", false,
                                       {{0, {kCamAt, kCamTurn}},
                                        {1.5f, {kBalloonCamAt, kBalloonCamTurn}},
                                        {4, {kBalloonCamAt, kBalloonCamTurn + Vec3(-6, 0, 0)}}}));
        c->addState(
            "camermoveCage",
            camera("camermoveCage", false,
                   {{0, {kCamAt, kCamTurn}}, {1.2f, {kCageCamAt, kCageCamTurn}}, {2.5f, {kCageCamAt, kCageCamTurn}}}));
        return c;
    }();
    return states;
}

}  // namespace game::showcase
