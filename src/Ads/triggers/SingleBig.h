// A panel with room for network A's medium rectangle, like BigBanner, that also notes whether the top banner has a
// view. Scene data: put it on the panel; it has nothing to set.
#pragma once

#include "Engine/scene/Component.h"

class SingleBig : public eng::Component {
public:
    void onEnable() override;
    void onDisable() override;
};
