// Task 4: the three parked cars, their questioning and their fine reports.
#include "Content/gameplay/Rig.h"

namespace game::gameplay {

void buildFineTask(Rig& rig) { (void)rig; }

}  // namespace game::gameplay
