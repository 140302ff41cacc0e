/*
 * Picks one rewarded route for each request and moves the reward into it, so it cannot be granted
 * through both.
 */
#include "Ads/Managers/RewardedPath.h"

#include "Ads/Managers/HybridAdManager.h"
#include "Ads/units/Admob_Rewarded.h"
#include "Engine/core/Log.h"
#include "Engine/scene/World.h"
#include "Settings/Keys.h"

void ShowRewardedVideo(eng::World& world, std::function<void()> reward) {
    HybridAdManager& manager = HybridAdManager::Instance(world);
    // Readiness is asked first because ShowRewarded, with no unit ready, drops the delegate and
    // does not turn to network A.
    if (world.settings().get(keys::ifLowEnd) == 0 && manager.IsRewardedReady()) {
        manager.ShowRewarded(std::move(reward));
        return;
    }
    if (Admob_Rewarded* admob = Admob_Rewarded::Instance->get())
        admob->ShowRewardedAd(std::move(reward));
    else
        eng::log::warn("No Admob_Rewarded to show; no rewarded video shows");
}
