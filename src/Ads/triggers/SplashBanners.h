// The splash screen's ads, while the remote ShowAdsOnSplash is "True": network A's app-open pair at 10 s, and the two
// rectangles at 11 s while ads are allowed. Leaving the screen hides the rectangles.
// Scene data: put it on the splash screen; it has nothing to set.
#pragma once

#include "Engine/scene/Component.h"

class SplashBanners : public eng::Component {
public:
    void onEnable() override;
    void onDisable() override;
    void showAppOpen();
    void call();
};
