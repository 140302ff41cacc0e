// Network B's low-priority app-open unit, loaded only when the manager's ShowAppopenMax finds it idle. It says
// nothing about an empty list.
#pragma once

#include "Ads/units/MaxAppOpenAd.h"

class MaxAppOpenLo : public MaxAppOpenAd {
public:
    static constexpr Rules kRules{AdType::Other,
                                  AdPriority::Lo,
                                  services::AdFormat::AppOpen,
                                  {},
                                  {Gate::NotRemoved, Gate::Online},
                                  false,
                                  "Trying to load {0} {1} {2} ad: {3}",
                                  "{0} {1} {2} ad loaded with response : ",
                                  true,
                                  "{0} {1} {2} Load Called But This Ad Is Disabled.",
                                  false};

    MaxAppOpenLo() : MaxAppOpenAd(kRules) {}
};
