/*
 * Builds low-poly scenery in code and animates two pieces of it. Shapes are merged into meshes
 * with MeshBuilder, each shape bringing its own colour, so the street and the car can share one
 * white lit material. The part function hangs each mesh under a root object, whose position and
 * turn then carry the whole piece. LightBarBlink and SlowOrbit work out their state from the clock
 * at each update, so they accumulate no error.
 */
#include "Content/scenes/Props.h"

#include <cmath>

#include "Engine/graphics/GraphicsSystem.h"
#include "Engine/graphics/MeshBuilder.h"
#include "Engine/graphics/Renderers.h"
#include "Engine/scene/World.h"

namespace game::props {

using namespace eng;

namespace {

// Made on the first call and kept for the rest of the run. Every street and cruiser shares it, so
// changing its colour would recolour them all.
MaterialPtr litMaterial() {
    static MaterialPtr m = std::make_shared<Material>("Lit", Color(1, 1, 1));
    return m;
}

MaterialPtr glowMaterial(const char* name, Color c) {
    auto m = std::make_shared<Material>(name, c, Shading::Unlit);
    m->emission = c;
    return m;
}

constexpr Color kWalls[] = {Color::hex(0xF2B880), Color::hex(0x9AD1D4), Color::hex(0xE08E8E),
                            Color::hex(0xC6B9F0), Color::hex(0xF4E3A1), Color::hex(0xA8D8A0)};

}  // namespace

// Replaces the world's sky and fog settings, so the last call wins. Day keeps the material's
// default sun and ambient colours; the fog takes the horizon's colour, so that distant houses fade
// into the sky.
void sky(World& w, SkyTime when) {
    auto& g = w.system<GraphicsSystem>();
    auto m = std::make_shared<Material>("Sky", Color::hex(when == SkyTime::Day ? 0x4A90E2 : 0x2A3B7A), Shading::Sky);
    m->horizon = Color::hex(when == SkyTime::Day ? 0xCFE6F7 : 0xF3A86B);
    m->ground = Color::hex(0x8FA38A);
    if (when == SkyTime::Dusk) {
        m->sunColor = Color::hex(0xFFC58A);
        m->ambient = Color::hex(0x59607A);
    }
    g.renderSettings.skybox = m;
    g.renderSettings.fogColor = m->horizon;
    g.renderSettings.fogStart = 50;
    g.renderSettings.fogEnd = 190;
}

MeshPtr building(float w, float h, float d, Color wall, Color window) {
    MeshBuilder b("Building");
    b.box({w, h, d}, wall, place({0, h / 2, 0}), 0.15f);
    // Window bands run along the front and back, one every 3 units. A height of 6 gets one band at
    // y 2, since 5 is not below 5; a height of 9.5 gets bands at 2, 5 and 8. The small offset from
    // the wall keeps the glass from sharing its plane.
    for (float y = 2; y < h - 1; y += 3)
        for (float side : {-1.0f, 1.0f}) b.box({w * 0.8f, 1.2f, 0.05f}, window, place({0, y, side * (d / 2 + 0.02f)}));
    b.box({w * 0.9f, 0.5f, d * 0.9f}, Color(wall.r * 0.8f, wall.g * 0.8f, wall.b * 0.8f), place({0, h + 0.25f, 0}));
    return b.build();
}

// A top radius of 0 turns a cylinder into a cone. The pieces overlap in height (trunk 0 to 1.6,
// cones 1.4 to 4.6 and 3.0 to 5.4), so no gap shows.
MeshPtr tree() {
    MeshBuilder b("Tree");
    b.cylinder(0.2f, 0.15f, 1.6f, 6, Color::hex(0x7A5230), place({0, 0.8f, 0}));
    b.cylinder(1.3f, 0, 3.2f, 7, Color::hex(0x2E9E55), place({0, 3.0f, 0}));
    b.cylinder(1.0f, 0, 2.4f, 7, Color::hex(0x3DB866), place({0, 4.2f, 0}));
    return b.build();
}

Object& part(World& w, Object& parent, std::string name, Vec3 at, MeshPtr mesh, MaterialPtr mat) {
    Object& o = w.create(std::move(name), &parent);
    o.transform().setLocalPosition(at);
    // A null mesh gives a bare object without a renderer, so callers that go on to use the
    // MeshRenderer must pass a mesh.
    if (mesh) o.add<MeshRenderer>(std::move(mesh), std::move(mat));
    return o;
}

Object& street(World& w, float length) {
    auto lit = litMaterial();
    Object& root = w.create("Street");
    auto ground = MeshBuilder("Ground").plane({length + 120, 160}, Color::hex(0x7DC37A), Mat4(1), 4).build();
    part(w, root, "Ground", {0, 0, 0}, ground, lit).get<MeshRenderer>()->isStatic = true;

    MeshBuilder road("Road");
    // The flat layers are stacked by height so that they do not flicker: road top 0.04, lane marks
    // 0.055, crossing 0.06. They do overlap: at length 120 a lane mark lies at x -9, right under
    // the crossing.
    road.box({length, 0.04f, 9}, Color::hex(0x4A4F5A), place({0, 0.02f, 0}));
    for (float x = -length / 2 + 2; x < length / 2; x += 7)
        road.box({3, 0.05f, 0.25f}, Color::hex(0xF2F2F2), place({x, 0.03f, 0}));
    for (float side : {-1.0f, 1.0f}) {
        road.box({length, 0.18f, 3.2f}, Color::hex(0xC9CED6), place({0, 0.09f, side * 6.1f}), 0.04f);
        road.box({length, 0.2f, 0.25f}, Color::hex(0x9AA3AF), place({0, 0.1f, side * 4.6f}));
    }
    // A crossing in front of the car.
    for (float z = -3.5f; z <= 3.5f; z += 1.4f) road.box({3.2f, 0.05f, 0.7f}, Color(1, 1, 1), place({-9, 0.035f, z}));
    part(w, root, "Road", {0, 0, 0}, road.build(), lit).get<MeshRenderer>()->isStatic = true;

    int i = 0;
    for (float side : {-1.0f, 1.0f})
        for (float x = -length / 2 + 6; x < length / 2 - 4; x += 11, ++i) {
            // A fixed pattern in place of random numbers, so the street is the same at each build:
            // heights run 6, 13, 20, 9.5, 16.5 and repeat.
            float h = 6 + float((i * 7) % 5) * 3.5f;
            float d = 8 + float(i % 3);
            // Adding half the depth keeps each front wall at 8.5 from the centre line, however
            // deep the house is.
            auto& b = part(w, root, "House" + std::to_string(i), {x, 0, side * (8.5f + d / 2)},
                           building(9, h, d, kWalls[i % 6], Color::hex(0x2B4160)), lit);
            b.get<MeshRenderer>()->isStatic = true;
        }
    auto treeMesh = tree();
    auto lampMesh = MeshBuilder("Lamp")
                        .cylinder(0.08f, 0.08f, 4, 6, Color::hex(0x2E3440), place({0, 2, 0}))
                        .box({0.9f, 0.12f, 0.2f}, Color::hex(0x2E3440), place({0.4f, 4, 0}))
                        .box({0.4f, 0.1f, 0.3f}, Color::hex(0xFFE9A8), place({0.75f, 3.92f, 0}))
                        .build();
    for (float x = -length / 2 + 3; x < length / 2; x += 9) {
        for (float side : {-1.0f, 1.0f}) {
            part(w, root, "Tree", {x, 0.18f, side * 6.6f}, treeMesh, lit);
            auto& lamp = part(w, root, "Lamp", {x + 4.5f, 0.18f, side * 5.0f}, lampMesh, lit);
            // The lamp's arm is modelled along +x; this turn points it at the road from either
            // side.
            lamp.transform().setEulerAngles({0, side > 0 ? 90.0f : -90.0f, 0});
        }
    }
    return root;
}

Object& cruiser(World& w, std::string name, Vec3 at, float yawDegrees) {
    auto lit = litMaterial();
    Object& car = w.create(std::move(name));
    car.transform().setPosition(at);
    car.transform().setEulerAngles({0, yawDegrees, 0});
    const Color white = Color::hex(0xF4F6FA), navy = Color::hex(0x1F3C88), glass = Color::hex(0x1C2A44),
                black = Color::hex(0x1A1D24), chrome = Color::hex(0xB8C2CC);
    MeshBuilder body("CruiserBody");
    body.box({1.9f, 0.55f, 4.5f}, white, place({0, 0.62f, 0}), 0.12f);
    // Slightly wider than the 1.9 body, so the navy shows 0.01 outside each flank instead of
    // sharing its plane.
    body.box({1.92f, 0.32f, 2.1f}, navy, place({0, 0.62f, -0.1f}), 0.06f);  // the doors
    body.box({1.7f, 0.5f, 2.2f}, white, place({0, 1.15f, -0.35f}), 0.12f);  // the cabin
    body.wedge({1.68f, 0.46f, 0.7f}, glass, place({0, 1.13f, 0.98f}, {0, 180, 0}));
    body.wedge({1.68f, 0.42f, 0.5f}, glass, place({0, 1.12f, -1.7f}));
    for (float side : {-1.0f, 1.0f}) body.box({0.04f, 0.36f, 1.8f}, glass, place({side * 0.86f, 1.18f, -0.35f}));
    body.box({1.7f, 0.18f, 0.14f}, chrome, place({0, 0.5f, 2.27f}), 0.04f);
    body.box({1.7f, 0.18f, 0.14f}, chrome, place({0, 0.5f, -2.27f}), 0.04f);
    for (float side : {-1.0f, 1.0f}) {
        body.box({0.4f, 0.14f, 0.06f}, Color::hex(0xFFF3C4), place({side * 0.6f, 0.72f, 2.26f}));
        body.box({0.4f, 0.14f, 0.06f}, Color::hex(0xE5484D), place({side * 0.6f, 0.72f, -2.26f}));
    }
    body.box({1.1f, 0.1f, 0.36f}, black, place({0, 1.45f, -0.35f}));  // the bar's foot
    part(w, car, "Body", {0, 0, 0}, body.build(), lit);

    // Turned 90 degrees about z so that the axle lies across the car; the 0.36 radius equals the
    // mounting height, which rests the wheels on the ground.
    auto wheel = MeshBuilder("Wheel")
                     .cylinder(0.36f, 0.36f, 0.26f, 12, black, place({0, 0, 0}, {0, 0, 90}))
                     .cylinder(0.2f, 0.2f, 0.28f, 8, chrome, place({0, 0, 0}, {0, 0, 90}))
                     .build();
    for (float x : {-0.84f, 0.84f})
        for (float z : {-1.45f, 1.45f}) part(w, car, "Wheel", {x, 0.36f, z}, wheel, lit);

    // The bulb meshes are white, and the glow materials supply the colour. They are separate
    // objects so that each can be switched off alone.
    auto bulb = [](Color c) { return MeshBuilder().box({0.5f, 0.16f, 0.3f}, c, Mat4(1), 0.04f).build(); };
    Object& red = part(w, car, "BarRed", {-0.27f, 1.58f, -0.35f}, bulb(Color(1, 1, 1)),
                       glowMaterial("BarRed", Color::hex(0xFF3B3B)));
    Object& blue = part(w, car, "BarBlue", {0.27f, 1.58f, -0.35f}, bulb(Color(1, 1, 1)),
                        glowMaterial("BarBlue", Color::hex(0x3B7BFF)));
    auto& blink = car.add<LightBarBlink>();
    blink.red = &red;
    blink.blue = &blue;
    return car;
}

void LightBarBlink::update() {
    // The period is the time for one colour, so a full cycle is twice that: with 0.45, second 1.0
    // leaves 0.1 and shows red, second 1.5 leaves 0.6 and shows blue.
    bool first = std::fmod(time().real, double(period) * 2) < period;
    if (red) red->setActive(first);
    if (blue) blue->setActive(!first);
}

void SlowOrbit::lateUpdate() {
    // The sine swings the angle by up to swing degrees to each side of yaw; at the default speed
    // of 0.12 one full sway takes about 52 seconds.
    float a = glm::radians(yaw + swing * std::sin(float(time().real) * speed));
    Vec3 at = focus + Vec3(std::sin(a) * distance, 0, std::cos(a) * distance);
    // The height is absolute and replaces the focus's y rather than adding to it.
    at.y = height;
    transform().setPosition(at);
    transform().lookAt(focus);
}

}  // namespace game::props
