// The officer's powers and what they leave behind, put on MainPlayer; the power buttons call into them.
#pragma once

namespace game::gameplay {

struct Rig;

void buildPowerKit(Rig& rig);

}  // namespace game::gameplay
