// The cut scene that opens a run's first free roam: the city at night, the station and its garage, the sheriff's
// briefing, a glimpse of the villains on the streets and the officer setting out. Everything it stages lives under
// its container, so switching the container off clears the stage at once.
#pragma once

#include "Content/city/City.h"

namespace eng {
class Object;
class World;
}  // namespace eng

namespace game::gameplay {

inline constexpr float kIntroSeconds = 67;

// Builds the intro under a new inactive object named "StartCutContainer" and returns it. Switching it on plays
// the cut scene from its start; it lasts kIntroSeconds. The container carries the Timeline, whose caption the
// game's caption label shows.
eng::Object& buildIntro(eng::World& w, const game::city::CityHandles& city);

}  // namespace game::gameplay
