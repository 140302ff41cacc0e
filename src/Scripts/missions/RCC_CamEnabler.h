// Keeps the driving camera's object active exactly while this component is switched on.
// Scene data: `RCC_Cam`.
#pragma once

#include "Engine/scene/Component.h"
#include "Engine/scene/Object.h"
#include "Engine/scene/Ref.h"

class RCC_CamEnabler : public eng::Component {
public:
    eng::Ref<eng::Object> RCC_Cam;

    void onEnable() override;
    void onDisable() override;
};
