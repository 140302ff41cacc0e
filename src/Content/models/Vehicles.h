// The vehicles of the city: the nine police vehicles the player drives, each with its own outline and handling, and
// the civilian cars of the traffic. Each function builds one, nose along +z, its origin on the ground under its middle.
//
// What other code finds on a vehicle, by name: "Body"; the wheel models "Wheel_FL", "Wheel_FR", "Wheel_RL",
// "Wheel_RR"; on a police vehicle the glowing halves of the light bar "RedLight" and "BlueLight" (shown both; the
// lights blink them), and "HeadLight", the point light of the head lamps, off until night.
#pragma once

#include <array>
#include <string_view>

#include "Engine/core/Math.h"
#include "Engine/scene/Object.h"
#include "Kits/car/CarHandling.h"

namespace eng {
class World;
}

namespace game::vehicles {

// The police vehicles by number: the tag of each one's parking place and the plain name shown on screen.
struct PoliceVehicle {
    int number;
    std::string_view tag;
    std::string_view name;
};
inline constexpr std::array<PoliceVehicle, 9> kPolice{{
    {1, "Police_Car", "Cruiser"},
    {2, "Police_Sheriff", "Sheriff"},
    {3, "Police_Truck", "Truck"},
    {4, "Police_Turismo", "Coupe"},
    {5, "Police_Etron", "Electric"},
    {6, "Police_BMW", "Sedan"},
    {7, "Police_ATV", "Quad"},
    {8, "Police_Range", "Off-roader"},
    {9, "Police_Sport", "Sport"},
}};

// How police vehicle `number` (1..9) drives; any other number reads the cruiser's.
const eng::CarHandling& policeHandling(int number);

// A drivable police vehicle: body, colliders on the "RCC" layer, the car physics with its engine sound, turning
// wheels, light bar and head lamps. A number outside 1..9 builds nothing and returns null.
eng::Object* police(eng::World& w, int number, eng::Vec3 at, float yawDegrees, eng::Object* parent = nullptr);

// The same vehicle to look at only, for a parking place or a showroom: no body, no physics, no sound.
eng::Object* policeModel(eng::World& w, int number, eng::Vec3 at, float yawDegrees, eng::Object* parent = nullptr);

enum class Civilian { Sedan, Hatchback, Van, Taxi, Bus, Truck };
inline constexpr int kCivilianKinds = 6;
// Paints a civilian car may wear; `paint` picks one, wrapping round. Taxis and buses keep their own colours.
inline constexpr int kCivilianPaints = 6;

// A civilian car's model: body and wheels, nothing that moves it.
eng::Object& civilianModel(eng::World& w, Civilian kind, int paint, eng::Vec3 at, float yawDegrees,
                           eng::Object* parent = nullptr);
// The handling a civilian car of that kind has when it is given the car physics.
const eng::CarHandling& civilianHandling(Civilian kind);

// Switches a vehicle's head-lamp light on or off (night and day).
void setHeadLights(eng::Object& vehicle, bool on);

}  // namespace game::vehicles
