// Shows the listed enemies only while they stand within `detectionRadius` of this object, and hides them otherwise.
// Scene data: `enemies`, and `detectionRadius` when not 20.
#pragma once

#include "Engine/scene/Component.h"
#include "Engine/scene/Object.h"
#include "Engine/scene/Ref.h"

class Monsters_detector : public eng::Component {
public:
    float detectionRadius = 20;  // metres
    eng::RefList<eng::Object> enemies;

    void update() override;
};
