// Network B's interstitial pair: the shared walk, plus what a displayed or closed interstitial does. A displayed one
// can ask the manager for a network-B app-open ad behind it; a closed one can make the manager act as on a return
// to the foreground. Every impression is reported to analytics.
#pragma once

#include <string>
#include <string_view>

#include "Ads/units/MaxFullscreenAd.h"

class MaxInterstitialAd : public MaxFullscreenAd {
public:
    struct Extras {
        std::string_view appOpenBehindLine;
        bool logsHidden;
        bool reportsAttribution;
    };

    void OnInterstitialLoadedEvent(const std::string& adUnitId, const services::AdInfo& adInfo);
    void OnInterstitialLoadFailedEvent(const std::string& adUnitId, const services::ErrorInfo& errorInfo);
    void OnInterstitialDisplayedEvent(const std::string& adUnitId, const services::AdInfo& adInfo);
    void OnInterstitialAdFailedToDisplayEvent(const std::string& adUnitId, const services::ErrorInfo& errorInfo,
                                              const services::AdInfo& adInfo);
    void OnInterstitialClickedEvent(const std::string& adUnitId, const services::AdInfo& adInfo);
    void OnInterstitialHiddenEvent(const std::string& adUnitId, const services::AdInfo& adInfo);
    void OnInterstitialRevenueEvent(const std::string& adUnitId, const services::AdInfo& adInfo);

protected:
    MaxInterstitialAd(const Rules& rules, const Extras& extras);

private:
    static const Handlers kHandlers;

    const Extras& extras_;
};
