// Network B's high-priority rewarded video: shown first, it loads only while the remote switch
// High_Rewarded_MultiAdUnit is on.
#pragma once

#include "Ads/units/MaxRewardedAd.h"
#include "Engine/core/PerRun.h"
#include "Engine/scene/Ref.h"

class MaxRewardedHi : public MaxRewardedAd {
public:
    static constexpr Rules kRules{AdType::RewardedVideo,
                                  AdPriority::Hi,
                                  services::AdFormat::Rewarded,
                                  "High_Rewarded_MultiAdUnit",
                                  {Gate::Online, Gate::None},
                                  true,
                                  "Trying to load Rewarded ad: {3}",
                                  " {0} {1} {2} ad loaded with response : ",
                                  false,
                                  "{0} {1} {2} Load Called But This Ad Is Disabled/Removed.",
                                  true};
    // Set by the start hook and never cleared.
    static inline eng::PerRun<eng::Ref<MaxRewardedHi>> Instance;

    MaxRewardedHi() : MaxRewardedAd(kRules) {}
    void start() override { Instance = eng::Ref<MaxRewardedHi>(this); }
    bool RewardHi() const { return AdReady; }
};
