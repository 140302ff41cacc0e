// A panel that leaves room for network A's medium rectangle: it shows while the panel does and ads are allowed.
// Scene data: put it on the panel; it has nothing to set.
#pragma once

#include "Engine/scene/Component.h"

class BigBanner : public eng::Component {
public:
    void onEnable() override;
    void onDisable() override;
};
