// Network B's interstitial pair: the shared walk, plus what a displayed or closed interstitial does. A displayed one
// can ask the manager for a network-B app-open ad behind it; a closed one can make the manager act as on a return
// to the foreground. Every impression is reported to analytics.
#pragma once

#include <string_view>

#include "Ads/units/MaxFullscreenAd.h"

class MaxInterstitialAd : public MaxFullscreenAd {
public:
    struct Extras {
        std::string_view appOpenBehindLine;
        bool logsHidden;
        bool reportsAttribution;
    };

protected:
    MaxInterstitialAd(const Rules& rules, const Extras& extras) : MaxFullscreenAd(rules), extras_(extras) {}

    void displayed(const services::AdInfo& adInfo) override;
    void closed() override;
    void revenuePaid(const services::AdInfo& adInfo) override;

private:
    const Extras& extras_;
};
