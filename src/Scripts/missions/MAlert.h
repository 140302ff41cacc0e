// A trigger that notices the player, then looks away for five seconds before it can notice him again.
// Scene data: `caninter` (true unless the scene says otherwise).
#pragma once

#include "Engine/scene/Component.h"

class MAlert : public eng::Component {
public:
    bool caninter = true;

    void onTriggerEnter(eng::Collider& other) override;
    void LateX();
};
