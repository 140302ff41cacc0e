// Loses the day when something the scene marks as a failure touches this object: a line of dialogue shows for 3 s,
// then the day is lost and the car goes. Each touch counts on its own, so two touches lose the day twice.
// Scene data: `RCC`, `DAig` (the dialogue), `GM`; it sits on a trigger.
#pragma once

#include "Engine/scene/Component.h"
#include "Engine/scene/Object.h"
#include "Engine/scene/Ref.h"

class GameManager;

class TRuckTrigg : public eng::Component {
public:
    eng::Ref<eng::Object> RCC;
    eng::Ref<eng::Object> DAig;
    eng::Ref<GameManager> GM;

    void onTriggerEnter(eng::Collider& other) override;
    void LateResponse();
};
