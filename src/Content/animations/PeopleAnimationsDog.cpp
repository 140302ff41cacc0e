// The dog's states, on its own four-legged figure, and the cyclist's pedalling, where the legs follow the pedals.
#include <cmath>
#include <memory>

#include "Content/animations/PeopleAnimationsStance.h"
#include "Kits/character/CharacterStates.h"

namespace game::anim {

using namespace eng;
namespace st = eng::states;

namespace {

struct DogStance {
    Vec3 body{0};  // moved from rest
    Vec3 bodyTurn{0}, head{0}, tail{0};
    // Front left, front right, back left, back right: the order of rig::kDogLegs.
    Vec3 legs[4] = {};
};

Pose dogPose(const DogStance& s) {
    Pose p;
    p.set(rig::kDogBody, rig::kDogBodyAt + s.body, s.bodyTurn)
        .set(rig::kDogHead, rig::kDogHeadAt, s.head)
        .set(rig::kDogTail, rig::kDogTailAt, s.tail);
    for (int i = 0; i < 4; ++i) p.set(rig::kDogLegs[i], rig::kDogLegAt[i], s.legs[i]);
    return p;
}

// Unlike clip(), this plants nothing: a leg is a single joint, and at rest 0.52 - 0.06 - 0.46 puts
// the soles at 0. A stance that lowers or tips the dog gives its own body height.
ClipPtr dogClip(const char* name, bool loop, std::initializer_list<std::pair<float, DogStance>> keys) {
    auto c = std::make_shared<AnimationClip>(name, loop);
    for (auto& [t, s] : keys) c->key(t, dogPose(s));
    return c;
}

// Diagonal pairs swing together at a walk; at a run the front and back pairs bound.
ClipPtr dogGait(const char* name, float length, float swing, bool bound) {
    DogStance a, b;
    a.tail = b.tail = {-35, 0, 0};
    for (int i = 0; i < 4; ++i) {
        bool front = i < 2, left = i % 2 == 0;
        // At a walk the front left and back right legs get 1 and the other diagonal -1; when
        // bounding, both front legs get 1 and both back legs -1, so the pairs swing opposite ways.
        float sign = bound ? (front ? 1 : -1) : (front == left ? 1 : -1);
        a.legs[i] = {-swing * sign, 0, 0};
        b.legs[i] = {swing * sign, 0, 0};
    }
    if (bound) a.bodyTurn = {-6, 0, 0}, b.bodyTurn = {6, 0, 0}, b.body.y = 0.05f;
    a.tail.y = 15, b.tail.y = -15;
    return dogClip(name, true, {{0, a}, {length / 2, b}, {length, a}});
}

ClipPtr dogIdle() {
    DogStance a, b;
    a.tail = {-40, 25, 0}, b.tail = {-40, -25, 0};
    b.head = {-6, 8, 0};
    return dogClip(st::kIdle, true, {{0, a}, {0.25f, b}, {0.5f, a}, {0.75f, b}, {1, a}});
}

DogStance dogSitting() {
    DogStance s;
    s.body = {0, -0.1f, -0.08f};
    s.bodyTurn = {-28, 0, 0};
    s.head = {22, 0, 0};
    // The body tips nose up by 28, so 28 on the front legs keeps them upright, while -62 on the
    // back ones makes -90 in all and stretches them level ahead.
    s.legs[0] = s.legs[1] = {28, 0, 0};
    s.legs[2] = s.legs[3] = {-62, 0, 0};
    s.tail = {10, 0, 0};
    return s;
}

ClipPtr dogBark() {
    DogStance a, b;
    a.tail = b.tail = {-50, 0, 0};
    b.head = {-22, 0, 0}, b.body = {0, 0.02f, 0.03f}, b.bodyTurn = {-4, 0, 0};
    // Two barks close together, at 0.12 and 0.42, then a longer rest until 0.8.
    return dogClip("Bark", true, {{0, a}, {0.12f, b}, {0.3f, a}, {0.42f, b}, {0.8f, a}});
}

ClipPtr dogSniff() {
    DogStance a, b;
    a.head = {40, 15, 0}, b.head = {42, -15, 0};
    a.bodyTurn = b.bodyTurn = {8, 0, 0};
    a.tail = {-30, 10, 0}, b.tail = {-30, -10, 0};
    return dogClip("Sniff", true, {{0, a}, {0.5f, b}, {1, a}});
}

ClipPtr dogDie() {
    DogStance side;
    side.body = {0, -0.36f, 0};
    // Rolled almost flat onto its side, with the body dropped to 0.16 above the ground; the 15 in
    // hit starts the same roll.
    side.bodyTurn = {0, 0, 88};
    side.head = {-10, 0, 0};
    for (auto& l : side.legs) l = {-20, 0, 0};
    DogStance hit;
    hit.head = {-25, 0, 0}, hit.bodyTurn = {0, 0, 15}, hit.tail = {30, 0, 0};
    return dogClip(st::kDie, false, {{0, DogStance{}}, {0.2f, hit}, {0.6f, side}, {1, side}});
}

ClipPtr dogHit() {
    DogStance flinch;
    flinch.head = {-25, 20, 0}, flinch.body = {0, -0.05f, -0.08f}, flinch.tail = {40, 0, 0};
    return dogClip(st::kHit, false, {{0, DogStance{}}, {0.1f, flinch}, {0.45f, DogStance{}}});
}

// The legs follow the pedals round, half a turn apart; the hands rest on the bars.
ClipPtr pedal(const char* name, float turn) {
    auto c = std::make_shared<AnimationClip>(name, true);
    const Vec3 hipL = rig::kSaddle + Vec3(rig::kLegLAt.x, rig::kLegLAt.y, 0);
    constexpr int kKeys = 8;
    // Nine keys for eight steps: the last brings the legs back to where they began, closing the
    // loop.
    for (int k = 0; k <= kKeys; ++k) {
        float a = glm::two_pi<float>() * float(k) / kKeys;
        Stance s;
        // pose() adds kHipsAt again, which puts the hips exactly on the saddle.
        s.hips = rig::kSaddle - rig::kHipsAt;
        s.torso = {32, 0, 0}, s.head = {-26, 0, 0};
        s.armL = {-58, 0, -4}, s.foreL = {-18, 0, 0}, s.armR = {-58, 0, 4}, s.foreR = {-18, 0, 0};
        for (int side = 0; side < 2; ++side) {
            float phase = a + float(side) * glm::pi<float>();
            Vec2 pedalAt{rig::kCrank.z + std::cos(phase) * rig::kCrankRadius,
                         rig::kCrank.y + std::sin(phase) * rig::kCrankRadius};
            // One hip serves both sides, since the two leg joints share y and z. At phase 0 the
            // pedal lies 0.40 ahead of the hip and 0.53 below it, giving a thigh of about -79.5
            // and a knee of about 85. Round the whole turn it stays 0.42 to 0.74 away, within
            // legReach()'s range.
            auto [thigh, knee] = legReach(pedalAt - Vec2(hipL.z, hipL.y));
            (side == 0 ? s.legL : s.legR) = {thigh, 0, side == 0 ? -4.0f : 4.0f};
            (side == 0 ? s.shinL : s.shinR) = {knee, 0, 0};
        }
        // Straight to pose() rather than through clip(), whose planting would take the rider off
        // the saddle.
        Pose p = pose(s);
        // A negative turn about x lifts a point ahead of the crank, just as a growing phase lifts
        // the pedal there, so crank and feet stay together.
        float crank = -glm::degrees(a);
        p.set("Bicycle/Crank", rig::kCrank, Vec3(crank, 0, 0));
        p.set("Bicycle/WheelF", rig::kWheelF, Vec3(crank * 2.4f, 0, 0));
        p.set("Bicycle/WheelB", rig::kWheelB, Vec3(crank * 2.4f, 0, 0));
        c->key(turn * float(k) / kKeys, p);
    }
    return c;
}

}  // namespace

ControllerPtr dogStates() {
    static const ControllerPtr shared = [] {
        auto c = std::make_shared<AnimatorController>();
        auto idle = dogIdle();
        auto walk = dogGait(st::kWalk, 0.7f, 24, false), run = dogGait(st::kRun, 0.42f, 42, true);
        c->addState(st::kIdle, idle);
        c->addBlendTree(st::kMove, st::kMoveParameter, {{idle, 0}, {walk, 1.5f}, {run, 6}});
        c->addState(st::kWalk, walk);
        c->addState(st::kRun, run);
        c->addState("Sit", dogClip("Sit", true, {{0, dogSitting()}, {2, dogSitting()}}));
        c->addState("Bark", dogBark());
        c->addState("Sniff", dogSniff());
        c->addState(st::kHit, dogHit());
        c->addState(st::kDie, dogDie());
        return c;
    }();
    return shared;
}

ControllerPtr cyclistStates() {
    static const ControllerPtr shared = [] {
        auto c = std::make_shared<AnimatorController>();
        c->addState("Cycle", pedal("Cycle", 0.9f));
        auto coast = pedal("Coast", 0.9f);
        c->addState(st::kIdle, coast, 0.15f);
        // A blow or a crash: the rider comes off and lies beside the bicycle.
        auto base = personStates();
        // The person's clips are reused, not built again, and a name that find() does not know
        // adds no state.
        for (const char* s : {st::kHit, st::kDie, "Death", "Scared", "Reel"})
            if (auto* found = base->find(s)) c->addState(s, found->clip);
        return c;
    }();
    return shared;
}

}  // namespace game::anim
