// Network A's rewarded video on its own, for a low-end device or when network B has nothing ready. The caller's
// action runs only when the network reports the reward for the ad that its own request showed.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/core/PerRun.h"
#include "Engine/scene/Component.h"
#include "Engine/scene/Ref.h"
#include "Services/AdNetworkA.h"

class Admob_Rewarded : public eng::Component {
public:
    // The live unit, set by the start hook and never cleared.
    static inline eng::PerRun<eng::Ref<Admob_Rewarded>> Instance;
    // Index into Rewarded_IDS of the next load.
    static inline eng::PerRun<int> PriorityRewarded{0};

    std::shared_ptr<services::RewardedAd> _rewardedAd;
    // Both entries become the network's test identifier.
    bool TestAds = false;
    float nextAdLoadDelay = 0.1f;
    // Two entries; the start hook writes them from the configuration.
    std::vector<std::string> Rewarded_IDS;

    void start() override;
    void onDestroy() override;
    // The set-up check: writes the two entries that the next start will use.
    void OnValidate();

    void LoadRewardedAd();
    // The action takes nothing and returns nothing. It must stand its requester being gone by the time the reward
    // comes: it holds Refs, not pointers, and still grants what is saved.
    void ShowRewardedAd(std::function<void()> onRewardEarned);
    bool IsRewardedAdReady() const;
    void RegisterEventHandlers(services::RewardedAd& ad);

private:
    void onLoaded(std::shared_ptr<services::RewardedAd> ad, const std::optional<services::AdError>& error);
};
