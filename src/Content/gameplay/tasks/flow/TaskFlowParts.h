// The pieces of the side tasks' shared flow, built by buildTaskFlow: the six task zones in the city with their map
// marks, and the screens every task goes through (objective panel, fade, loading panel, skip buttons, abort button,
// failure panel).
#pragma once

#include "Content/gameplay/Rig.h"

namespace game::gameplay::taskflow {

// The zones under `TaskOpener_Holder`, and the zone watcher on the player and on each police vehicle.
void buildTaskZones(Rig& rig);
// The screens; the objective panels are bound to TaskSelector and to the offers' re-arm.
void buildTaskScreens(Rig& rig);

}  // namespace game::gameplay::taskflow
