// A loading screen's ads, like LoadingAD's, except that a screen that goes early leaves the banners as they are.
// Scene data: put it on the loading screen; it has nothing to set.
#pragma once

#include "Engine/scene/Component.h"

class AdsCalling : public eng::Component {
public:
    void onEnable() override;
    void OffBigBanner();
    void ShowInterstatial();
};
