/*
 * Starts the analytics service, moves the game on to its next scene and forwards events. Init asks
 * for a dependency check, whose answer sets the init flag on success and, good or bad, schedules
 * the scene load. The logging methods read that flag on each call, so events sent before a good
 * answer are dropped, not queued. Network B's revenue passes one more filter, on the name of the
 * network that filled the ad.
 */
#include "Ads/analytics/FirebaseSetup.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

#include "Engine/core/Log.h"
#include "Services/ServiceHub.h"

namespace {

// The order must follow the numeric values of DependencyStatus, since statusName uses the status
// as an index: value 1 gives "UnavailableDisabled".
constexpr std::array<std::string_view, 8> kStatusNames{"Available",
                                                       "UnavailableDisabled",
                                                       "UnavailableInvalid",
                                                       "UnavailableMissing",
                                                       "UnavailablePermission",
                                                       "UnavailableUpdating",
                                                       "UnavailableUpdateRequired",
                                                       "UnavailableOther"};

std::string_view statusName(services::DependencyStatus s) {
    // The cast to an unsigned type lets one comparison catch both ends: 8 is past the table, and a
    // negative value turns into a huge one, so both give "Unknown".
    const auto i = size_t(s);
    return i < kStatusNames.size() ? kStatusNames[i] : "Unknown";
}

// Network A reports its own revenue; its name comes in several spellings.
bool isNetworkA(std::string_view networkName) {
    // Entries must be lower case, because only the incoming name is lowered. The whole name must
    // match: "AdMob" does, but a longer name that merely contains it does not.
    constexpr std::array<std::string_view, 2> kNames{"admob", "ad_mob"};
    return std::any_of(kNames.begin(), kNames.end(), [&](std::string_view n) {
        return std::equal(n.begin(), n.end(), networkName.begin(), networkName.end(),
                          [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); });
    });
}

}  // namespace

services::Analytics& FirebaseSetup::analytics() const { return services::hub(world()).analytics(); }

void FirebaseSetup::Init() {
    // When the flag is already true, the scene load is skipped along with the check, because only
    // the check's answer schedules it.
    if (isInit) return;
    analytics().checkAndFixDependencies(services::guard<services::DependencyStatus>(
        *this, [this](services::DependencyStatus status) { OnDependenciesChecked(status); }));
}

void FirebaseSetup::OnDependenciesChecked(services::DependencyStatus status) {
    // Comes before the status is examined, so collection is switched on even when the check fails;
    // the flag then holds back this class's own events.
    analytics().setCollectionEnabled(true);
    if (status == services::DependencyStatus::Available) {
        _app = &analytics();
        isInit = true;
        after(eng::Seconds(2), &FirebaseSetup::LoadScene);
        eng::log::info("Analytics is initialised and ready.");
        return;
    }
    // The flag stays false, so this run sends no events.
    eng::log::info("Could not resolve all analytics dependencies: {}", statusName(status));
    // The same delay and scene as on success, so a failed check does not stop the game from
    // starting.
    after(eng::Seconds(2), &FirebaseSetup::LoadScene);
}

void FirebaseSetup::LoadScene() { world().loadScene(nextSceneName); }

void FirebaseSetup::LogEvent(const std::string& eventName) {
    if (isInit) analytics().logEvent(eventName);
}

void FirebaseSetup::LogEvent(const std::string& eventName, const std::string& parameterName,
                             const std::string& parameterValue) {
    if (isInit) analytics().logEvent(eventName, {{parameterName, parameterValue}});
}

void FirebaseSetup::LogEvent(const std::string& eventName, const services::Parameter& parameter) {
    if (isInit) analytics().logEvent(eventName, {parameter});
}

void FirebaseSetup::LogAdImpressionForAppLovinMax(const std::string&, const services::AdInfo& impressionData) {
    // Network A's fills are left out so that revenue it already reports is not counted twice.
    if (!isInit || isNetworkA(impressionData.networkName)) return;
    analytics().logEvent("ad_impression", {
                                              {"ad_platform", std::string("AppLovin")},
                                              {"ad_source", impressionData.networkName},
                                              {"ad_unit_name", impressionData.adUnitIdentifier},
                                              {"ad_format", impressionData.adFormat},
                                              {"value", impressionData.revenue},
                                              {"currency", std::string("USD")},
                                          });
}
