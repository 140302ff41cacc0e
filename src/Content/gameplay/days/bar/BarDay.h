// Day 5 at the bar, in the parts that build it: where things stand in the room, the set and its people, the
// screens of the interview, and the opening cut scene. buildBarDay (days/BarDay.cpp) runs them in this order and
// hands each what the last made.
#pragma once

#include <array>

#include "Content/city/City.h"
#include "Engine/scene/Ref.h"

namespace eng {
class Animator;
class Object;
class World;
}  // namespace eng

namespace game::gameplay {
struct Rig;
}

namespace game::gameplay::bar {

using eng::Vec3;

// The room behind the bar's door, read off the city's handles: the floor, the inner faces of the walls, the middle
// of the counter's front and of the doorway. Everything of the day is placed from these.
struct BarPlaces {
    float floor = 0;
    float x0 = 0, x1 = 0, z0 = 0, z1 = 0;  // inner faces of the side, front and back walls
    float cx = 0, cz = 0;                  // the counter's middle, along x and z
    Vec3 doorway{0};                       // the middle of the doorway, at the outer face of the front wall
    Vec3 backDoor{0};                      // the middle of the back door, at the inner face of the back wall

    // A point on the floor, `dx` along x and `dz` along z from the counter's middle.
    Vec3 at(float dx, float dz) const { return {cx + dx, floor, cz + dz}; }
};
BarPlaces barPlaces(const city::CityHandles& city);

// The four suspects, suspect number - 1: what the interview calls them, the tag the player's reach knows them by,
// and what they are doing when first seen.
struct SuspectInfo {
    const char* name;   // on the board
    const char* asked;  // on the question button
    const char* tag;
    const char* rest;  // the state they go back to after answering
};
inline constexpr std::array<SuspectInfo, 4> kSuspects{{
    {"The man at the bar", "Ask the man at the bar", "BlackGuy", "DrinkingMan"},
    {"The bartender", "Ask the bartender", "Bartender", "Standing"},
    {"The dancer", "Ask the dancer", "DanceGirl", "Dance"},
    {"The woman at the corner table", "Ask the woman at the table", "GirlMurder", "Sit"},
}};

// What the set hands on: the day's objects and the people in them.
struct BarSet {
    eng::Ref<eng::Object> dayData;  // the dressing of the room and the suspects, on from the day's start
    eng::Ref<eng::Object> init;     // the door zone and the marker that leads to it, on once the cut scene ends
    eng::Ref<eng::Object> civils;   // the other people in the bar
    std::array<eng::Ref<eng::Object>, 4> suspects;
    eng::Ref<eng::Object> start;  // where the player begins the day, on the pavement before the door
};

// The dressing, the suspects, the patrons, the door's swing, the zones and the start point; sets their
// GameManager fields.
BarSet buildBarSet(Rig& rig, const BarPlaces& places);
// The suspects in the set, with their reach and the marks over them (under `marks`), and the patrons.
void buildBarPeople(Rig& rig, const BarPlaces& places, BarSet& set, eng::Object& marks);
// The briefing, the question buttons, the board that names the killer, the report button; sets their fields.
void buildBarScreens(Rig& rig, const BarSet& set);
// The opening cut scene, under a new inactive object that it returns.
eng::Object& buildBarCut(Rig& rig, const BarPlaces& places, const BarSet& set);

}  // namespace game::gameplay::bar
