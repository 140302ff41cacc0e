// Network B's low-priority rewarded video: shown when the high unit has nothing ready, with no remote
// switch.
#pragma once

#include "Ads/units/MaxRewardedAd.h"
#include "Engine/core/PerRun.h"
#include "Engine/scene/Ref.h"

class MaxRewardedLo : public MaxRewardedAd {
public:
    static constexpr Rules kRules{AdType::RewardedVideo,
                                  AdPriority::Lo,
                                  services::AdFormat::Rewarded,
                                  {},
                                  {Gate::Online, Gate::None},
                                  true,
                                  "Trying to load Rewarded ad: {3}",
                                  " {0} {1} {2} ad loaded with response : ",
                                  false,
                                  "{0} {1} {2} Load Called But This Ad Is Disabled/Removed.",
                                  true};
    // Set by the start hook and never cleared.
    static inline eng::PerRun<eng::Ref<MaxRewardedLo>> Instance;

    MaxRewardedLo() : MaxRewardedAd(kRules) {}
    void start() override { Instance = eng::Ref<MaxRewardedLo>(this); }
    bool RewardLow() const { return AdReady; }
};
