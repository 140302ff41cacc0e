// Tasks 3 and 6: the run against the clock and the speed camera.
#include "Content/gameplay/Rig.h"

namespace game::gameplay {

void buildClockAndCameraTasks(Rig& rig) { (void)rig; }

}  // namespace game::gameplay
