// Tasks 3 and 6: the run against the clock and the speed camera.
#include "Content/gameplay/Rig.h"
#include "Content/gameplay/tasks/clock/Clock.h"
#include "Engine/scene/World.h"

namespace game::gameplay {

void buildClockAndCameraTasks(Rig& rig) {
    eng::World::BuildScope scope(rig.w);
    eng::Object& root = rig.w.create("ClockAndCameraTasks");
    clock::buildRunAgainstClock(rig, root);
    clock::buildSpeedCameraTask(rig, root);
}

}  // namespace game::gameplay
