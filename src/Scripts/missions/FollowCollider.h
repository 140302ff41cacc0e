// Moves its object straight at a target at a steady speed, landing on it rather than overshooting.
// Scene data: `target`; with none it stays where it is.
#pragma once

#include "Engine/scene/Component.h"
#include "Engine/scene/Object.h"
#include "Engine/scene/Ref.h"

class FollowCollider : public eng::Component {
public:
    eng::Ref<eng::Object> target;
    float speed = 5;  // metres a second

    void update() override;
};
