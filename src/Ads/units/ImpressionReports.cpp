#include "Ads/units/ImpressionReports.h"

#include "Engine/scene/World.h"

// The bridge is its own piece of the ad layer; until it is in the build the units' reports go nowhere.
#if __has_include("Ads/analytics/FirebaseSetup.h") && __has_include("Ads/analytics/SolarEngineSetup.h")
#include "Ads/analytics/FirebaseSetup.h"
#include "Ads/analytics/SolarEngineSetup.h"
#define BE_ANALYTICS_BRIDGE 1
#else
#define BE_ANALYTICS_BRIDGE 0
#endif

namespace units {

bool reportsReachBridge() { return BE_ANALYTICS_BRIDGE; }

void reportEvent([[maybe_unused]] eng::World& world, [[maybe_unused]] std::string_view eventName) {
#if BE_ANALYTICS_BRIDGE
    FirebaseSetup::Instance(world).LogEvent(std::string(eventName));
#endif
}

void reportDisplayed(eng::World& world) {
    reportEvent(world, "Inter_Rewarded_Impression");
    reportEvent(world, "AppOpen_Inter_Rewarded_Impression");
}

void reportRevenue([[maybe_unused]] eng::World& world, [[maybe_unused]] const services::AdInfo& adInfo) {
#if BE_ANALYTICS_BRIDGE
    FirebaseSetup::Instance(world).LogAdImpressionForAppLovinMax({}, adInfo);
#endif
}

void reportAttribution([[maybe_unused]] eng::World& world, [[maybe_unused]] const services::AdInfo& adInfo,
                       [[maybe_unused]] AdType adType) {
#if BE_ANALYTICS_BRIDGE
    SolarEngineSetup::Instance(world).LogAdImpressionForMax(adInfo, adType);
#endif
}

}  // namespace units
