// How the people in the bar move: everything a person plays, and the states of the night out that the interview
// plays on the suspects (drinking at the counter, standing behind it, dancing, talking, talking while seated).
#pragma once

#include <string_view>

#include "Engine/animation/AnimatorController.h"

namespace game::gameplay::bar {

// The bar's state machine, starting in `first` (one of its states), so that each figure is already doing its own
// thing on the first frame it is seen. Built once per starting state.
eng::ControllerPtr barStates(std::string_view first);

}  // namespace game::gameplay::bar
