// The daily-reward screen's medium rectangle. It asks only whether ads were removed, not the remote AdVanish: the
// unit's own tests decide the rest.
// Scene data: put it on the daily-reward panel; it has nothing to set.
#pragma once

#include "Engine/scene/Component.h"

class DailyRewardBanner : public eng::Component {
public:
    void onEnable() override;
    void onDisable() override;
};
