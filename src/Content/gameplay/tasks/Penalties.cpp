// The penalties: the warning call, the arrest, the bribes and the jail.
#include "Content/gameplay/Rig.h"

namespace game::gameplay {

void buildPenalties(Rig& rig) { (void)rig; }

}  // namespace game::gameplay
