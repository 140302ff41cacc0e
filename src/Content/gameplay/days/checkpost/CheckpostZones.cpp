// Where a checkpost day begins and what leads the player to the post: day 1's scanner waiting by the kerb with its
// glow, the arrows to the post once it is picked up, and each day's zone by the booth that brings the first car, all
// marked in the world and on the map.
#include "Content/city/City.h"
#include "Content/gameplay/days/checkpost/Checkpost.h"
#include "Engine/audio/AudioSource.h"
#include "Engine/audio/AudioSystem.h"
#include "Engine/graphics/MeshBuilder.h"
#include "Engine/graphics/ParticleSystem.h"
#include "Engine/graphics/Renderers.h"
#include "Engine/physics/Collider.h"
#include "Engine/scene/World.h"
#include "Kits/character/ThirdPersonController.h"
#include "Kits/minimap/MinimapMarker.h"
#include "Scripts/missions/Day1_Checker.h"
#include "Scripts/missions/Day1_Starter.h"
#include "Scripts/missions/GameManager.h"

namespace game::gameplay::checkpost {

using namespace eng;

namespace {

constexpr Color kGold = Color::hex(0xF5C542), kCyan = Color::hex(0x7FE3FF);

MaterialPtr glow(const char* name, Color c) {
    auto m = std::make_shared<Material>(name, c, Shading::Unlit);
    m->transparent = c.a < 1;
    m->doubleSided = true;
    return m;
}

// A ring on the ground and a pale column over it: where to walk, seen from down the street.
void beacon(World& w, Object& at, Color c) {
    static const MaterialPtr ring = glow("CheckpostRing", Color(1, 1, 1, 0.9f));
    static const MaterialPtr column = glow("CheckpostColumn", Color(1, 1, 1, 0.16f));
    MeshBuilder r("CheckpostRing");
    for (int i = 0; i < 16; ++i) {
        const float a = float(i) * 22.5f;
        r.box({0.55f, 0.03f, 0.16f}, c,
              place(Vec3(0, 0.03f, 0) + fromEuler({0, a, 0}) * Vec3(0, 0, 1.25f), {0, a + 90, 0}));
    }
    Object& o = w.create("Ring", &at);
    o.transform().setLocalPosition(Vec3(0));
    o.add<MeshRenderer>(r.build(), ring).castShadows = false;
    Object& col = w.create("Column", &at);
    col.add<MeshRenderer>(MeshBuilder("CheckpostColumn").cylinder(0.45f, 0.3f, 9, 12, c, place({0, 4.5f, 0})).build(),
                          column)
        .castShadows = false;
    auto& mark = at.add<MinimapMarker>();
    mark.icon = "local_police";
    mark.color = c;
}

Object& zone(World& w, Object& parent, const char* name, Vec3 at, Vec3 size) {
    Object& o = w.create(name, &parent);
    o.transform().setPosition(at);
    o.add<BoxCollider>(size, Vec3(0, size.y / 2, 0)).setTrigger(true);
    return o;
}

AudioSource& effect(World& w, Object& parent, const char* name, const char* clip, float volume = 0.8f) {
    Object& o = w.create(name, &parent);
    auto& s = o.add<AudioSource>();
    s.clip = w.system<AudioSystem>().library.get(clip);
    s.volume = volume;
    return s;
}

// The scanner: a yellow handset with a dark screen, on a little stand.
MeshPtr scannerMesh() {
    MeshBuilder b("CheckpostScanner");
    b.cylinder(0.22f, 0.26f, 0.8f, 8, Color::hex(0x8C96A3), place({0, 0.4f, 0}));
    b.box({0.7f, 0.06f, 0.5f}, Color::hex(0x2E3440), place({0, 0.83f, 0}), 0.02f);
    b.box({0.22f, 0.08f, 0.36f}, Color::hex(0xF2C94C), place({0, 0.9f, 0}, {0, 20, 0}), 0.03f);
    b.box({0.15f, 0.02f, 0.14f}, Color::hex(0x1A1D24), place({0.02f, 0.95f, 0.05f}, {0, 20, 0}));
    b.box({0.05f, 0.05f, 0.16f}, Color::hex(0x2E3440), place({-0.05f, 0.9f, -0.22f}, {0, 20, 0}));
    return b.build();
}

}  // namespace

void buildCheckpostZones(Rig& rig, Object& root) {
    World& w = rig.w;
    GameManager& gm = *rig.GM;
    const Spots at = spotsOf(*rig.city);
    const auto& mats = rig.city->materials;

    for (auto field : {&GameManager::LevelPos, &GameManager::L4Pos}) {
        Object& start = w.create(field == &GameManager::LevelPos ? "LevelPos" : "L4Pos", &root);
        start.transform().setPositionAndRotation(at.start, fromEuler({0, 0, 0}));
        gm.*field = &start;
    }

    Object& sounds = w.create("CheckpostSounds", &root);
    gm.EffectSound = &effect(w, sounds, "EffectSound", "CheckpostScanner");
    gm.Scanner = w.system<AudioSystem>().library.get("CheckpostScanner");
    gm.Inspection = w.system<AudioSystem>().library.get("CheckpostAccepted");
    gm.BookSound = &effect(w, sounds, "BookSound", "CheckpostTick", 0.7f);
    gm.Tick = w.system<AudioSystem>().library.get("CheckpostTick");

    // Day 1: the scanner by the kerb, then the zone by the booth.
    Object& day1 = w.create("Day1_init", &root);
    day1.setActive(false);
    gm.Day1_init = &day1;
    day1.add<CameraBehind>().camera = rig.controller->followCamera;
    const Vec3 pickup = at.officer + Vec3(1.6f, 0, -9);
    const Vec3 post = at.officer + Vec3(1.0f, 0, -1.2f);

    Object& checker = zone(w, day1, "Day1_Checker", post, {3.6f, 2.4f, 3.6f});
    beacon(w, checker, kCyan);
    auto& c1 = checker.add<Day1_Checker>();
    c1.GM = rig.GM;
    c1.TjisObject = &checker;
    checker.setActive(false);

    Object& arrows = w.create("LateArrows", &day1);
    MeshBuilder chevrons("CheckpostArrows");
    for (int i = 0; i < 4; ++i) {
        const Vec3 p = pickup + (post - pickup) * (float(i) + 1) / 5.0f + Vec3(0, 0.04f, 0);
        for (float side : {-1.f, 1.f})
            chevrons.box({0.12f, 0.02f, 0.7f}, kGold, place(p + Vec3(side * 0.22f, 0, 0), {0, side * 35, 0}));
    }
    arrows.add<MeshRenderer>(chevrons.build(), glow("CheckpostArrow", Color(1, 1, 1, 1))).castShadows = false;
    arrows.setActive(false);

    Object& grab = zone(w, day1, "Day1_Starter", pickup, {3.6f, 2.4f, 3.6f});
    Object& device = w.create("Scanner", &grab);
    device.transform().setLocalPosition(Vec3(0));
    device.add<MeshRenderer>(scannerMesh(), mats.lit);
    // The zone hides itself at the pick-up, so its glow and its sound stand beside it rather than under it.
    Object& sparkle = w.create("ParticleSys", &day1);
    sparkle.transform().setPosition(grab.transform().position() + Vec3(0, 1.0f, 0));
    auto& sparks = sparkle.add<ParticleSystem>();
    sparks.emissionRate = 14;
    sparks.lifetime = {0.8f, 1.4f};
    sparks.startSpeed = {0.3f, 0.8f};
    sparks.startSize = 0.12f;
    sparks.startColor = kGold;
    sparks.endColor = kGold.withAlpha(0);
    sparks.shape = EmitShape::Sphere;
    sparks.radius = 0.3f;
    sparks.gravity = {0, 0.4f, 0};
    sparks.material = std::make_shared<Material>("CheckpostSparks", Color(1, 1, 1, 1), Shading::Particle);
    beacon(w, sparkle, kGold);
    sparkle.find("Ring")->transform().setLocalPosition({0, -1.0f, 0});
    sparkle.find("Column")->transform().setLocalPosition({0, -1.0f, 0});
    auto& starter = grab.add<Day1_Starter>();
    starter.Scanner = &grab;
    starter.ParticleSys = &sparkle;
    starter.Checker = &checker;
    starter.LateArrows = &arrows;
    starter.Grab = &effect(w, day1, "Grab", "CheckpostGrab");
    starter.Grab->transform().setPosition(grab.transform().position());
    starter.Gm = rig.GM;

    // Day 4: the zone by the booth waits from the start.
    Object& day4 = w.create("Day4_init", &root);
    day4.setActive(false);
    gm.Day4_init = &day4;
    day4.add<CameraBehind>().camera = rig.controller->followCamera;
    Object& checker4 = zone(w, day4, "Day4_Checker", post, {3.6f, 2.4f, 3.6f});
    beacon(w, checker4, kCyan);
    auto& c4 = checker4.add<Day4_Checker>();
    c4.GM = rig.GM;
    c4.Checker = &checker4;
}

}  // namespace game::gameplay::checkpost
