// Test button: asks the manager for an interstitial, past the gate and the placement rule.
#pragma once

#include "Ads/Managers/AdTestButton.h"

class InterstitialButton : public AdTestButton {
public:
    void OnButtonPress() override;
};
