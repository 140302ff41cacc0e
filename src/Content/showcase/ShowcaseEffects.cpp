/*
 * Builds the showcase's visual effects from generated meshes, materials and particle systems.
 * meshChild() and sparks() do the common work, captive() fills the three traps, and projectile()
 * makes the five thrown shapes. The fire stream, eye beams, burst and ground sparks are created
 * inactive and wait to be switched on, while the stick's tip, the cuffs and the shock sparks are
 * simply attached to an object the caller already has. Traps and skeletons carry a FloatAway,
 * whose settings differ from one to the next.
 */
#include "Content/showcase/ShowcaseEffects.h"

#include <cmath>

#include "Content/models/People.h"
#include "Content/models/PeopleFigure.h"
#include "Content/showcase/ShowcaseAnimations.h"
#include "Content/showcase/ShowcaseStage.h"
#include "Engine/animation/Animator.h"
#include "Engine/graphics/MeshBuilder.h"
#include "Engine/graphics/ParticleSystem.h"
#include "Engine/graphics/Renderers.h"
#include "Engine/physics/Rigidbody.h"
#include "Engine/scene/Transform.h"
#include "Engine/scene/World.h"
#include "Scripts/powers/DemoSkullControl.h"
#include "Scripts/powers/DestroyDemo_Bubble.h"
#include "Scripts/powers/ThrowTravelDemo.h"

