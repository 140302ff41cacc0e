// Brings a traffic group on 2 s after its object is shown.
// Scene data: `Traffic`.
#pragma once

#include "Engine/scene/Component.h"
#include "Engine/scene/Object.h"
#include "Engine/scene/Ref.h"

class TrafficTrigger : public eng::Component {
public:
    eng::RefList<eng::Object> Traffic;

    void onEnable() override;
    void TrigegrTraffic();
};
