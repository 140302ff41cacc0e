// Test button: shows, hides or destroys network A's banner.
#pragma once

#include "Ads/Managers/AdTestButton.h"
#include "Ads/units/AbstractAd.h"

class BannerButton : public AdTestButton {
public:
    BannerFunctionToExecute bannerFunctionToExecute = BannerFunctionToExecute::Show;

    void OnButtonPress() override;
};
