// The magicians' harm: the blue magician's bolt that flies a few metres ahead of him, the red magician's ring of
// fire that spins round him, each with its gathering sparks, its sound and its damage volume, bound to the attack
// state his fighting plays; and the red magician's beam that sweeps the road while he waits.
#include <memory>
#include <string>

#include "Content/gameplay/roadside/RoadsideParts.h"
#include "Engine/animation/AnimationClip.h"
#include "Engine/animation/Animator.h"
#include "Engine/audio/AudioSource.h"
#include "Engine/audio/AudioSystem.h"
#include "Engine/graphics/GraphicsSystem.h"
#include "Engine/graphics/LineRenderer.h"
#include "Engine/graphics/MeshBuilder.h"
#include "Engine/graphics/ParticleSystem.h"
#include "Engine/graphics/Renderers.h"
#include "Engine/physics/Collider.h"
#include "Engine/scene/World.h"
#include "Scripts/powers/LaserBeam.h"
#include "Scripts/powers/MagicAttack.h"
#include "Scripts/powers/VillainAI.h"

namespace game::gameplay::roadside {

using namespace eng;

namespace {

constexpr Color kBolt = Color::hex(0x7FD6FF), kFlame = Color::hex(0xFF5A3C), kBeam = Color::hex(0xFF3B2F);
// Out of sight below the pavement: where an effect's shape waits between casts.
constexpr Vec3 kAway{0, -4, 0};

MaterialPtr glowMaterial() {
    static const MaterialPtr m = std::make_shared<Material>("RoadsideGlow", Color(1, 1, 1), Shading::Unlit);
    return m;
}

MaterialPtr sparkMaterial() {
    static const MaterialPtr m = std::make_shared<Material>("RoadsideSpark", Color(1, 1, 1), Shading::Particle);
    return m;
}

ParticleSystem& sparks(Object& o, Color c, float size, Vec2 speed, float rate) {
    auto& p = o.add<ParticleSystem>();
    p.startColor = c;
    p.endColor = c.withAlpha(0);
    p.startSize = size;
    p.startSpeed = speed;
    p.lifetime = {0.2f, 0.45f};
    p.emissionRate = rate;
    p.material = sparkMaterial();
    return p;
}

ClipPtr moves(const char* name, const char* joint, bool loop,
              std::initializer_list<std::pair<float, std::pair<Vec3, Vec3>>> keys) {
    auto c = std::make_shared<AnimationClip>(name, loop);
    for (auto& [t, at] : keys) c->key(t, Pose().set(joint, at.first, at.second));
    return c;
}

// An effect's shape waits out of sight, and `strike` brings it on.
ControllerPtr effectStates(const char* joint, ClipPtr strike) {
    auto s = std::make_shared<AnimatorController>();
    s->addState("Rest", moves("Rest", joint, false, {{0, {kAway, Vec3(0)}}}));
    const std::string name = strike->name;
    s->addState(name, std::move(strike));
    return s;
}

// The bolt: out from his hands to four metres and more ahead in half a second, crackling there while the volume is
// live.
ControllerPtr boltStates() {
    static const ControllerPtr c = effectStates("Bolt", moves("Shock", "Bolt", false,
                                                              {{0, {{0, 1.3f, 0.7f}, {0, 0, 0}}},
                                                               {0.5f, {{0, 1.2f, 4.2f}, {0, 0, 180}}},
                                                               {1.0f, {{0, 1.1f, 4.5f}, {0, 0, 360}}},
                                                               {1.5f, {{0, 1.2f, 4.2f}, {0, 0, 540}}},
                                                               {1.95f, {{0, 1.1f, 4.5f}, {0, 0, 720}}},
                                                               {2.0f, {kAway, Vec3(0)}}}));
    return c;
}

// The ring of flame: up out of the ground round him, two turns, and down again.
ControllerPtr ringStates() {
    static const ControllerPtr c = effectStates("Ring", moves("RedShield", "Ring", false,
                                                              {{0, {{0, 0.2f, 0}, {0, 0, 0}}},
                                                               {0.25f, {{0, 1.0f, 0}, {0, 120, 0}}},
                                                               {0.75f, {{0, 1.1f, 0}, {0, 300, 0}}},
                                                               {1.25f, {{0, 1.0f, 0}, {0, 480, 0}}},
                                                               {1.75f, {{0, 1.1f, 0}, {0, 660, 0}}},
                                                               {2.0f, {{0, 0.2f, 0}, {0, 720, 0}}},
                                                               {2.05f, {kAway, Vec3(0)}}}));
    return c;
}

MeshPtr boltMesh() {
    static const MeshPtr m = [] {
        MeshBuilder b("MagicBolt");
        b.sphere(0.28f, 12, 8, Color(1, 1, 1));
        // Jagged arms of lightning round a white core.
        for (int i = 0; i < 6; ++i)
            b.box({0.07f, 0.62f, 0.07f}, kBolt,
                  place({0, 0, 0}, {0, 0, float(i) * 60 + 15}) * glm::translate(Mat4(1), Vec3(0, 0.42f, 0)));
        return b.build();
    }();
    return m;
}

MeshPtr ringMesh() {
    static const MeshPtr m = [] {
        MeshBuilder b("FlameRing");
        for (int i = 0; i < 12; ++i) {
            const float a = float(i) * 30;
            b.wedge({0.32f, 0.7f, 0.16f}, i % 2 ? kFlame : Color::hex(0xFFB03A),
                    place({0, 0, 0}, {0, a, 0}) * glm::translate(Mat4(1), Vec3(0, 0, 2.8f)));
        }
        return b.build();
    }();
    return m;
}

AudioClipPtr clipNamed(World& w, std::string_view name) {
    const AudioLibrary& clips = w.system<AudioSystem>().library;
    return clips.has(name) ? clips.get(name) : nullptr;
}

// A texture for the beam: a white-hot core fading to the edges across, with brighter pulses along.
void addBeamTexture(World& w) {
    auto& g = w.system<GraphicsSystem>();
    if (g.texture("RoadsideBeam")) return;
    auto t = std::make_shared<Texture>();
    t->name = "RoadsideBeam";
    t->width = 16;
    t->height = 16;
    for (int y = 0; y < t->height; ++y)
        for (int x = 0; x < t->width; ++x) {
            const float across = 1 - std::abs(float(y) + 0.5f - 8) / 8;
            const float pulse = 0.75f + 0.25f * std::cos(float(x) / 16 * 6.2832f);
            const float a = std::clamp(across * across * 1.6f * pulse, 0.0f, 1.0f);
            const float white = across > 0.7f ? 1 : across;
            t->rgba.insert(t->rgba.end(),
                           {uint8_t(255), uint8_t(200 * white + 40), uint8_t(180 * white + 20), uint8_t(255 * a)});
        }
    g.addTexture(t);
}

}  // namespace

ControllerPtr withClip(const AnimatorController& base, ClipPtr clip) {
    auto c = std::make_shared<AnimatorController>();
    for (const AnimatorState& s : base.states()) {
        if (s.isBlendTree())
            c->addBlendTree(s.name, s.parameter, s.motions, s.speed);
        else
            c->addState(s.name, s.name == clip->name ? clip : s.clip, s.speed);
    }
    return c;
}

ControllerPtr withCue(const AnimatorController& base, std::string_view state, std::function<void()> cue) {
    auto clip = std::make_shared<AnimationClip>(*base.find(state)->clip);
    clip->on(0, "Cast", std::move(cue));
    return withClip(base, clip);
}

void magicAttack(World& w, MonsterEnemyAI& magician, Fight fight) {
    Object& o = magician.object();
    const bool blue = fight == Fight::BlueMagic;
    MagicianAttack& attack = blue ? static_cast<MagicianAttack&>(o.add<MagicAttack>()) : o.add<RedMagicAttack>();
    Animator& anim = *o.find("Model")->get<Animator>();
    attack.AIMagican = anim;

    Object& gather = w.create("Shockwave", &o);
    gather.transform().setLocalPosition({0, 1.3f, 0.45f});
    auto& wave = sparks(gather, blue ? kBolt : kFlame, 0.16f, {0.6f, 1.6f}, 70);
    wave.shape = EmitShape::Sphere;
    wave.radius = 0.5f;
    wave.playOnAwake = false;
    attack.Shockwave = wave;

    Object& effect = w.create("ShockParticle", &o);
    Object& shape = w.create(blue ? "Bolt" : "Ring", &effect);
    shape.transform().setLocalPosition(kAway);
    shape.add<MeshRenderer>(blue ? boltMesh() : ringMesh(), glowMaterial()).castShadows = false;
    Animator& shock = effect.add<Animator>(blue ? boltStates() : ringStates());
    attack.ShockParticle = shock;

    Object& volume = w.create("DamageCollider", &o);
    volume.tag = "ShockDamage";
    // The bolt's reach ahead of him, or the ring round him.
    auto& box = blue ? volume.add<BoxCollider>(Vec3(2.4f, 2.2f, 5.5f), Vec3(0, 1.1f, 3.4f))
                     : volume.add<BoxCollider>(Vec3(6.6f, 2.2f, 6.6f), Vec3(0, 1.1f, 0));
    box.setTrigger(true);
    box.setEnabled(false);
    attack.DamageCollider = box;

    auto& hiss = w.create("Damage", &o).add<AudioSource>();
    hiss.clip = clipNamed(w, blue ? "DemoZap" : "fireSound");
    hiss.spatialBlend = 1;
    attack.Damage = hiss;

    // Each pass of his attack state casts once; the effect is set back first so that it plays again.
    anim.controller = withCue(*anim.controller, magician.attackState, [&attack, &shock] {
        shock.play("Rest");
        if (auto* blast = dynamic_cast<MagicAttack*>(&attack))
            blast->MagicBlastAttack();
        else
            static_cast<RedMagicAttack&>(attack).MagicBlastAttack();
    });
}

void sweepingBeam(World& w, Object& figure) {
    addBeamTexture(w);
    Object& model = *figure.find("Model");
    // From between his hands, sweeping a half circle and more, tilted down to a car's flank in the road beside.
    Object& pivot = w.create("BeamPivot", &model);
    pivot.transform().setLocalPosition({0, 1.2f, 0.5f});
    static const ControllerPtr sweep = [] {
        auto s = std::make_shared<AnimatorController>();
        s->addState("Sweep", moves("Sweep", "Beam", true,
                                   {{0, {Vec3(0), {9, -110, 0}}},
                                    {2, {Vec3(0), {9, -20, 0}}},
                                    {4, {Vec3(0), {9, 110, 0}}},
                                    {6, {Vec3(0), {9, 20, 0}}},
                                    {8, {Vec3(0), {9, -110, 0}}}}));
        return s;
    }();
    pivot.add<Animator>(sweep);

    Object& beam = w.create("Beam", &pivot);
    beam.transform().setLocalEulerAngles({9, -110, 0});
    auto& line = beam.add<LineRenderer>();
    line.startWidth = 0.16f;
    line.endWidth = 0.1f;
    line.color = kBeam;
    auto material = std::make_shared<Material>("RoadsideBeam", Color(1, 1, 1), Shading::Line);
    material->texture = "RoadsideBeam";
    line.material = material;
    line.setEnabled(false);
    auto& glow = sparks(beam, Color::hex(0xFFD0A0), 0.14f, {0.2f, 0.6f}, 40);
    glow.shape = EmitShape::Sphere;
    glow.radius = 0.08f;

    Object& hit = w.create("BeamHit", &model);
    auto& burst = sparks(hit, kBeam, 0.2f, {1.5f, 3.5f}, 90);
    burst.shape = EmitShape::Cone;
    burst.coneAngle = 60;

    auto& laser = beam.add<LaserBeam>();
    laser.HitEffect = hit;
    laser.HitOffset = 0.05f;
    laser.MaxLength = 12;
    laser.MainTextureLength = 0.12f;
    laser.NoiseTextureLength = 0.12f;
}

}  // namespace game::gameplay::roadside
