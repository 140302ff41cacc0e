// On the player's body: a civilian it touches complains, as when the civilian's own volume feels the player.
// Scene data: nothing; it sits on a collider of the player.
#pragma once

#include "Engine/scene/Component.h"

class Civillians_InteractorPlayer : public eng::Component {
public:
    void onTriggerEnter(eng::Collider& other) override;
};
