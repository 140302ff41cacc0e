// The ground circle that marks a spot goes out once the player steps into it.
// Scene data: `Circle`; this component sits on a trigger.
#pragma once

#include "Engine/scene/Component.h"
#include "Engine/scene/Object.h"
#include "Engine/scene/Ref.h"

class PlayerTrigg : public eng::Component {
public:
    eng::Ref<eng::Object> Circle;

    void onTriggerEnter(eng::Collider& other) override;
};
