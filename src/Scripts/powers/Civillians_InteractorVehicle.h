// On the player's vehicles: a civilian they touch is run over.
// Scene data: nothing; it sits on a collider of each vehicle.
#pragma once

#include "Engine/scene/Component.h"

class Civillians_InteractorVehicle : public eng::Component {
public:
    void onTriggerEnter(eng::Collider& other) override;
};
