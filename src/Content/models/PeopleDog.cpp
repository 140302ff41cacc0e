// The police dog on its own four-legged figure, the bicycle a cyclist rides, and what people hold in their hands.
#include <cstdint>
#include <map>

#include "Content/animations/PeopleAnimations.h"
#include "Content/models/People.h"
#include "Content/models/PeopleFigure.h"
#include "Engine/animation/Animator.h"
#include "Engine/graphics/MeshBuilder.h"
#include "Engine/graphics/Renderers.h"
#include "Engine/scene/World.h"

namespace game::people {

using namespace eng;

namespace {

// kSaddle is the dark coat colour of the dog's back, ears, paws and tail, and it also colours the
// sword's grip. The point where a cyclist sits is rig::kSaddle, so the prefix decides whether a
// colour or a position is meant.
constexpr Color kTan = Color::hex(0xC98E4E), kSaddle = Color::hex(0x2A2320), kVest = Color::hex(0x1F4E9C),
                kNose = Color::hex(0x121212), kTyre = Color::hex(0x1C1D22), kSteel = Color::hex(0xB8C2CC),
                kSeat = Color::hex(0x2A2A2E), kGold = Color::hex(0xF2C14E);

// Creates a named child at a position local to its parent and draws it with the material all
// people share. A null mesh gives a bare joint without a renderer.
Object& piece(World& w, Object& parent, const char* name, Vec3 at, const MeshPtr& mesh) {
    Object& o = w.create(name, &parent);
    o.transform().setLocalPosition(at);
    if (mesh) o.add<MeshRenderer>(mesh, personMaterial());
    return o;
}

// The saddle and vest boxes are slightly wider than the 0.28 body (0.285 and 0.3), so their sides
// stand proud of it instead of lying in the same plane. The gold plates are turned 90 degrees to
// face sideways: centred at 0.151 and 0.01 thick, they reach 0.156, just outside the vest's 0.15.
MeshPtr dogBody() {
    static const MeshPtr m = MeshBuilder("DogBody")
                                 .box({0.28f, 0.26f, 0.72f}, kTan, place({0, 0, 0}), 0.07f)
                                 .box({0.285f, 0.1f, 0.5f}, kSaddle, place({0, 0.1f, -0.04f}), 0.04f)
                                 .box({0.3f, 0.2f, 0.34f}, kVest, place({0, 0.01f, 0.1f}), 0.04f)
                                 .box({0.12f, 0.06f, 0.01f}, kGold, place({0.151f, 0.03f, 0.1f}, {0, 90, 0}))
                                 .box({0.12f, 0.06f, 0.01f}, kGold, place({-0.151f, 0.03f, 0.1f}, {0, 90, 0}))
                                 .box({0.16f, 0.2f, 0.16f}, kTan, place({0, 0.08f, 0.34f}, {-25, 0, 0}), 0.04f)
                                 .build();
    return m;
}

// Modelled round the neck joint at the origin, so the head turns from there. The nose overlaps the
// muzzle: the muzzle ends at z = 0.27 and the nose runs from 0.26 to 0.29.
MeshPtr dogHead() {
    static const MeshPtr m = [] {
        MeshBuilder b("DogHead");
        b.box({0.2f, 0.18f, 0.2f}, kTan, place({0, 0.06f, 0.04f}), 0.05f);
        b.box({0.12f, 0.1f, 0.16f}, kTan, place({0, 0.02f, 0.19f}), 0.03f);
        b.box({0.13f, 0.04f, 0.12f}, kSaddle, place({0, 0.11f, 0.1f}));
        b.box({0.05f, 0.04f, 0.03f}, kNose, place({0, 0.05f, 0.275f}), 0.01f);
        for (float x : {-1.0f, 1.0f}) {
            b.box({0.03f, 0.03f, 0.02f}, kNose, place({x * 0.055f, 0.1f, 0.14f}));
            b.wedge({0.06f, 0.12f, 0.04f}, kSaddle, place({x * 0.065f, 0.2f, 0.0f}, {-90, 0, 0}));
        }
        return b.build();
    }();
    return m;
}

MeshPtr dogLeg() {
    static const MeshPtr m =
        MeshBuilder("DogLeg")
            .box({0.08f, rig::kDogLeg - 0.05f, 0.09f}, kTan, place({0, -rig::kDogLeg / 2 + 0.02f, 0}), 0.025f)
            .box({0.09f, 0.05f, 0.12f}, kSaddle, place({0, -rig::kDogLeg + 0.025f, 0.02f}), 0.02f)
            .build();
    return m;
}

// Raised by half its 0.3 length, so the thick end sits on the joint and the tail wags from its
// root.
MeshPtr dogTail() {
    static const MeshPtr m =
        MeshBuilder("DogTail").cylinder(0.035f, 0.02f, 0.3f, 6, kSaddle, place({0, 0.15f, 0})).build();
    return m;
}

// The 90 degree roll lays each cylinder's axis along x, the axle. The smaller discs are also the
// wider ones (0.04, 0.045, 0.05), so each shows as a ring on both sides instead of being buried in
// the one before.
MeshPtr wheel() {
    static const MeshPtr m = [] {
        MeshBuilder b("BicycleWheel");
        b.cylinder(0.34f, 0.34f, 0.04f, 16, kTyre, place({0, 0, 0}, {0, 0, 90}));
        b.cylinder(0.3f, 0.3f, 0.045f, 16, kSteel, place({0, 0, 0}, {0, 0, 90}));
        b.cylinder(0.27f, 0.27f, 0.05f, 16, kTyre, place({0, 0, 0}, {0, 0, 90}));
        for (float a : {0.0f, 45.0f, 90.0f, 135.0f})
            b.box({0.012f, 0.56f, 0.012f}, kSteel, place({0, 0, 0}, {a, 0, 0}));
        b.cylinder(0.04f, 0.04f, 0.08f, 8, kSteel, place({0, 0, 0}, {0, 0, 90}));
        return b.build();
    }();
    return m;
}

// Centred on its axle like the wheel, so a turn about x carries both pedals round a circle of
// rig::kCrankRadius. At rest the pedal at +x is at the top and the one at -x at the bottom.
MeshPtr crank() {
    static const MeshPtr m = [] {
        MeshBuilder b("BicycleCrank");
        b.cylinder(0.07f, 0.07f, 0.03f, 10, kSteel, place({0, 0, 0}, {0, 0, 90}));
        for (float side : {-1.0f, 1.0f}) {
            float r = rig::kCrankRadius;
            // The arms point opposite ways, each with its pedal at the end.
            b.box({0.02f, r, 0.025f}, kSteel, place({side * 0.07f, side * r / 2, 0}));
            b.box({0.09f, 0.025f, 0.06f}, kSeat, place({side * 0.11f, side * r, 0}));
        }
        return b.build();
    }();
    return m;
}

// Packs red, green and blue into one map key, a byte each, for channels from 0 to 1: (1, 0.5, 0)
// gives 255, 127 and 0, or 0xFF7F00. Alpha is left out, so colours that differ only in alpha share
// a key and get the mesh made first.
uint32_t colourKey(Color c) { return uint32_t(c.r * 255) << 16 | uint32_t(c.g * 255) << 8 | uint32_t(c.b * 255); }

MeshPtr frameMesh(Color frame) {
    // One frame mesh per colour, shared by every bicycle painted so.
    static std::map<uint32_t, MeshPtr> made;
    uint32_t key = colourKey(frame);
    if (auto it = made.find(key); it != made.end()) return it->second;
    const Vec3 seat = rig::kSaddle, crankAt = rig::kCrank, front = rig::kWheelF, back = rig::kWheelB;
    // Lays a cylinder, which stands along y, between two points by pitching it about x: a
    // direction of (0, 0, 1) gives atan2(1, 0), or 90 degrees. A difference in x adds to the
    // length but not to the angle, so both ends need the same x.
    auto tube = [&](MeshBuilder& b, Vec3 a, Vec3 c, float r) {
        Vec3 d = c - a;
        float len = glm::length(d);
        float pitch = glm::degrees(std::atan2(d.z, d.y));
        b.cylinder(r, r, len, 6, frame, place((a + c) * 0.5f, {pitch, 0, 0}));
    };
    MeshBuilder b("Bicycle");
    const Vec3 head{0, 0.86f, 0.42f}, seatTop = seat + Vec3(0, -0.06f, 0);
    tube(b, crankAt, seatTop, 0.022f);                       // seat tube
    tube(b, crankAt, head + Vec3(0, -0.08f, 0), 0.024f);     // down tube
    tube(b, seatTop + Vec3(0, -0.04f, 0.02f), head, 0.02f);  // top tube
    tube(b, head + Vec3(0, 0.1f, 0), front, 0.018f);         // fork
    // Two stays on each side of the back wheel. Their inner edges lie at 0.05 - 0.014 = 0.036 from
    // the middle, clear of the wheel's disc, which reaches 0.025. Both ends move by the same x, as
    // tube needs.
    for (float x : {-0.05f, 0.05f}) {
        tube(b, crankAt + Vec3(x, 0, 0), back + Vec3(x, 0, 0), 0.014f);
        tube(b, seatTop + Vec3(x, 0, 0), back + Vec3(x, 0, 0), 0.014f);
    }
    b.box({0.13f, 0.045f, 0.24f}, kSeat, place(seat + Vec3(0, -0.02f, 0), {-4, 0, 0}), 0.02f);
    b.box({0.52f, 0.03f, 0.03f}, kSteel, place(head + Vec3(0, 0.14f, -0.02f)));
    for (float x : {-1.0f, 1.0f}) b.box({0.1f, 0.04f, 0.04f}, kSeat, place(head + Vec3(x * 0.22f, 0.14f, -0.02f)));
    // The wheel's radius is 0.34 and the guard's underside is 0.36 above the axle, which leaves 2
    // cm of clearance.
    b.box({0.16f, 0.02f, 0.3f}, frame, place(back + Vec3(0, 0.37f, 0)));  // the rear guard
    return made.emplace(key, b.build()).first->second;
}

// Finds the forearm by its path from the person's root, so the names must match those dress gives
// the joints. The offset puts the item's origin in the fist, whose box is centred at y = -0.265,
// so item meshes are modelled with the grip at the origin. If the path is not found, the item
// hangs on the person object itself.
Object& held(World& w, Object& person, const char* name, const MeshPtr& mesh, bool left = false) {
    Object* hand = person.find(left ? "Model/Hips/Torso/ArmL/ForearmL" : "Model/Hips/Torso/ArmR/ForearmR");
    Object& item = piece(w, hand ? *hand : person, name, {0, -0.27f, 0.02f}, mesh);
    return item;
}

}  // namespace

Object& pistol(World& w, Object& person) {
    static const MeshPtr m = MeshBuilder("Pistol")
                                 .box({0.045f, 0.11f, 0.05f}, kNose, place({0, -0.02f, 0}, {-10, 0, 0}), 0.01f)
                                 .box({0.05f, 0.055f, 0.2f}, Color::hex(0x2A2D34), place({0, 0.03f, 0.07f}), 0.012f)
                                 .box({0.02f, 0.02f, 0.03f}, kSteel, place({0, 0.035f, 0.18f}))
                                 .build();
    // The barrel points along the forearm's forward: down the line of an arm held out to aim.
    Object& gun = held(w, person, "Pistol", m);
    // The forearm hangs along -y while the barrel is modelled along +z; a quarter turn about x
    // carries +z to -y.
    gun.transform().setLocalEulerAngles({90, 0, 0});
    return gun;
}

// Runs from z = -0.08 to 0.52, so a short end shows behind the fist. Without a turn of its own it
// stands at right angles to the forearm.
Object& nightStick(World& w, Object& person) {
    static const MeshPtr m =
        MeshBuilder("NightStick")
            .cylinder(0.024f, 0.028f, 0.6f, 8, Color::hex(0x1A1C22), place({0, 0, 0.22f}, {90, 0, 0}))
            .cylinder(0.032f, 0.032f, 0.03f, 8, kSteel, place({0, 0, -0.02f}, {90, 0, 0}))
            .build();
    return held(w, person, "NightStick", m);
}

// The parts follow one another along z: grip to 0.10, guard from 0.09 to 0.13, blade from 0.13 to
// 0.99, then the tip. Lengthening the blade means moving the tip too.
Object& sword(World& w, Object& person) {
    static const MeshPtr m = MeshBuilder("Sword")
                                 .box({0.05f, 0.016f, 0.86f}, kSteel, place({0, 0, 0.56f}), 0.006f)
                                 .wedge({0.05f, 0.016f, 0.1f}, kSteel, place({0, 0, 1.04f}))
                                 .box({0.22f, 0.04f, 0.04f}, kGold, place({0, 0, 0.11f}), 0.01f)
                                 .cylinder(0.022f, 0.022f, 0.16f, 8, kSaddle, place({0, 0, 0.02f}, {90, 0, 0}))
                                 .build();
    return held(w, person, "Sword", m);
}

Object& axe(World& w, Object& person) {
    static const MeshPtr m =
        MeshBuilder("Axe")
            .cylinder(0.026f, 0.03f, 0.82f, 8, Color::hex(0x6B4423), place({0, 0, 0.3f}, {90, 0, 0}))
            .box({0.05f, 0.3f, 0.2f}, kSteel, place({0, 0.12f, 0.62f}), 0.012f)
            .wedge({0.05f, 0.12f, 0.2f}, kSteel, place({0, 0.32f, 0.62f}, {0, 0, 0}))
            .build();
    return held(w, person, "Axe", m);
}

Object& shield(World& w, Object& person) {
    static const MeshPtr m = MeshBuilder("Shield")
                                 .cylinder(0.3f, 0.3f, 0.05f, 16, Color::hex(0x7A2E1F), place({0, 0, 0}, {0, 0, 90}))
                                 .cylinder(0.2f, 0.2f, 0.06f, 16, kSteel, place({0, 0, 0}, {0, 0, 90}))
                                 .sphere(0.06f, 8, 6, kGold, place({-0.04f, 0, 0}))
                                 .build();
    Object& s = held(w, person, "Shield", m, true);
    // Strapped to the outside of the forearm, facing out.
    s.transform().setLocalPosition({-0.08f, -0.14f, 0.02f});
    return s;
}

Object& staff(World& w, Object& person, Color gem) {
    // One staff mesh per stone colour.
    static std::map<uint32_t, MeshPtr> made;
    // The lookup inserts a null entry for a new colour, and the reference lets the build below
    // fill it in place.
    MeshPtr& m = made[colourKey(gem)];
    // Upright through the fist: its foot near the ground, its stone above the head while the arm hangs.
    if (!m)
        m = MeshBuilder("Staff")
                .cylinder(0.025f, 0.03f, 1.75f, 8, Color::hex(0x5A3A22), place({0, 0.33f, 0}))
                .cylinder(0.05f, 0.03f, 0.12f, 8, kGold, place({0, 1.22f, 0}))
                .sphere(0.09f, 12, 8, gem, place({0, 1.34f, 0}))
                .build();
    return held(w, person, "Staff", m);
}

// The frame is drawn by the bicycle object itself and the moving parts are its children, each with
// its mesh centred on its axle, so that turning a child spins it on the spot. Both wheels share
// one mesh.
Object& bicycle(World& w, Object& parent, Color frame) {
    Object& bike = w.create("Bicycle", &parent);
    const Vec3 front = rig::kWheelF, back = rig::kWheelB, crankAt = rig::kCrank;
    bike.add<MeshRenderer>(frameMesh(frame), personMaterial());
    piece(w, bike, "WheelF", front, wheel());
    piece(w, bike, "WheelB", back, wheel());
    piece(w, bike, "Crank", crankAt, crank());
    return bike;
}

Object& policeDog(World& w) {
    Object& root = w.create("PoliceDog");
    Object& model = w.create("Model", &root);
    Object& body = piece(w, model, "Body", rig::kDogBodyAt, dogBody());
    piece(w, body, "Head", rig::kDogHeadAt, dogHead());
    piece(w, body, "Tail", rig::kDogTailAt, dogTail());
    const char* legs[4] = {"LegFL", "LegFR", "LegBL", "LegBR"};
    // The names and rig::kDogLegAt run in the same order, so entry 0 must be the place of LegFL
    // and entry 3 that of LegBR. The legs hang on the body, as head and tail do, and follow its
    // movement.
    for (int i = 0; i < 4; ++i) piece(w, body, legs[i], rig::kDogLegAt[i], dogLeg());
    model.add<Animator>(anim::dogStates());
    return root;
}

}  // namespace game::people
