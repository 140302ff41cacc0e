// The states of the kidnapper's stand-off: the hostage held still, the kidnapper's pistol at her, his fall when he
// is shot, and the officer's rifle, aimed and fired. These figures play nothing else, so they have a small state
// machine of their own.
#pragma once

#include "Engine/animation/AnimatorController.h"

namespace game::anim {

// "Idle", "Stand", "Pistol", "FallBack", "Rifle" and "GunPlay".
eng::ControllerPtr standoffStates();

}  // namespace game::anim
