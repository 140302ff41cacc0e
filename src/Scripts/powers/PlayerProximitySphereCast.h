// Keeps only the civilians that matter switched on: those ahead of the player, within half the field of view of his
// forward direction, and within `detectionRadius`. Everything else is switched off until it comes back into view.
// Switched off itself (in a mission or at the wheel), it leaves each civilian as it was.
// Scene data: `Civillians`; it sits on the player's object.
#pragma once

#include "Engine/scene/Component.h"
#include "Engine/scene/Object.h"
#include "Engine/scene/Ref.h"

class PlayerProximitySphereCast : public eng::Component {
public:
    float detectionRadius = 150;
    float fieldOfView = 180;  // degrees
    eng::RefList<eng::Object> Civillians;

    void update() override;

    void DisableAllCivillians();
};
