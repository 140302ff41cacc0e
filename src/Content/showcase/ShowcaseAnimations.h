// The states that the power showcase plays: the avatar's throws, stares and rest, the demo character's idle and its
// doubles' shock and pleading, the burnt skeleton, and the stage camera's moves.
#pragma once

#include "Engine/animation/AnimatorController.h"

namespace eng {
class Object;
}

namespace game::showcase {

// Every state of a person, with the stage's own added.
eng::ControllerPtr stageStates();
// The camera rig: "Idle", "cammovex" and "camermoveCage", keyed on the rig's "Cam" child.
eng::ControllerPtr cameraStates();
// Puts the rig's "Cam" at rest: where the first frame sees it, before any clip has played.
void restCamera(eng::Object& cam);

}  // namespace game::showcase
