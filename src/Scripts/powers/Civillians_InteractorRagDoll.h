// On the player's fist collider: a civilian it touches complains. It acts only while its own object carries the
// fist's tag and layer, so the same collider does nothing when the scene reuses it for something else.
// Scene data: nothing; it sits on the fist's collider.
#pragma once

#include "Engine/scene/Component.h"

class Civillians_InteractorRagDoll : public eng::Component {
public:
    void onTriggerEnter(eng::Collider& other) override;
};
