// The nitro button's cooldown: a press plays the button's boost animation for 5 s, then the button rests, greyed
// out behind `Disabler`, for 20 s more before it can be pressed again.
// Scene data: an animator with the states "Boost" and "Idle", and a button, on the same object.
#pragma once

#include "Engine/scene/Component.h"
#include "Engine/scene/Object.h"
#include "Engine/scene/Ref.h"

class NOSController : public eng::Component {
public:
    eng::Ref<eng::Object> Disabler;  // shown while the button cools down

    void NOS();
    void LateBoost();
    void AfterX();
};
