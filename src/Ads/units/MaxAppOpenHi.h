// Network B's high-priority app-open unit, loaded at the end of network B's start-up and shown through the manager's
// ShowAppopenMax.
#pragma once

#include "Ads/units/MaxAppOpenAd.h"

class MaxAppOpenHi : public MaxAppOpenAd {
public:
    static constexpr Rules kRules{AdType::Other,
                                  AdPriority::Hi,
                                  services::AdFormat::AppOpen,
                                  {},
                                  {Gate::Online, Gate::NotRemoved},
                                  true,
                                  "Trying to load {0} {1} {2} ad:{3}",
                                  "{0} {1} {2} ad loaded with response : ",
                                  true,
                                  "{0} {1} {2} Load Called But This Ad Is Disabled/Removed.",
                                  true};

    MaxAppOpenHi() : MaxAppOpenAd(kRules) {}
};
