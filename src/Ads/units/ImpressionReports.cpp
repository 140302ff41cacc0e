/*
 * Passes each report to the singleton that handles it: events and revenue go to FirebaseSetup,
 * attribution records to SolarEngineSetup.
 */
#include "Ads/units/ImpressionReports.h"

#include "Ads/analytics/FirebaseSetup.h"
#include "Ads/analytics/SolarEngineSetup.h"
#include "Engine/scene/World.h"

namespace units {

void reportEvent(eng::World& world, std::string_view eventName) {
    FirebaseSetup::Instance(world).LogEvent(std::string(eventName));
}

void reportDisplayed(eng::World& world) {
    reportEvent(world, "Inter_Rewarded_Impression");
    reportEvent(world, "AppOpen_Inter_Rewarded_Impression");
}

void reportRevenue(eng::World& world, const services::AdInfo& adInfo) {
    // The first argument is left empty, so what is known about the ad travels in adInfo alone.
    FirebaseSetup::Instance(world).LogAdImpressionForAppLovinMax({}, adInfo);
}

void reportAttribution(eng::World& world, const services::AdInfo& adInfo, AdType adType) {
    SolarEngineSetup::Instance(world).LogAdImpressionForMax(adInfo, adType);
}

}  // namespace units
