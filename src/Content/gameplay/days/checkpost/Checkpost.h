// The checkpost of days 1 and 4, as scene data: who comes through in which car, what each one carries and what his
// passport says, and the builders of the set, the cars, the HUD and the cut scenes that buildCheckpostDays puts
// together. The answers themselves live with the game controller; this table only arranges the scene so that each
// answer can be found by looking.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "Content/gameplay/Rig.h"
#include "Content/models/PeopleFigure.h"
#include "Content/screens/Theme.h"
#include "Engine/graphics/Material.h"

namespace eng {
class FollowCamera;
class MeshBuilder;
}  // namespace eng

namespace game::gameplay::checkpost {

using eng::Color;
using eng::Vec3;

// What lies in a car, seen when its doors or its trunk open.
enum class Cargo { Luggage, Shopping, Weapons, Drugs, Explosives, Tools };

// How a passport photo is drawn: a head and shoulders made of rounded shapes.
struct Photo {
    Color skin, hair, shirt;
    people::Hair hairStyle = people::Hair::Short;
    bool beard = false, glasses = false, moustache = false;
};

struct Traveller {
    int day, car;
    const char* who;  // the passport's name
    const char* born;
    const char* validUntil;  // "today" is kToday: an earlier date is out of date
    Photo photo;             // the passport's photo; on a forged one, somebody else
    Cargo trunk;
    Cargo cabin;  // on the floor behind the front seats
};

inline constexpr const char* kToday = "14 May 2026";

// The people in the line, in order of their cars. Each day's look comes from these, and so do their passports.
extern const std::array<Traveller, 7> kTravellers;
const Traveller& traveller(int day, int car);
// The passenger as he is: what the photo of an honest passport shows.
people::Look passengerLook(int day, int car);

// The checkpost's places, read off the city.
struct Spots {
    Vec3 stop;     // where an inspected car halts, nose north
    Vec3 officer;  // where the player stands to inspect, by the kerb level with the car's middle
    Vec3 booth;    // the booth's door, where the colleague stands
    Vec3 start;    // where the player begins a checkpost day
};
Spots spotsOf(const city::CityHandles& city);

// The paint of the three cars that come on both days: one texture each per day, on the material their bodies share.
struct CarLooks {
    std::array<eng::MaterialPtr, 3> cars, people;
    std::array<std::string, 3> peopleDay4;  // the texture names that dress the passengers for day 4
    eng::MaterialPtr car4;                  // day 4's last car comes only once and keeps its paint
};
CarLooks makeLooks(eng::World& w, GameManager& gm);

// Lays out what a car carries on a floor whose middle is `at`: the trunk holds 1.6 by 0.9 m and 0.45 m of height,
// the cabin's floor a smaller pile.
void cargo(eng::MeshBuilder& b, Cargo what, Vec3 at, bool trunk);

// A car of the line: body, four doors and a trunk that open on hinges, wheels, its passenger seated at the wheel and
// what it carries. `paint` draws the body; its Animator holds every door and trunk state the checkpost plays.
// Without `who` it is empty inside: a car seen only driving.
eng::Object& lineCar(eng::World& w, eng::Object& parent, int slot, const eng::MaterialPtr& paint,
                     const city::CityMaterials& mats, const Traveller* who);
// The passenger of car `slot` on `day`, seated at the wheel of `car`.
eng::Object& seatedPassenger(eng::World& w, eng::Object& car, int day, int slot, const CarLooks& looks);
// Both days' passengers of a shared car, the one of the day shown as it comes on.
eng::Object& dressedPassenger(eng::World& w, eng::Object& car, int slot, const CarLooks& looks);

// A component that shows one of two children by the texture a material wears just now: the checkpost's shared
// objects dress for the day this way.
struct LookSwitch : eng::Component {
    eng::MaterialPtr material;
    std::string second;  // the texture name that picks `day4`
    eng::Ref<eng::Object> day1, day4;
    void onEnable() override;
};

// Swings the foot camera behind the player as its object comes on: where a checkpost day or a car's inspection puts
// him, he sees what is ahead of him.
struct CameraBehind : eng::Component {
    eng::Ref<eng::FollowCamera> camera;
    void onEnable() override;
};

// The parts, each in its own file.
void buildCheckpostHud(Rig& rig, const CarLooks& looks);
void buildCheckpostCars(Rig& rig, eng::Object& root, const CarLooks& looks);
void buildCheckpostZones(Rig& rig, eng::Object& root);
void buildCheckpostCuts(Rig& rig, eng::Object& root, const CarLooks& looks);
void buildCheckpostFilms(Rig& rig, eng::Object& root, const CarLooks& looks);

}  // namespace game::gameplay::checkpost
