// Network B's rewarded pair: the shared walk, with ads removed neither stopping a load nor a show. When network B
// grants the reward the unit raises RewardedVideoCompletedEvent on the event bus, and the manager runs the caller's
// stored delegate.
#pragma once

#include <string>

#include "Ads/units/MaxFullscreenAd.h"

class MaxRewardedAd : public MaxFullscreenAd {
public:
    void OnRewardedAdLoadedEvent(const std::string& adUnitId, const services::AdInfo& adInfo);
    void OnRewardedAdLoadFailedEvent(const std::string& adUnitId, const services::ErrorInfo& errorInfo);
    void OnRewardedAdDisplayedEvent(const std::string& adUnitId, const services::AdInfo& adInfo);
    void OnRewardedAdFailedToDisplayEvent(const std::string& adUnitId, const services::ErrorInfo& errorInfo,
                                          const services::AdInfo& adInfo);
    void OnRewardedAdClickedEvent(const std::string& adUnitId, const services::AdInfo& adInfo);
    void OnRewardedAdHiddenEvent(const std::string& adUnitId, const services::AdInfo& adInfo);
    void OnRewardedAdReceivedRewardEvent(const std::string& adUnitId, const services::Reward& reward,
                                         const services::AdInfo& adInfo);
    void OnRewardedAdRevenuePaidEvent(const std::string& adUnitId, const services::AdInfo& adInfo);

protected:
    explicit MaxRewardedAd(const Rules& rules) : MaxFullscreenAd(rules, kHandlers) {}

private:
    static const Handlers kHandlers;
};
