// A loading screen's ads: for six seconds network A's two rectangles take the top banner's place, then the banner
// comes back, and at 7.5 s the LoadingScreen place asks for an interstitial. A screen that goes before the six seconds
// are up brings the banner back at once. Nothing happens while ads are not allowed.
// Scene data: put it on the loading screen; it has nothing to set.
#pragma once

#include "Engine/scene/Component.h"

class LoadingAD : public eng::Component {
public:
    // The banner came back during this showing of the screen.
    bool offBigBannerCalled = false;

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void OffBigBanner();
    void ShowInterstatial();
};
