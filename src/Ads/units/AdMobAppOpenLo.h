// Network A's low-priority app-open unit, asked when the high unit has nothing ready, with no remote switch.
#pragma once

#include "Ads/units/AdMobAppOpenAd.h"

class AdMobAppOpenLo : public AdMobAppOpenAd {
public:
    static constexpr Rules kRules{AdPriority::Lo,
                                  {},
                                  {Check::Initialised, Check::NotRemoved, Check::Online},
                                  "Loading the {0} {1} {2}.",
                                  "Priority {0} : {1} {2} {3} Admob App OpenLo ad failed to load an ad with error:{4}",
                                  "{0} {1} {2} loaded with response : ",
                                  false,
                                  "Showing {0} {1} {2}.",
                                  true};

    AdMobAppOpenLo() : AdMobAppOpenAd(kRules) {}
};
