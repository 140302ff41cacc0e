// The garage door opens when the player walks up to it.
// Scene data: `GaragaeDoor`, the door's state machine, which has a state "Garage"; this component sits on a trigger.
#pragma once

#include "Engine/animation/Animator.h"
#include "Engine/scene/Component.h"
#include "Engine/scene/Ref.h"

class Dooropener : public eng::Component {
public:
    eng::Ref<eng::Animator> GaragaeDoor;

    void onTriggerEnter(eng::Collider& other) override;
};
