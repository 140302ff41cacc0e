// Network B's rewarded pair: the shared walk, with ads removed neither stopping a load nor a show. When network B
// grants the reward the unit raises RewardedVideoCompletedEvent on the event bus, and the manager runs the caller's
// stored delegate.
#pragma once

#include "Ads/units/MaxFullscreenAd.h"

class MaxRewardedAd : public MaxFullscreenAd {
protected:
    using MaxFullscreenAd::MaxFullscreenAd;

    void displayed(const services::AdInfo& adInfo) override;
    void rewardReceived() override;
};
