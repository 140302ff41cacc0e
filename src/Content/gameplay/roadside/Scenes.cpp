// A roadside scene put together: the civilians chatting in a tight ring on the pavement, the villain's idle
// stand-in behind them with its ring on the ground, the fighter it gives way to, and the scene's controller on
// the root with the marker that a mission start sweeps away.
//
// The scene stands where a walker was taken, facing his way, so everything keeps close along that line: the
// pavement runs that way whichever side the road is on.
#include <cmath>
#include <string>
#include <type_traits>
#include <vector>

#include "Content/animations/PeopleAnimations.h"
#include "Content/gameplay/roadside/Roadside.h"
#include "Content/gameplay/roadside/RoadsideParts.h"
#include "Content/models/People.h"
#include "Engine/animation/AnimationClip.h"
#include "Engine/animation/Animator.h"
#include "Engine/graphics/MeshBuilder.h"
#include "Engine/graphics/Renderers.h"
#include "Engine/physics/Collider.h"
#include "Engine/physics/Rigidbody.h"
#include "Engine/scene/World.h"
#include "Scripts/missions/Markers.h"
#include "Scripts/powers/CivilBubbleController.h"
#include "Scripts/powers/FakeGangsterBoss.h"
#include "Scripts/powers/GirlScript.h"
#include "Scripts/powers/MonsterBubble.h"
#include "Scripts/powers/MonsterBubbleAxe.h"
#include "Scripts/powers/VillianDethrone.h"

