// What the ad units report to the analytics bridge: the impression events of a displayed ad, and network B's revenue
// as the "ad_impression" event and, for the units that send one, the attribution record.
#pragma once

#include <string_view>

#include "Ads/units/AbstractAd.h"
#include "Services/AdNetworkB.h"

namespace eng {
class World;
}

namespace units {

void reportEvent(eng::World& world, std::string_view eventName);
// "Inter_Rewarded_Impression", then "AppOpen_Inter_Rewarded_Impression".
void reportDisplayed(eng::World& world);
void reportRevenue(eng::World& world, const services::AdInfo& adInfo);
void reportAttribution(eng::World& world, const services::AdInfo& adInfo, AdType adType);

}  // namespace units
