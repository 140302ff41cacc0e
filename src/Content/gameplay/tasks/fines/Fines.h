// The fine task in the parts that build it: the street where the three cars stand, the forms and panels of the
// reports, and the cut scenes (the questioning of each driver, the task's start and end). buildFineTask
// (tasks/FineTask.cpp) runs them in this order and hands each what the last made.
#pragma once

#include <array>
#include <string_view>

#include "Engine/core/Math.h"
#include "Engine/scene/Ref.h"

namespace eng {
class Object;
class World;
}  // namespace eng

namespace game::gameplay {
struct Rig;
}

namespace game::gameplay::fines {

using eng::Vec3;

// The street of shops east of the middle, along x: the cars stand at the northern kerb, noses to +x.
inline constexpr float kKerbZ = 123.5f;  // the northern kerb's face
inline constexpr float kCarZ = kKerbZ - 1.15f;
inline constexpr float kPavementY = 0.2f;
inline constexpr float kWalkZ = kKerbZ + 1.9f;  // where the drivers stand, clear of the street trees
inline constexpr Vec3 kStart{126, kPavementY, kWalkZ};

// The three cars, car number - 1, as the controller numbers them: the tag of each one's zone, the plain name on
// screen, where it stands along the kerb, the driver's look, and what is wrong with it (found by looking and asking).
struct ParkedCar {
    std::string_view tag;
    std::string_view name;
    float x;
    int driver;  // the walkers' variant
};
inline constexpr std::array<ParkedCar, 3> kCars{{
    {"ETron", "Electric", 142, 4},
    {"Range", "Off-roader", 158, 1},
    {"Turismo", "Sport", 174, 5},
}};
inline Vec3 carAt(int car) { return {kCars[size_t(car)].x, 0, kCarZ}; }
// The driver stands on the pavement by his door.
inline Vec3 driverAt(int car) { return {kCars[size_t(car)].x + 0.6f, kPavementY, kWalkZ}; }

struct FineStreet {
    eng::Ref<eng::Object> data;                   // the task's objects on the street, on while the task plays
    std::array<eng::Ref<eng::Object>, 3> parked;  // each car with its driver and zone
    eng::Ref<eng::Object> start;                  // where the player begins on foot
};

// Car 0..2's model, nose along +z, under `parent`: the street's and the cut scenes' copies alike.
eng::Object& carModel(eng::World& w, int car, eng::Object& parent);
// Car 0..2's driver standing by his door, and the sign the first car stands under: the street's and the cut scenes'
// copies alike.
eng::Object& driver(eng::World& w, int car, eng::Object& parent);
void noParkingSign(eng::World& w, eng::Object& parent);
// The cars, the sign, the drivers, the zones, the guide arrows and the map marks; sets their controller fields.
FineStreet buildFineStreet(Rig& rig);
// The fine buttons, the report forms, the result panels, the complaint count, the warning call's after-panel.
void buildFineForms(Rig& rig, const FineStreet& street);
// The questioning cut scene of each car, and the task's start and end cut scenes.
void buildFineCuts(Rig& rig);

}  // namespace game::gameplay::fines
