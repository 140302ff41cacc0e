// Network B's low-priority interstitial: asked when the high unit has nothing ready, with no remote switch.
#pragma once

#include "Ads/units/MaxInterstitialAd.h"

class MaxInterstitialLo : public MaxInterstitialAd {
public:
    // The empty remote switch lets the unit load without one. The removal test comes before the
    // online test, so with ads removed and no connection it is the removal that stops the load.
    static constexpr Rules kRules{AdType::Interstitial,
                                  AdPriority::Lo,
                                  services::AdFormat::Interstitial,
                                  {},
                                  {Gate::NotRemoved, Gate::Online},
                                  true,
                                  "Loading the {0} {1} {2}.",
                                  "{0} {1} {2} ad loaded with response : ",
                                  true,
                                  "{0} {1} {2} Load Called But This Ad Is Disabled/Removed.",
                                  true};
    // With both flags off, a closed ad adds no log lines of its own and revenue skips the
    // attribution report.
    static constexpr Extras kExtras{"Appopen Show", false, false};

    MaxInterstitialLo() : MaxInterstitialAd(kRules, kExtras) {}
    void AfterShow() {}
};
