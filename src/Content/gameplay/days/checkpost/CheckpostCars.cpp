// The cars of the checkpost line: a toy car whose four doors and trunk swing on hinges, with what it carries inside
// and its passenger at the wheel, and the two sets of cars that stand at the post on days 1 and 4.
#include <map>
#include <string>

#include "Content/animations/PeopleAnimations.h"
#include "Content/city/City.h"
#include "Content/gameplay/days/checkpost/Checkpost.h"
#include "Content/models/People.h"
#include "Content/models/VehicleParts.h"
#include "Content/models/VehicleShapes.h"
#include "Engine/animation/Animator.h"
#include "Engine/graphics/MeshBuilder.h"
#include "Engine/graphics/Renderers.h"
#include "Engine/physics/Collider.h"
#include "Engine/scene/World.h"
#include "Kits/traffic/TrafficAgents.h"
#include "Scripts/missions/GameManager.h"

namespace game::gameplay::checkpost {

using namespace eng;
namespace vp = vehicles;

namespace {

constexpr Color hex(unsigned c) { return Color::hex(c); }

// The hinges, in the car's space: a door hangs back from its front edge, the trunk lid from its top front edge.
struct Hinge {
    // Both the name of the child object lineCar creates and the name the poses address, so one
    // table keeps the two in step.
    const char* joint;
    Vec3 at;
    Vec3 open;  // Euler degrees
};
// The signs are mirrored because a door reaches back from its hinge: a positive turn carries the
// rear edge of a left door towards -x, outwards, and a right door needs the opposite. Front doors
// are 0.98 long and end at z -0.03, just short of the rear hinges at -0.05.
constexpr Hinge kDoors[] = {
    {"DoorFL", {-0.93f, 0, 0.95f}, {0, 68, 0}},
    {"DoorFR", {0.93f, 0, 0.95f}, {0, -68, 0}},
    {"DoorRL", {-0.93f, 0, -0.05f}, {0, 68, 0}},
    {"DoorRR", {0.93f, 0, -0.05f}, {0, -68, 0}},
};
constexpr Hinge kTrunk{"Trunk", {0, 1.12f, -1.14f}, {78, 0, 0}};
constexpr float kSwing = 0.7f;

// The door and trunk states of every car, under the names each car's turn plays.
struct StateNames {
    const char *doorsOpen, *doorsClose, *trunkOpen, *trunkClose;
};
// Only the names differ between rows; the movements are the same. They are looked up as text, so
// the uneven capitals must be kept.
constexpr StateNames kStateNames[] = {
    {"DoorsOpen", "DoorsClose", "TrunkOpen", "TrunkClose"},
    {"Car2Doorsopen", "Car2Doorsclose", "Car2trunkOpen", "Car2Trunkclose"},
    {"Car3DoorOpen", "Car3DoorsClose", "Car3Opentrunk", "Car3Closetrunk"},
    {"Car4DoorOpen", "Car4DoorClose", "Car4TrunkOpen", "Car4TrunkClose"},
};

// `doors` and `trunk` choose which joints the pose contains, `doorsOpen` and `trunkOpen` where
// those joints stand. A part that is left out gets no key at all, so a trunk clip says nothing
// about the doors.
Pose hinges(bool doorsOpen, bool trunkOpen, bool doors, bool trunk) {
    Pose p;
    if (doors)
        for (const Hinge& h : kDoors) p.set(h.joint, h.at, doorsOpen ? h.open : Vec3(0));
    if (trunk) p.set(kTrunk.joint, kTrunk.at, trunkOpen ? kTrunk.open : Vec3(0));
    return p;
}

// The clip starts in the opposite position and reaches its goal after kSwing seconds: opening the
// trunk goes from 0 to 78 degrees in 0.7 s. `opening` is passed for both parts, which does no harm
// as `doors` keeps only one of them in the pose.
ClipPtr swing(const std::string& name, bool doors, bool opening) {
    auto c = std::make_shared<AnimationClip>(name, false);
    c->key(0, hinges(!opening, !opening, doors, !doors));
    c->key(kSwing, hinges(opening, opening, doors, !doors));
    return c;
}

// One controller serves every car and holds all sixteen swings, so any car can play any row of the
// table. "Idle", with everything shut, is added first because a figure starts in its first state.
ControllerPtr carStates() {
    static const ControllerPtr states = [] {
        auto c = std::make_shared<AnimatorController>();
        auto idle = std::make_shared<AnimationClip>("Idle", true);
        idle->key(0, hinges(false, false, true, true));
        idle->key(1, hinges(false, false, true, true));
        c->addState("Idle", idle);
        for (const StateNames& n : kStateNames) {
            c->addState(n.doorsOpen, swing(n.doorsOpen, true, true));
            c->addState(n.doorsClose, swing(n.doorsClose, true, false));
            c->addState(n.trunkOpen, swing(n.trunkOpen, false, true));
            c->addState(n.trunkClose, swing(n.trunkClose, false, false));
        }
        return c;
    }();
    return states;
}

// The parts that do not move. The door openings and the top of the trunk are left free for the
// hinged parts, and the mesh is white so that the paint material decides the colour.
MeshPtr bodyShell() {
    static const MeshPtr mesh = [] {
        const Color c(1, 1, 1, 1);
        MeshBuilder b("CheckpostCarShell");
        b.box({1.84f, 0.5f, 1.25f}, c, place({0, 0.62f, 1.575f}), 0.1f);   // the bonnet
        b.box({1.84f, 0.14f, 2.1f}, c, place({0, 0.44f, -0.1f}));          // the cabin's floor
        b.box({1.84f, 0.25f, 1.06f}, c, place({0, 0.5f, -1.67f}), 0.04f);  // the trunk's floor
        b.box({1.84f, 0.47f, 0.1f}, c, place({0, 0.6f, -2.15f}), 0.04f);
        for (float x : {-0.88f, 0.88f}) b.box({0.08f, 0.47f, 1.06f}, c, place({x, 0.6f, -1.67f}));
        for (float x : {-0.86f, 0.86f})
            for (float z : {0.92f, -0.05f, -1.1f}) b.box({0.09f, 0.62f, 0.1f}, c, place({x, 1.3f, z}));
        b.box({1.8f, 0.1f, 2.16f}, c, place({0, 1.64f, -0.09f}), 0.05f);  // the roof
        return b.build();
    }();
    return mesh;
}

// One mesh is kept per slot. A new slot yields an empty pointer, and since `mesh` is a reference
// into the map, the assignment at the end fills the cache as well as the result.
MeshPtr trim(int slot) {
    static std::map<int, MeshPtr> made;
    MeshPtr& mesh = made[slot];
    if (mesh) return mesh;
    MeshBuilder b("CheckpostCarTrim");
    for (float z : {2.24f, -2.24f}) b.box({1.9f, 0.2f, 0.16f}, vp::kDark, place({0, 0.44f, z}), 0.05f);
    b.box({0.5f, 0.13f, 0.02f}, vp::kPlate, place({0, 0.5f, 2.33f}));
    b.box({0.5f, 0.13f, 0.02f}, vp::kPlate, place({0, 0.5f, -2.33f}));
    b.box({1.0f, 0.16f, 0.04f}, vp::kBlack, place({0, 0.7f, 2.2f}));
    // Odd slots get grey seats, even slots brown ones.
    const Color seat = slot % 2 ? hex(0x3A3F4A) : hex(0x6B4F3A);
    for (float x : {-0.42f, 0.42f}) {
        b.box({0.55f, 0.12f, 0.5f}, seat, place({x, 0.56f, 0.35f}), 0.04f);
        b.box({0.55f, 0.6f, 0.12f}, seat, place({x, 0.92f, 0.06f}, {-8, 0, 0}), 0.04f);
    }
    b.box({1.55f, 0.12f, 0.5f}, seat, place({0, 0.56f, -0.66f}), 0.04f);
    b.box({1.55f, 0.6f, 0.12f}, seat, place({0, 0.92f, -0.93f}, {-8, 0, 0}), 0.04f);
    b.box({1.7f, 0.24f, 0.32f}, vp::kBlack, place({0, 0.96f, 0.86f}), 0.04f);
    // Shares x 0.42 with the seat on that side, where passenger() puts the figure.
    b.cylinder(0.17f, 0.17f, 0.04f, 10, vp::kDark, place({0.42f, 1.06f, 0.66f}, {60, 0, 0}));
    b.box({1.74f, 0.02f, 0.02f}, vp::kDark, place({0, 1.0f, 0.95f}));
    return mesh = b.build();
}

MeshPtr lamps() {
    static const MeshPtr mesh = [] {
        MeshBuilder b("CheckpostCarLamps");
        for (float x : {-0.66f, 0.66f}) {
            b.box({0.34f, 0.12f, 0.04f}, hex(0xFFF4D6), place({x, 0.74f, 2.2f}));
            b.box({0.3f, 0.1f, 0.04f}, hex(0xE5484D), place({x, 0.74f, -2.2f}));
        }
        return b.build();
    }();
    return mesh;
}

MeshPtr windscreen() {
    static const MeshPtr mesh = MeshBuilder("CheckpostWindscreen")
                                    .box({1.66f, 0.66f, 0.03f}, Color(1, 1, 1), place({0, 1.3f, 0.98f}, {-25, 0, 0}))
                                    .build();
    return mesh;
}

// The origin lies on the hinge: the panel runs from z 0 back to -0.98, so turning the object
// swings the door about its front edge. Centring the mesh would make it spin on the spot.
MeshPtr door(bool right) {
    static MeshPtr made[2];
    MeshPtr& mesh = made[right];
    if (!mesh) {
        MeshBuilder b("CheckpostDoor");
        b.box({0.08f, 0.62f, 0.98f}, Color(1, 1, 1), place({0, 0.68f, -0.49f}), 0.03f);
        mesh = b.build();
    }
    return mesh;
}

MeshPtr doorHandle(bool right) {
    static MeshPtr made[2];
    MeshPtr& mesh = made[right];
    if (!mesh) {
        // Half the door's thickness is 0.04, so 0.05 to the outer side leaves the handle standing
        // out from the panel.
        const float out = right ? 0.05f : -0.05f;
        MeshBuilder b("CheckpostDoorTrim");
        b.box({0.03f, 0.04f, 0.16f}, vp::kDark, place({out, 0.9f, -0.72f}));
        b.box({0.02f, 0.03f, 0.9f}, vp::kDark, place({out * 0.9f, 0.99f, -0.49f}));
        mesh = b.build();
    }
    return mesh;
}

// Drawn down and back from its top front edge, which is the hinge. At kTrunk's place it covers
// heights 0.82 to 1.12 and reaches z -2.2, closing over walls that end at 0.835.
MeshPtr trunkLid() {
    static const MeshPtr mesh = MeshBuilder("CheckpostTrunkLid")
                                    .box({1.84f, 0.3f, 1.06f}, Color(1, 1, 1), place({0, -0.15f, -0.53f}), 0.06f)
                                    .build();
    return mesh;
}

// `at` is relative to the parent, so a part added to a door, like its handle, swings with that
// door.
Object& part(World& w, Object& parent, const char* name, Vec3 at, MeshPtr mesh, MaterialPtr material) {
    Object& o = w.create(name, &parent);
    o.transform().setLocalPosition(at);
    o.add<MeshRenderer>(std::move(mesh), std::move(material));
    return o;
}

// Borrows five states from the full set for people, with their clips and speeds; a name the full
// set lacks is skipped.
ControllerPtr passengerStates() {
    static const ControllerPtr states = [] {
        const ControllerPtr all = anim::personStates();
        auto c = std::make_shared<AnimatorController>();
        // Seated first: a figure starts in the first state, and the car it sits in comes on long after it is built.
        for (const char* name : {"Sitting", "Talk", "Listen", "Wave", "Idle"})
            if (const AnimatorState* s = all->find(name)) c->addState(name, s->clip, s->speed);
        return c;
    }();
    return states;
}

Object& passenger(World& w, Object& car, const people::Look& look, const MaterialPtr& cast) {
    Object& who = people::person(w, look.name.c_str(), look, passengerStates());
    who.setParent(&car, false);
    // On the front seat by the kerb, where the officer stands: thighs on the cushion, head under the roof.
    who.transform().setLocalPosition({0.42f, 0.17f, 0.28f});
    who.transform().setLocalScale(Vec3(0.94f));
    // Every mesh of the figure is moved to the one material passed in, so a change of that
    // material's texture redresses the whole figure.
    for (MeshRenderer* r : who.getAllInChildren<MeshRenderer>(true)) r->material = cast;
    return who;
}

}  // namespace

// `paint` goes on the shell, the doors and the lid alike, so repainting it changes the whole car.
// `who` may be null and decides only the cargo here; the figure at the wheel is added by
// seatedPassenger or dressedPassenger.
Object& lineCar(World& w, Object& parent, int slot, const MaterialPtr& paint, const city::CityMaterials& mats,
                const Traveller* who) {
    Object& car = w.create("LineCar" + std::to_string(slot), &parent);
    car.add<MeshRenderer>(bodyShell(), paint);
    part(w, car, "Trim", Vec3(0), trim(slot), mats.lit);
    part(w, car, "Lamps", Vec3(0), lamps(), mats.lamps);
    part(w, car, "Windscreen", Vec3(0), windscreen(), mats.glass);
    for (const Hinge& h : kDoors) {
        const bool right = h.at.x > 0;
        Object& d = part(w, car, h.joint, h.at, door(right), paint);
        part(w, d, "Handle", Vec3(0), doorHandle(right), mats.lit);
    }
    part(w, car, kTrunk.joint, kTrunk.at, trunkLid(), paint);
    static const MeshPtr wheel = vehicles::wheelMesh(0.34f, 0.24f, false);
    const char* wheels[] = {"Wheel_FL", "Wheel_FR", "Wheel_RL", "Wheel_RR"};
    // Odd indices are on the right and the first two in front, matching the names: index 1 is
    // "Wheel_FR" at x 0.86, z 1.42. The height equals the wheel's radius, so the tyres touch the
    // ground.
    for (int i = 0; i < 4; ++i)
        part(w, car, wheels[i], {i % 2 ? 0.86f : -0.86f, 0.34f, i < 2 ? 1.42f : -1.42f}, wheel, mats.lit);
    if (who) {
        MeshBuilder inside("CheckpostCargo");
        // The heights are the tops of the shell's floors: 0.5 + 0.125 = 0.625 in the trunk and
        // 0.44 + 0.07 = 0.51 in the cabin. If a floor in bodyShell moves, these must follow, or
        // the cargo floats or sinks.
        cargo(inside, who->trunk, {0, 0.625f, -1.64f}, true);
        cargo(inside, who->cabin, {0.2f, 0.51f, -0.16f}, false);
        part(w, car, "Cargo", Vec3(0), inside.build(), mats.lit);
    }
    car.add<Animator>(carStates());
    return car;
}

Object& seatedPassenger(World& w, Object& car, int day, int slot, const CarLooks& looks) {
    // Slots count from 1, and only the first three have a shared material to index. Slot 4 falls
    // back to the ordinary material for people.
    const MaterialPtr cast = slot <= 3 ? looks.people[size_t(slot - 1)] : nullptr;
    return passenger(w, car, passengerLook(day, slot), cast ? cast : people::personMaterial());
}

// For slots 1 to 3 only, since both arrays in `looks` have three entries. Both figures sit in the
// same place and wear the same material, so only one may be on at a time; LookSwitch picks it by
// the material's texture as the car comes on. The car is returned, not a passenger.
Object& dressedPassenger(World& w, Object& car, int slot, const CarLooks& looks) {
    Object& early = seatedPassenger(w, car, 1, slot, looks);
    Object& late = seatedPassenger(w, car, 4, slot, looks);
    auto& dress = car.add<LookSwitch>();
    dress.material = looks.people[size_t(slot - 1)];
    dress.second = looks.peopleDay4[size_t(slot - 1)];
    dress.day1 = &early;
    dress.day4 = &late;
    // Until the switch first runs, the passenger of day 1 is the one shown.
    late.setActive(false);
    return car;
}

}  // namespace game::gameplay::checkpost
