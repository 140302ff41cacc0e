// The free-roam city: streets, blocks, the park, the police station with its garage and jail, the checkpost, the bar,
// the speed camera and the border, built into a world in one call. What the game drives afterwards comes back as
// handles; the street graph that traffic, walkers, routes and the map share comes back filled from the same layout.
#pragma once

#include <array>
#include <vector>

#include "Content/city/CityKit.h"
#include "Engine/scene/Ref.h"
#include "Kits/traffic/StreetGraph.h"

namespace game::city {

class NightLights;

struct CityHandles {
    eng::Ref<eng::Object> Environment;  // the ground, the water and the visible border
    eng::Ref<eng::Object> City;         // streets, blocks and landmarks
    eng::Ref<eng::Object> BorderArea;   // the invisible walls that keep the player in
    eng::Ref<eng::Object> sun;
    eng::MaterialPtr Day, night;  // sky materials
    CityMaterials materials;
    eng::StreetGraph streets;

    // The police station and its garage: nine bays side by side, noses to the street, and the sheriff's spot.
    eng::Ref<eng::Object> policeStation;
    eng::Ref<eng::Object> garage;
    eng::Ref<eng::Object> garageDoor;  // the roller door, raised
    std::array<eng::Ref<eng::Object>, 9> garageSpots;
    eng::Ref<eng::Object> sheriffSpot;
    eng::Ref<eng::Object> jail;
    eng::Ref<eng::Object> jailCell;  // where a jailed player stands

    // The checkpost on the northern avenue: the booth, the barrier's pivot (raised), the scanner arch, the stop
    // where an inspected car halts and the officer's place beside it.
    eng::Ref<eng::Object> checkpost;
    eng::Ref<eng::Object> checkpostBarrier;
    eng::Ref<eng::Object> checkpostScanner;
    eng::Ref<eng::Object> checkpostCarStop;
    eng::Ref<eng::Object> checkpostOfficer;

    // The bar: its door on a hinge (standing open), the room behind it and a spot inside by the counter.
    eng::Ref<eng::Object> bar;
    eng::Ref<eng::Object> barDoor;
    eng::Ref<eng::Object> barInterior;
    eng::Ref<eng::Object> barInside;

    // The speed camera on its pole; its child `Lens` looks down the road at the oncoming cars.
    eng::Ref<eng::Object> speedCamera;

    eng::Ref<NightLights> nightLights;
    std::vector<Vec3> lampBulbs;
};

// How far a camera in the city need see: the haze hides everything beyond, so a far clip here saves drawing it.
inline constexpr float kViewDistance = 360;

// Builds the city into `w`, sets the day sky and the haze, and fills the street graph.
CityHandles buildCity(eng::World& w);

// Day or night: the sky and its haze, the sun, the lit windows, the lamp bulbs and the lamps' lights near the camera.
void setNight(eng::World& w, const CityHandles& city, bool night);

}  // namespace game::city