namespace game::gameplay::roadside {

using namespace eng;

namespace {

// The stand-in wakes when the player is this near: a step inside a power's reach.
constexpr float kWakeRadius = 6.5f;
// The civilians stand round this point, facing in.
constexpr Vec3 kGroupCentre{0, 0, 1.0f};
constexpr float kGroupRadius = 0.95f;

Animator& animatorOf(Object& person) { return *person.find("Model")->get<Animator>(); }

// A civilian of the scene: a capsule as solid as a walker's, a wider trigger that hears the player, and a walker's
// reactions to his fists and his car. Untagged, so that a power cast at the villain among them, or the red
// magician's beam, is never spent on them.
Object& civilian(World& w, Object& scene, int n, int variant, float angle) {
    Object& o = people::walker(w, variant);
    o.name = "C" + std::to_string(n);
    o.setParent(&scene, false);
    const float a = glm::radians(angle);
    o.transform().setLocalPosition(kGroupCentre + kGroupRadius * Vec3(std::sin(a), 0, std::cos(a)));
    o.transform().setLocalEulerAngles({0, angle + 180, 0});
    auto& rb = o.add<Rigidbody>();
    rb.isKinematic = true;
    rb.useGravity = false;
    o.add<CapsuleCollider>(0.3f, 1.75f, 1, Vec3(0, 0.88f, 0));
    o.add<CapsuleCollider>(0.7f, 1.9f, 1, Vec3(0, 0.95f, 0)).setTrigger(true);
    o.setLayer("Civilian");
    auto& reactions = o.add<GirlScript>();
    reactions.type = 1;  // a walker
    reactions.index = variant;
    return o;
}

// The first civilian stands nearest the villain; the others close the ring.
std::vector<Object*> group(World& w, Object& scene, int n, int count) {
    std::vector<Object*> out;
    for (int i = 0; i < count; ++i) {
        const int variant = (n + i * 3) % people::kWalkerVariants + 1;
        out.push_back(&civilian(w, scene, i + 1, variant, 180 + 360.0f * float(i) / float(count)));
    }
    return out;
}

// The fourth civilian runs off along the pavement, away from the villain, rather than on the spot: his run's strides
// carried 20 m over five seconds.
void runsOff(Object& person) {
    Animator& a = animatorOf(person);
    const float scale = a.object().transform().localScale().y;
    const AnimationClip& stride = *a.controller->find("RunEscape")->clip;
    auto away = std::make_shared<AnimationClip>("RunEscape", false);
    // The scene's forward, in his own turn.
    const Quat turn = glm::inverse(person.transform().localRotation());
    const Vec3 way = turn * kForward;
    constexpr float kSpeed = 4, kLength = 5, kStep = 0.05f;
    for (float t = 0; t <= kLength; t += kStep) {
        Pose p = stride.sample(std::fmod(t, stride.length()));
        JointPose& hips = p.joints[rig::kHips];
        hips.position = turn * hips.position + way * (kSpeed * t / scale);
        hips.rotation = turn * hips.rotation;
        away->key(t, std::move(p));
    }
    a.controller = withClip(*a.controller, away);
}

MeshPtr ringMesh() {
    static const MeshPtr m = [] {
        MeshBuilder b("VillainRing");
        for (int k = 0; k < 20; ++k) {
            const float a = float(k) / 20 * 6.2832f;
            b.box({0.36f, 0.03f, 0.12f}, Color::hex(0xE5262B),
                  glm::rotate(Mat4(1), a, Vec3(0, 1, 0)) * glm::translate(Mat4(1), Vec3(0, 0.03f, 1.1f)));
        }
        return b.build();
    }();
    return m;
}

template <class D, Ref<Object> D::*Fighter, Ref<Object> D::*Detector>
void dummyOf(Object& model, Object& /*dummy*/, Object& fighter, Object& ring) {
    auto& d = model.add<D>();
    d.*Fighter = fighter;
    d.*Detector = ring;
}

// The villain dummy has no idle hooks of its own: its ring goes with it through OnDisableFakeDummy.
void villainDummy(Object& model, Object& dummy, Object& fighter, Object& ring) {
    auto& d = model.add<FakeVillian>();
    d.VillianAI = fighter;
    d.DummyVillian = dummy;
    model.add<OnDisableFakeDummy>().Detector = ring;
}

using Wire = void (*)(Object& model, Object& dummy, Object& fighter, Object& ring);
constexpr Wire kDummies[] = {
    dummyOf<FakeGangsterBoss, &FakeGangsterBoss::AIGang, &FakeGangsterBoss::DetectCube>,
    dummyOf<FakeGangsterNew, &FakeGangsterNew::AIGang, &FakeGangsterNew::DetectCube>,
    dummyOf<FakeMainGangster, &FakeMainGangster::AIGang, &FakeMainGangster::DetectCube>,
    dummyOf<FakeMagicMonster, &FakeMagicMonster::MagicMonsterAI, &FakeMagicMonster::DetectCube>,
    dummyOf<FakeSwordMonster, &FakeSwordMonster::AluMonsterAI, &FakeSwordMonster::DetectCube>,
    dummyOf<FakeSwordShieldMonster, &FakeSwordShieldMonster::SwordShieldAI, &FakeSwordShieldMonster::DetectCube>,
    dummyOf<FireMonsterFake, &FireMonsterFake::FireMonsterAI, &FireMonsterFake::detectCube>,
    villainDummy,
};

template <class C>
Object& assemble(World& w, int n, const SceneSpec& spec) {
    constexpr bool gang = std::is_same_v<C, CivilBubbleController>;
    Object& root = w.create("RoadsideScene" + std::to_string(n));
    root.add<ComponentFinder>();
    C& c = root.add<C>();
    std::vector<Object*> people = group(w, root, n, gang ? 4 : 5);

    SceneOf of;
    if constexpr (gang)
        of.gangster = &c;
    else if constexpr (std::is_same_v<C, MonsterBubble>)
        of.sword = &c;
    else
        of.axe = &c;
    Fighter f = fighter(w, root, n, of, people[0]);
    StandIn s = standIn(w, root, n, spec.dummy, f.root);
    if (spec.timed) f.root.add<VillianDethrone>();
    if (spec.beam) sweepingBeam(w, s.dummy);

    c.Villian = f.animator;
    Ref<Animator>* civilians[] = {&c.C1, &c.C2, &c.C3, &c.C4, nullptr};
    if constexpr (!gang) civilians[4] = &c.C5;
    for (size_t i = 0; i < people.size(); ++i) *civilians[i] = animatorOf(*people[i]);
    c.DummyVillian = s.dummy;
    c.Detector = s.ring;
    c.C1Object = people[0];
    c.C4Object = people[3];
    runsOff(*people[3]);
    return root;
}

}  // namespace

StandIn standIn(World& w, Object& scene, int mIndex, Dummy dummy, Object& fighter) {
    Object& d = armedFigure(w, mIndex).figure;
    d.name = "DummyVillian";
    d.setParent(&scene, false);
    d.transform().setLocalPosition(kVillainSpot);
    Object& ring = w.create("Detector", &scene);
    ring.transform().setLocalPosition(kVillainSpot);
    static const MaterialPtr glow = std::make_shared<Material>("VillainRing", Color(1, 1, 1), Shading::Unlit);
    ring.add<MeshRenderer>(ringMesh(), glow).castShadows = false;
    // The dummy's own object is the one its state machine is on; its trigger must be there too.
    Object& model = *d.find("Model");
    model.add<SphereCollider>(kWakeRadius / model.transform().localScale().y, Vec3(0, 1, 0)).setTrigger(true);
    kDummies[size_t(dummy)](model, d, fighter, ring);
    ring.setActive(false);
    d.setActive(false);
    return {d, ring};
}

Object& buildScene(World& w, int n, const SceneSpec& spec) {
    switch (spec.story) {
        case Story::Gangster:
            return assemble<CivilBubbleController>(w, n, spec);
        case Story::SwordMonster:
            return assemble<MonsterBubble>(w, n, spec);
        case Story::AxeMonster:
            break;
    }
    return assemble<MonsterBubbleAxe>(w, n, spec);
}

}  // namespace game::gameplay::roadside
