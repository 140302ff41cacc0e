// Network B's app-open pair: the shared walk, shown through the manager's ShowAppopenMax. Its handlers add nothing
// to the shared steps but the impression report; the pair listens to no displayed event.
#pragma once

#include <string>

#include "Ads/units/MaxFullscreenAd.h"

class MaxAppOpenAd : public MaxFullscreenAd {
public:
    void OnAppOpenAdLoadedEvent(const std::string& adUnitId, const services::AdInfo& adInfo);
    void OnAppOpenAdLoadFailedEvent(const std::string& adUnitId, const services::ErrorInfo& errorInfo);
    void OnAppOpenAdFailedToDisplayEvent(const std::string& adUnitId, const services::ErrorInfo& errorInfo,
                                         const services::AdInfo& adInfo);
    void OnAppOpenAdClickedEvent(const std::string& adUnitId, const services::AdInfo& adInfo);
    void OnAppOpenAdHiddenEvent(const std::string& adUnitId, const services::AdInfo& adInfo);
    void OnAppOpenAdRevenuePaidEvent(const std::string& adUnitId, const services::AdInfo& adInfo);

protected:
    explicit MaxAppOpenAd(const Rules& rules) : MaxFullscreenAd(rules, kHandlers) {}

private:
    static const Handlers kHandlers;
};
