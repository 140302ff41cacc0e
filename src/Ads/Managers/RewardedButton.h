// Test button: asks the manager for a rewarded video and logs when the reward comes.
#pragma once

#include "Ads/Managers/AdTestButton.h"

class RewardedButton : public AdTestButton {
public:
    void OnButtonPress() override;
    void GiveReward();
};
