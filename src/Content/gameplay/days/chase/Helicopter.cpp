// The police helicopter of day 2: a rounded white cabin with a navy band, a tapering tail with its fin, skids, and
// the two rotors, which turn on their own.
#include "Content/gameplay/days/chase/Chase.h"
#include "Engine/audio/AudioSource.h"
#include "Engine/audio/AudioSystem.h"
#include "Engine/graphics/MeshBuilder.h"
#include "Engine/graphics/Renderers.h"
#include "Engine/scene/World.h"

namespace game::gameplay::chase {

using namespace eng;

namespace {

constexpr Color kHull = Color::hex(0xF4F6FA);
constexpr Color kBand = Color::hex(0x1F3C88);
constexpr Color kGlass = Color::hex(0x1C2A44);
constexpr Color kMetal = Color::hex(0x59606B);

// Turns its object about its own up (or side) axis at a steady rate.
struct Spin : Component {
    // Must be of unit length, as `glm::angleAxis` expects.
    Vec3 axis{0, 1, 0};
    // 900 degrees a second is two and a half turns.
    float degreesPerSecond = 900;
    float angle_ = 0;
    void update() override {
        // Wrapped so that the float keeps its precision however long it runs: 355 plus a 15 degree
        // step gives 370, stored as 10.
        angle_ = std::fmod(angle_ + degreesPerSecond * time().delta, 360.0f);
        // Replaces the object's whole local rotation each frame, so a fixed tilt has to sit on a
        // parent.
        transform().setLocalRotation(glm::angleAxis(glm::radians(angle_), axis));
    }
};

// The nose points along +z and the origin lies at ground level, between the skids.
MeshPtr hullMesh() {
    MeshBuilder b("HeliHull");
    b.sphere(1.25f, 16, 10, kHull, place({0, 1.7f, 0.4f}, {0, 0, 0}, {1, 0.9f, 1.5f}));
    b.sphere(1.0f, 14, 8, kGlass, place({0, 1.95f, 1.35f}, {0, 0, 0}, {0.95f, 0.7f, 0.75f}));
    b.box({2.3f, 0.32f, 2.6f}, kBand, place({0, 1.45f, 0.2f}), 0.12f);
    // The tail boom narrows to the fin.
    b.cylinder(0.42f, 0.16f, 4.6f, 10, kHull, place({0, 2.0f, -3.1f}, {90, 0, 0}));
    b.box({0.12f, 1.3f, 0.8f}, kBand, place({0, 2.5f, -5.3f}, {-18, 0, 0}), 0.05f);
    b.box({1.5f, 0.1f, 0.5f}, kBand, place({0, 2.05f, -5.0f}), 0.04f);
    // Skids on two struts each.
    for (float x : {-0.95f, 0.95f}) {
        b.cylinder(0.07f, 0.07f, 3.2f, 8, kMetal, place({x, 0.12f, 0.3f}, {90, 0, 0}));
        // The sign of x mirrors the lean, about 11 degrees, so the struts on both sides tip
        // inwards towards the cabin.
        for (float z : {-0.5f, 1.1f}) b.box({0.08f, 0.75f, 0.08f}, kMetal, place({x * 0.85f, 0.5f, z}, {0, 0, x * 12}));
    }
    // The mast ends at 3.15 m, just inside the hub of the rotor placed at 3.2 m.
    b.cylinder(0.22f, 0.22f, 0.5f, 10, kMetal, place({0, 2.9f, 0.3f}));
    return b.build();
}

// Two crossed bars make four blades. `length` is from tip to tip, and the mesh is centred on its
// origin so that it turns in place.
MeshPtr bladesMesh(float length, float width) {
    MeshBuilder b("HeliBlades");
    b.box({length, 0.05f, width}, kMetal, Mat4(1), 0.02f);
    b.box({width, 0.05f, length}, kMetal, Mat4(1), 0.02f);
    b.cylinder(0.2f, 0.2f, 0.15f, 10, kBand);
    return b.build();
}

}  // namespace

Object& helicopter(World& w, Object& parent) {
    static const MaterialPtr paint = std::make_shared<Material>("Helicopter", Color(1, 1, 1));
    Object& root = w.create("Helicopter", &parent);
    Object& body = w.create("Body", &root);
    body.add<MeshRenderer>(hullMesh(), paint);

    Object& rotor = w.create("Rotor", &root);
    rotor.transform().setLocalPosition({0, 3.2f, 0.3f});
    Object& blades = w.create("Blades", &rotor);
    blades.add<MeshRenderer>(bladesMesh(9.5f, 0.32f), paint).castShadows = false;
    blades.add<Spin>();

    Object& tail = w.create("TailRotor", &root);
    tail.transform().setLocalPosition({0.2f, 2.5f, -5.4f});
    Object& tailBlades = w.create("Blades", &tail);
    // Lays the rotor's upright axis on its side. The tilt is on this object and the turning on its
    // child, because `Spin` would overwrite a tilt on its own object.
    tailBlades.transform().setLocalEulerAngles({0, 0, 90});
    Object& spinner = w.create("Spinner", &tailBlades);
    spinner.add<MeshRenderer>(bladesMesh(1.4f, 0.12f), paint).castShadows = false;
    auto& s = spinner.add<Spin>();
    s.degreesPerSecond = 1500;

    auto& chop = root.add<AudioSource>();
    chop.clip = w.system<AudioSystem>().library.get("HeliRotor");
    chop.loop = true;
    // Looping and starting by itself, the sound needs no call from the scene that uses the
    // helicopter.
    chop.playOnAwake = true;
    chop.volume = 0.5f;
    chop.spatialBlend = 1;
    chop.minDistance = 15;
    chop.maxDistance = 140;
    return root;
}

}  // namespace game::gameplay::chase
