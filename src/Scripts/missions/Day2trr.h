// Day 2's escape point at the end of the truck's road: the truck reaching it has got away, and the day is lost.
// Scene data: `GM`; this component sits on a trigger.
#pragma once

#include "Engine/scene/Component.h"
#include "Engine/scene/Ref.h"

class GameManager;

class Day2trr : public eng::Component {
public:
    eng::Ref<GameManager> GM;

    void onTriggerEnter(eng::Collider& other) override;
};
