// Network B's high-priority interstitial: asked first in every interstitial request, it loads only while the remote
// switch High_Interstitial_MultiAdUnit is on, and also reports its revenue to attribution.
#pragma once

#include "Ads/units/MaxInterstitialAd.h"

class MaxInterstitialHi : public MaxInterstitialAd {
public:
    static constexpr Rules kRules{AdType::Interstitial,
                                  AdPriority::Hi,
                                  services::AdFormat::Interstitial,
                                  "High_Interstitial_MultiAdUnit",
                                  {Gate::Online, Gate::NotRemoved},
                                  true,
                                  "Loading the {0} {1} {2}.",
                                  "{0} {1} {2} ad loaded with response : ",
                                  true,
                                  "{0} {1} {2} Load Called But This Ad Is Disabled/Removed.",
                                  true};
    static constexpr Extras kExtras{"Appopen Show 3", true, true};

    MaxInterstitialHi() : MaxInterstitialAd(kRules, kExtras) {}
    void AfterShow() { manager().ShowAppopenMax(); }
};
