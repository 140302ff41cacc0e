// Swaps traffic groups whenever its object is shown: the extra traffic on, then the traffic not needed there off.
// Scene data: both lists.
#pragma once

#include "Engine/scene/Component.h"
#include "Engine/scene/Object.h"
#include "Engine/scene/Ref.h"

class TrafficController : public eng::Component {
public:
    eng::RefList<eng::Object> ExtraTraffic;
    eng::RefList<eng::Object> UneccesaryTraffic;

    void onEnable() override;
};
