// Network B's banner, initialised by the manager; it shows itself once loaded when selfShowOnLoad is on.
#pragma once

#include "Ads/units/MaxViewAd.h"

class MaxBanner : public MaxViewAd {
public:
    static constexpr Rules kRules{AdType::Banner,
                                  services::AdFormat::Banner,
                                  "{0} {1} {2} ID's List Is Empty Or Ad Is Disabled",
                                  "Trying to load banner ad: ",
                                  "Banner ad loaded successfully: ",
                                  true,
                                  {},
                                  {}};

    MaxBanner() : MaxViewAd(kRules, services::AdPosition::Bottom) {}
};
