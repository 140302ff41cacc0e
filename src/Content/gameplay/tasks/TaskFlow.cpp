// What every side task shares: the task zones with their objective panels, the loading panels, the fade, the skip
// buttons, the abort button and the failure panel.
#include "Content/gameplay/Rig.h"

namespace game::gameplay {

void buildTaskFlow(Rig& rig) { (void)rig; }

}  // namespace game::gameplay
