// Network A's high-priority app-open unit, asked first on a return to the foreground; it loads only while the remote
// switch High_AppOpen_MultiAdUnit is on.
#pragma once

#include <string_view>

#include "Ads/units/AdMobAppOpenAd.h"

class AdMobAppOpenHi : public AdMobAppOpenAd {
public:
    static constexpr std::string_view ShowHighAppOpen = "High_AppOpen_MultiAdUnit";
    static constexpr Rules kRules{AdPriority::Hi,
                                  ShowHighAppOpen,
                                  {Check::NotRemoved, Check::Initialised, Check::Online},
                                  "Loading the {0} {1} {2} ad.",
                                  "Priority {0} : {1} {2} {3} ad failed to load an ad with error : {4}",
                                  "{0} {1} {2} ad loaded with response : ",
                                  true,
                                  "Showing {0} {1} {2} ad.",
                                  false};

    AdMobAppOpenHi() : AdMobAppOpenAd(kRules) {}
};
