// Switches its own object off five seconds after each time it appears.
// Scene data: nothing to set.
#pragma once

#include "Engine/scene/Component.h"

class OnEnable_Depreciate : public eng::Component {
public:
    void onEnable() override;
    void OFF();
};
