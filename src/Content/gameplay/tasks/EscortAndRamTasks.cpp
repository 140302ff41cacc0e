// Tasks 1, 2 and 5: the escort, the kidnapper's car and the thieves' car.
#include "Content/gameplay/Rig.h"

namespace game::gameplay {

void buildEscortAndRamTasks(Rig& rig) { (void)rig; }

}  // namespace game::gameplay
