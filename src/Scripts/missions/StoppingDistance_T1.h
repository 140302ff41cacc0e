// The escort's stop: when the escorted car drives into this zone it is halted where it stands and the escort is won.
// It acts once, however often the car's colliders come and go.
// Scene data: every reference; this component sits on a trigger at the end of the escorted car's route.
#pragma once

#include "Engine/scene/Component.h"
#include "Engine/scene/Ref.h"

namespace eng {
class CarAIDriver;
class Rigidbody;
}  // namespace eng

class GameManager;

class StoppingDistance_T1 : public eng::Component {
public:
    eng::Ref<GameManager> GM;
    eng::Ref<eng::CarAIDriver> AIScript;
    bool canTrigger = true;
    eng::Ref<eng::Rigidbody> RB;

    void onTriggerEnter(eng::Collider& other) override;
};