namespace game::showcase::effects {

using namespace eng;

namespace {

// One colour a power, as on its button.
constexpr Color kFire = Color::hex(0xFF7A1A), kFireEnd = Color::hex(0xE5484D);
constexpr Color kLaser = Color::hex(0xFF2D3D);
constexpr Color kZap = Color::hex(0x5CE1FF);
constexpr Color kBubble = Color::hex(0x7FD8F5);
constexpr Color kCage = Color::hex(0xB7C2D6);
constexpr Color kBalloon = Color::hex(0xF0508C);
constexpr Color kSteel = Color::hex(0xC9CED8);

// One white material shared by the cage, the balloons and the worn cuffs; their colours come from
// the meshes. Tinting it would tint them all.
MaterialPtr lit() {
    static MaterialPtr m = std::make_shared<Material>("DemoLit", Color(1, 1, 1));
    return m;
}

// Makes a new material on each call, unlike the shared ones around it, because name and emission
// differ by caller.
MaterialPtr glow(const char* name, Color c) {
    auto m = std::make_shared<Material>(name, Color(1, 1, 1), Shading::Unlit);
    m->emission = c;
    return m;
}

MaterialPtr glass() {
    static MaterialPtr m = [] {
        auto g = std::make_shared<Material>("DemoBubble", kBubble.withAlpha(0.38f));
        g->transparent = true;
        // Both faces are drawn so that the far wall of the bubble shows through the near one.
        g->doubleSided = true;
        return g;
    }();
    return m;
}

MaterialPtr sparkMaterial() {
    static MaterialPtr m = std::make_shared<Material>("DemoSparks", Color(1, 1, 1, 1), Shading::Particle);
    return m;
}

// The position is local to the parent. Shadows are off for everything made here, and the child is
// returned so that more can be attached to it.
Object& meshChild(World& w, Object& parent, const char* name, MeshPtr mesh, MaterialPtr mat, Vec3 at = Vec3(0)) {
    Object& o = w.create(name, &parent);
    o.transform().setLocalPosition(at);
    o.add<MeshRenderer>(std::move(mesh), std::move(mat)).castShadows = false;
    return o;
}

ParticleSystem& sparks(Object& o, Color from, Color to, float size, Vec2 speed, Vec2 life, float rate) {
    auto& p = o.add<ParticleSystem>();
    p.startColor = from;
    // The end colour's alpha is forced to 0, so particles fade out instead of vanishing, whatever
    // colour the caller passes. Speed and lifetime are given as a low and a high value.
    p.endColor = to.withAlpha(0);
    p.startSize = size;
    p.startSpeed = speed;
    p.lifetime = life;
    p.emissionRate = rate;
    p.material = sparkMaterial();
    return p;
}

// A gangster caught in a trap, cowering.
Object& captive(World& w, Object& parent, Vec3 at) {
    Object& g = people::gangster(w, 1);
    g.setParent(&parent, false);
    // Set after the parenting, so the offset is measured from the trap and the captive moves along
    // with it.
    g.transform().setLocalPosition(at);
    auto* a = g.find("Model")->get<Animator>();
    // The stage controller goes in before play() so that the state is looked up there; "Scared" is
    // one it takes over from the person states.
    a->controller = stageStates();
    a->play("Scared");
    return g;
}

// A projectile: a glowing shape that flies at the target for half a second, with a short trail.
Object& projectile(World& w, const char* name, MeshPtr mesh, Color c) {
    Object& o = w.create(name);
    meshChild(w, o, "Shape", std::move(mesh), glow(name, c));
    auto& body = o.add<Rigidbody>();
    // Without gravity the shape does not sink on its way to the target.
    body.useGravity = false;
    o.add<ThrowTravelDemo>();
    auto& trail = sparks(w.create("Trail", &o), c, c, 0.18f, {0.1f, 0.4f}, {0.2f, 0.35f}, 60);
    trail.shape = EmitShape::Sphere;
    trail.radius = 0.1f;
    return o;
}

MeshPtr ballMesh(const char* name, Color c, float r) { return MeshBuilder(name).sphere(r, 14, 8, c).build(); }

MeshPtr cuffsMesh() {
    static MeshPtr m = [] {
        MeshBuilder b("Cuffs");
        for (float x : {-0.09f, 0.09f})
            for (int i = 0; i < 10; ++i) {
                // Ten boxes at steps of 0.628, a tenth of a full turn, form each ring. With
                // centres at 0.09 and a radius of 0.07 the rings come within 0.02 of the middle,
                // so the 0.06 wide link reaches into both.
                const float a = float(i) * 0.628f;
                b.box({0.035f, 0.035f, 0.035f}, kSteel, place({x + 0.07f * std::cos(a), 0.07f * std::sin(a), 0}));
            }
        b.box({0.06f, 0.02f, 0.02f}, kSteel);
        return b.build();
    }();
    return m;
}

}  // namespace

Object& fireStream(World& w, Object& player) {
    Object& o = w.create("FireEffect", &player);
    o.transform().setLocalPosition({0, 1.3f, 0.45f});
    // At 9 to 11 units a second for 0.45 to 0.6 s, the flames reach about 4 to 6.6 units. At most
    // 140 x 0.6 = 84 are alive at once, well below the limit of 300.
    auto& p = sparks(o, kFire, kFireEnd, 0.35f, {9, 11}, {0.45f, 0.6f}, 140);
    p.shape = EmitShape::Cone;
    p.coneAngle = 6;
    p.sizeOverLife = {0.6f, 2.2f};
    p.maxParticles = 300;
    o.setActive(false);
    return o;
}

Object& eyeBeams(World& w, Object& player) {
    Object& o = w.create("LaserEffect2", &player);
    // Each beam is 5.6 long and centred at 2.8, so it starts at the eye and runs forward. The mesh
    // is built once and shared.
    static const MeshPtr beam = MeshBuilder("EyeBeams")
                                    .box({0.035f, 0.035f, 5.6f}, kLaser, place({-0.05f, 0, 2.8f}))
                                    .box({0.035f, 0.035f, 5.6f}, kLaser, place({0.05f, 0, 2.8f}))
                                    .build();
    meshChild(w, o, "Beams", beam, glow("DemoLaser", kLaser), {0, 1.66f, 0.12f});
    o.setActive(false);
    return o;
}

Object& laserBurst(World& w, Object& parent, Vec3 at) {
    Object& o = w.create("LaserEffect", &parent);
    // Here `at` is a world position at the target's feet, raised to chest height, so the parent's
    // own place does not matter. The player's effects use local offsets instead.
    o.transform().setPosition(at + Vec3(0, 1.3f, 0));
    auto& p = sparks(o, Color::hex(0xFFE0A0), kLaser, 0.22f, {2, 4}, {0.3f, 0.6f}, 120);
    p.shape = EmitShape::Sphere;
    p.radius = 0.3f;
    o.setActive(false);
    return o;
}

// Like laserBurst(), takes a world position, but stays 0.3 above it and spreads wider, round the
// legs.
Object& groundSparks(World& w, Object& parent, Vec3 at) {
    Object& o = w.create("ElectricEffect", &parent);
    o.transform().setPosition(at + Vec3(0, 0.3f, 0));
    auto& p = sparks(o, Color(1, 1, 1, 1), kZap, 0.22f, {1.5f, 3.5f}, {0.15f, 0.35f}, 150);
    p.shape = EmitShape::Sphere;
    p.radius = 0.7f;
    o.setActive(false);
    return o;
}

void electricTip(World& w, Object& stick) {
    Object& tip =
        meshChild(w, stick, "Tip", ballMesh("StickTip", kZap, 0.05f), glow("DemoZapTip", kZap), {0, 0, 0.52f});
    sparks(tip, Color(1, 1, 1, 1), kZap, 0.07f, {0.5f, 1.5f}, {0.1f, 0.25f}, 40).shape = EmitShape::Sphere;
}

void shockSparks(World& w, Object& person) {
    Object& o = w.create("ShockSparks", &person);
    o.transform().setLocalPosition({0, 1.1f, 0});
    auto& p = sparks(o, kZap, Color::hex(0x2F7BEA), 0.2f, {2, 4}, {0.1f, 0.25f}, 220);
    p.shape = EmitShape::Sphere;
    p.radius = 0.55f;
    // The sparks are simulated in the body's space, so they stay round it when it moves or falls.
    p.worldSpace = false;
}

void cuffsOn(World& w, Object& person) {
    // Hung on the right forearm so that the cuffs follow its animation. The path must match the
    // figure's tree; if it is not found, nothing is added.
    if (Object* hand = person.find("Model/Hips/Torso/ArmR/ForearmR"))
        meshChild(w, *hand, "Cuffs", cuffsMesh(), lit(), {0, -0.26f, 0});
}

Object& skeleton(World& w, const char* name, double life) {
    // An ordinary person painted in one bone colour and slimmed to 0.6. The look is built once,
    // while the name and life vary by call.
    static const people::Look bones = [] {
        people::Look l;
        l.name = "BurntSkeleton";
        l.skin = l.shirt = l.sleeves = l.legs = l.shoes = l.belt = l.hat = l.accent = Color::hex(0xE8E2D0);
        l.hair = Color::hex(0x2A2622);
        l.hairStyle = people::Hair::None;
        l.face = people::Face::Monster;
        l.girth = 0.6f;
        return l;
    }();
    Object& o = people::person(w, name, bones, stageStates());
    o.add<DemoSkullControl>().V = o.find("Model")->get<Animator>();
    o.add<FloatAway>().life = life;
    auto& smoke =
        sparks(w.create("Smoke", &o), Color::hex(0x3A3A3A), Color::hex(0x8A8A8A), 0.4f, {0.5f, 1.2f}, {0.8f, 1.4f}, 30);
    smoke.shape = EmitShape::Sphere;
    smoke.radius = 0.4f;
    // The upward pull makes the smoke rise, while each puff grows from 0.8 to 2.5 times its size.
    smoke.gravity = {0, 1.2f, 0};
    smoke.sizeOverLife = {0.8f, 2.5f};
    smoke.object().transform().setLocalPosition({0, 1, 0});
    return o;
}

Object& bubbleTrap(World& w) {
    Object& o = w.create("BubbleFab");
    captive(w, o, {0, 0.3f, 0});
    // The shell's radius of 1.25 round a centre at 1.2 spans -0.05 to 2.45, which encloses the
    // captive raised by 0.3.
    meshChild(w, o, "Bubble", ballMesh("BubbleShell", Color(1, 1, 1), 1.25f), glass(), {0, 1.2f, 0});
    o.add<FloatAway>().rise = 0.35f;
    o.add<DestroyDemo_Bubble>();
    return o;
}

Object& cageTrap(World& w) {
    Object& o = w.create("CageFab");
    captive(w, o, {0, 0.1f, 0});
    static const MeshPtr cage = [] {
        MeshBuilder b("Cage");
        b.cylinder(0.95f, 0.95f, 0.12f, 16, kCage, place({0, 0.06f, 0}));
        b.cylinder(0.95f, 0.95f, 0.12f, 16, kCage, place({0, 2.2f, 0}));
        for (int i = 0; i < 14; ++i) {
            // 0.4488 is a fourteenth of a full turn, so the bars are evenly spaced. Each spans
            // 0.07 to 2.17 in height and so ends inside the floor and roof plates, leaving no gap.
            const float a = float(i) * 0.4488f;
            b.cylinder(0.03f, 0.03f, 2.1f, 6, kCage, place({0.92f * std::sin(a), 1.12f, 0.92f * std::cos(a)}));
        }
        return b.build();
    }();
    meshChild(w, o, "Bars", cage, lit());
    auto& f = o.add<FloatAway>();
    f.life = 4.9;
    return o;
}

Object& balloonTrap(World& w) {
    Object& o = w.create("BaloonFab");
    captive(w, o, {0, 0, 0});
    static const MeshPtr balloons = [] {
        MeshBuilder b("Balloons");
        const Vec3 at[] = {{0, 3.3f, 0}, {-0.45f, 3.0f, 0.15f}, {0.45f, 3.05f, -0.1f}};
        const Color c[] = {kBalloon, Color::hex(0xF5C542), Color::hex(0x5B8DEF)};
        for (int i = 0; i < 3; ++i) {
            b.sphere(0.42f, 14, 10, c[i], place(at[i], Vec3(0), {1, 1.2f, 1}));
            // Each string runs from 1.8 up to its balloon's centre. For the middle one that is 3.3
            // - 1.8 = 1.5 long, centred at 2.55.
            b.cylinder(0.008f, 0.008f, at[i].y - 1.8f, 4, Color(1, 1, 1),
                       place({at[i].x / 2, (at[i].y + 1.8f) / 2, at[i].z / 2}));
        }
        return b.build();
    }();
    meshChild(w, o, "Balloons", balloons, lit());
    auto& f = o.add<FloatAway>();
    f.rise = 0.7f;
    // Set with the balloon camera in mind: its clip runs for 4 s, so the target is still rising
    // when the view settles.
    f.life = 5.9;
    return o;
}

Object& zapBall(World& w) { return projectile(w, "ElectricThrowEffect", ballMesh("ZapBall", kZap, 0.16f), kZap); }
Object& bubbleBall(World& w) {
    return projectile(w, "BubbleThrowEffect", ballMesh("BubbleBall", kBubble, 0.22f), kBubble);
}
Object& cageBall(World& w) {
    return projectile(w, "CagethrowEffect",
                      MeshBuilder("CageBall").box({0.3f, 0.3f, 0.3f}, kCage, Mat4(1), 0.05f).build(), kCage);
}
Object& balloonBall(World& w) {
    return projectile(w, "BaloonThrowEffect", ballMesh("BalloonBall", kBalloon, 0.2f), kBalloon);
}
// Throws the same shared mesh that cuffsOn() puts on the arm, so a change to its shape shows in
// both.
Object& cuffsBall(World& w) { return projectile(w, "HandCuffThrowEffect", cuffsMesh(), kSteel); }

}  // namespace game::showcase::effects
