// Network B's medium rectangle, initialised by the manager; it never shows itself.
#pragma once

#include "Ads/units/MaxViewAd.h"

class MaxMRec : public MaxViewAd {
public:
    static constexpr Rules kRules{AdType::MREC,
                                  services::AdFormat::MRec,
                                  "{0} {1} {2} ID's List Is Empty",
                                  "Trying to load MRec ad: ",
                                  "MREC ad loaded successfully: ",
                                  false,
                                  "Hiding {0} {1} {2} ad.",
                                  "Destroying {0} {1} {2} ad."};

    MaxMRec() : MaxViewAd(kRules, services::AdPosition::Top) {}
};
