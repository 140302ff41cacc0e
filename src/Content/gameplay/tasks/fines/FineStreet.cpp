// The street of the fine task: three cars at the kerb, each with its driver beside it and a zone round it where the
// fine button shows. One stands by a no-parking sign over yellow kerb lines; all three carry their number plates.
// Glowing chevrons lead from the start point along the pavement, and each car has its mark on the map.
#include <memory>
#include <string>

#include "Content/animations/PeopleAnimations.h"
#include "Content/gameplay/Rig.h"
#include "Content/gameplay/tasks/fines/Fines.h"
#include "Content/models/People.h"
#include "Content/models/VehicleParts.h"
#include "Content/models/Vehicles.h"
#include "Engine/animation/Animator.h"
#include "Engine/graphics/MeshBuilder.h"
#include "Engine/graphics/Renderers.h"
#include "Engine/physics/Collider.h"
#include "Engine/scene/World.h"
#include "Kits/minimap/MinimapMarker.h"
#include "Scripts/missions/GameManager.h"
#include "Scripts/missions/Task4_Trigger.h"

namespace game::gameplay::fines {

using namespace eng;

namespace {

// The private cars' outlines: the same shapes as the fleet's, in their owners' paint and without a livery.
// clang-format off
const vehicles::Look kLooks[3] = {
    {vehicles::Build::Car, 4.8f, 1.95f, 0.34f, 0.95f, 1.03f, 1.58f, 0.45f, -1.35f, 1.4f, -1.95f, 0.9f, 0.2f,
     Color::hex(0x8FD9C4), Color::hex(0x1BA6C9), vehicles::kLightStrip | vehicles::kSideStripe},
    {vehicles::Build::Car, 4.6f, 1.98f, 0.52f, 1.18f, 1.28f, 1.96f, 0.85f, -1.95f, 1.2f, -2.05f, 0.94f, 0.08f,
     Color::hex(0xA33B3B), Color::hex(0x2E333D),
     vehicles::kBullBar | vehicles::kRoofRack | vehicles::kSpareWheel | vehicles::kChunkyTyres},
    {vehicles::Build::Car, 4.5f, 2.0f, 0.24f, 0.7f, 0.8f, 1.18f, 0.05f, -1.0f, 1.0f, -1.8f, 0.84f, 0.16f,
     Color::hex(0xF29E4C), Color::hex(0x1A1D24), vehicles::kWing | vehicles::kSideStripe},
};
// clang-format on
constexpr int kHandlingOf[3] = {5, 8, 9};  // the fleet's vehicle each shape comes from, for its wheels

constexpr Color kChevron = Color::hex(0xF5C542);

MaterialPtr material(const char* name, Shading s, Color c = Color(1, 1, 1)) {
    return std::make_shared<Material>(name, c, s);
}

}  // namespace

// Its origin on the ground under its middle, as every vehicle is built.
Object& carModel(World& w, int car, Object& parent) {
    static const MaterialPtr paint = material("FineCarPaint", Shading::Lit);
    static const MaterialPtr lamps = material("FineCarLamps", Shading::Unlit);
    const vehicles::Look& look = kLooks[car];
    const CarHandling& h = vehicles::policeHandling(kHandlingOf[car]);
    Object& root = w.create(std::string(kCars[size_t(car)].name), &parent);
    Object& body = w.create("Body", &root);
    body.add<MeshRenderer>(vehicles::bodyMesh(look, h), paint);
    w.create("Lamps", &root).add<MeshRenderer>(vehicles::lampMesh(look), lamps).castShadows = false;
    const MeshPtr wheel =
        vehicles::wheelMesh(h.wheelRadius, 0.26f * h.wheelRadius / 0.36f, (look.extras & vehicles::kChunkyTyres) != 0);
    const char* names[4] = {"Wheel_FL", "Wheel_FR", "Wheel_RL", "Wheel_RR"};
    for (int i = 0; i < 4; ++i) {
        Object& o = w.create(names[i], &root);
        o.transform().setLocalPosition(
            {(i % 2 ? 1.0f : -1.0f) * h.track / 2, h.wheelRadius, i < 2 ? h.frontAxle : h.rearAxle});
        o.add<MeshRenderer>(wheel, paint);
    }
    return root;
}

// The no-parking sign: a grey pole with a blue disc in a red ring, struck through, and the kerb painted yellow
// along the whole length of the car it stands by.
void noParkingSign(World& w, Object& parent) {
    const float x = kCars[0].x - 2.6f;
    static const MaterialPtr flat = material("FineSign", Shading::Lit);
    MeshBuilder b("NoParkingSign");
    const Vec3 foot{x, kPavementY, kKerbZ + 0.45f};
    b.cylinder(0.05f, 0.05f, 2.5f, 8, Color::hex(0x9AA3AE), place(foot + Vec3(0, 1.25f, 0)));
    const Vec3 disc = foot + Vec3(0, 2.75f, 0);
    // The sign faces the street and the pavement both: the disc turned across the kerb.
    b.cylinder(0.36f, 0.36f, 0.03f, 20, Color::hex(0xE5484D), place(disc, {90, 0, 0}));
    b.cylinder(0.28f, 0.28f, 0.05f, 20, Color::hex(0x2F6BEA), place(disc, {90, 0, 0}));
    b.box({0.06f, 0.62f, 0.07f}, Color::hex(0xE5484D), place(disc, {0, 0, 45}));
    b.box({0.06f, 0.62f, 0.07f}, Color::hex(0xE5484D), place(disc, {0, 0, -45}));
    // A plate under the disc that says it in words.
    b.box({0.62f, 0.24f, 0.04f}, Color::hex(0xF4F6FA), place(disc + Vec3(0, -0.56f, 0)), 0.02f);
    b.box({0.5f, 0.05f, 0.05f}, Color::hex(0xE5484D), place(disc + Vec3(0, -0.56f, 0)));
    for (float dx : {-3.0f, -1.5f, 0.0f, 1.5f, 3.0f})
        b.box({1.1f, 0.02f, 0.12f}, Color::hex(0xF5C542), place({x + 2.2f + dx, 0.012f, kKerbZ - 0.25f}));
    w.create("NoParkingSign", &parent).add<MeshRenderer>(b.build(), flat);
}

namespace {

// A chevron on the pavement pointing along +x.
MeshPtr chevronMesh() {
    MeshBuilder b("FineChevron");
    b.box({0.9f, 0.03f, 0.22f}, kChevron, place({0, 0.02f, 0.3f}, {0, -35, 0}));
    b.box({0.9f, 0.03f, 0.22f}, kChevron, place({0, 0.02f, -0.3f}, {0, 35, 0}));
    return b.build();
}

}  // namespace

Object& driver(World& w, int car, Object& parent) {
    Object& p = people::walker(w, kCars[size_t(car)].driver);
    p.setParent(&parent, false);
    p.name = std::string(kCars[size_t(car)].name) + "Driver";
    // Facing the pavement he stands on, as if waiting for the officer.
    p.transform().setPositionAndRotation(driverAt(car), fromEuler({0, -90, 0}));
    return p;
}

FineStreet buildFineStreet(Rig& rig) {
    World& w = rig.w;
    GameManager& gm = *rig.GM;
    FineStreet street;
    Object& data = w.create("Task4Street");
    data.setActive(false);
    street.data = &data;

    for (int car = 0; car < 3; ++car) {
        Object& parked = w.create(std::string(kCars[size_t(car)].name) + "Parked", &data);
        Object& model = carModel(w, car, parked);
        model.transform().setPositionAndRotation(carAt(car), fromEuler({0, 90, 0}));
        driver(w, car, parked);
        // Round car and driver, so that walking up to either shows the fine button.
        Object& zone = w.create(std::string(kCars[size_t(car)].tag) + "Zone", &parked);
        zone.tag = std::string(kCars[size_t(car)].tag);
        zone.transform().setPosition(carAt(car) + Vec3(0, 0, 1.4f));
        zone.add<BoxCollider>(Vec3(7.5f, 2.5f, 6.5f), Vec3(0, 1.25f, 0)).setTrigger(true);
        auto& mark = model.add<MinimapMarker>();
        mark.icon = "local_parking";
        mark.color = kChevron;
        street.parked[size_t(car)] = &parked;
        gm.Designated_ChallanModels.push_back(&parked);
    }
    noParkingSign(w, data);

    // The arrows lead from the start past the three cars.
    const MeshPtr chevron = chevronMesh();
    static const MaterialPtr glow = [] {
        auto m = std::make_shared<Material>("FineChevronGlow", Color(1, 1, 1), Shading::Unlit);
        m->emission = kChevron;
        return m;
    }();
    Object& arrows = w.create("T4_Arrows", &data);
    for (float x = kStart.x + 3; x < kCars[2].x; x += 4) {
        Object& a = w.create("T4_Arrow", &arrows);
        a.transform().setPosition({x, kPavementY, kWalkZ + 1.2f});
        a.add<MeshRenderer>(chevron, glow).castShadows = false;
        gm.T4_Arrows.push_back(&a);
    }

    Object& start = w.create("FineTaskStart", &data);
    start.transform().setPositionAndRotation(kStart, fromEuler({0, 90, 0}));
    street.start = &start;
    return street;
}

}  // namespace game::gameplay::fines
