// A checkpost driver's two poses, at the wheel and seated, which the scene's animation events and cut scenes call.
// Scene data: `Driver`, with the states "DrivingX" and "Sitting".
#pragma once

#include "Engine/scene/Component.h"
#include "Engine/scene/Ref.h"

namespace eng {
class Animator;
}  // namespace eng

class Day1Controller : public eng::Component {
public:
    eng::Ref<eng::Animator> Driver;

    void Drive_Mode();
    void Sitting_Mode();
};
