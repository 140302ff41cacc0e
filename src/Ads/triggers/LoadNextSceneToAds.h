// Listens, while enabled, for the ad manager's start-up event, and reports a missing scene name when it comes. It
// loads no scene itself.
// Scene data: `nextSceneName`.
#pragma once

#include <string>

#include "Ads/EventSystem/AdEvents.h"
#include "Engine/scene/Component.h"

class LoadNextSceneToAds : public eng::Component {
public:
    std::string nextSceneName;

    void onEnable() override;
    void onDisable() override;
    void LoadNextScene(const AdManagerInitializedEvent& event);
};
