// The player's reach at the checkpost: coming up to a car's inspection point shows the inspection buttons, and
// stepping away hides them. It sits on the player's object and switches itself off at start; a day at the checkpost
// switches it on, though its trigger hooks answer whether it is on or not, and only the checkpost carries the tag.
// Scene data: `GM`.
#pragma once

#include "Engine/scene/Component.h"
#include "Engine/scene/Ref.h"

class GameManager;

class InspectCollider : public eng::Component {
public:
    eng::Ref<GameManager> GM;

    void start() override;
    void onTriggerEnter(eng::Collider& other) override;
    void onTriggerExit(eng::Collider& other) override;
};
