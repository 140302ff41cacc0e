/*
 * Requests a rewarded video with a delegate that holds the button by Ref, so a reward arriving
 * after the button is gone does nothing.
 */
#include "Ads/Managers/RewardedButton.h"

#include "Ads/Managers/HybridAdManager.h"
#include "Engine/core/Log.h"

void RewardedButton::OnButtonPress() {
    HybridAdManager::Instance(world()).ShowRewarded([self = eng::Ref<RewardedButton>(this)] {
        if (RewardedButton* button = self.get()) button->GiveReward();
    });
}

void RewardedButton::GiveReward() { eng::log::info("Reward Given."); }
