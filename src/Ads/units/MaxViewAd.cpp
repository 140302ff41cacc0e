/*
 * Runs one network-B view through its life: initialise, load, show, hide and destroy. LoadAd
 * registers the handlers and creates the view, and the network's answer comes back through them to
 * onLoaded or onLoadFailed. A failure moves Priority to the next identifier and schedules LoadAd
 * again, while a success leaves the view ready. The subscription groups must stay in step with
 * this cycle, since each load adds one of both kinds.
 */
#include "Ads/units/MaxViewAd.h"

#include <array>

#include "Ads/Managers/InternetChecker.h"
#include "Ads/units/ImpressionReports.h"
#include "Engine/core/Log.h"
#include "Services/ServiceHub.h"
#include "Settings/Keys.h"

namespace {

// In MaxViewPosition order.
constexpr std::array<services::AdPosition, 7> kPositions{
    services::AdPosition::TopLeft,     services::AdPosition::Top,        services::AdPosition::TopRight,
    services::AdPosition::Center,      services::AdPosition::BottomLeft, services::AdPosition::Bottom,
    services::AdPosition::BottomRight,
};

}  // namespace

services::AdNetworkB& MaxViewAd::network() const { return services::hub(world()).networkB(); }
services::AdNetworkB::ViewEvents& MaxViewAd::events() const {
    // Any format other than MRec falls through to the banner events.
    return rules_.format == services::AdFormat::MRec ? network().mrec : network().banner;
}

void MaxViewAd::InitializeAd() {
    if (!adIds.empty() && enableThisAd)
        isInit = true;
    else
        eng::log::info("{}", withNames(rules_.emptyList));
}

void MaxViewAd::LoadAd() {
    if (!isInit) return Log(withNames("{0} {1} {2} Load Called But This Ad Is Not Initialized."));
    if (!InternetChecker::Instance(world()).IsInternetAvailable())
        return Log(withNames("{0} {1} {2} Load Called But Internet Not Available"));
    if (settings().get(keys::removeAds) == 1) return Log(withNames("{0} {1} {2} Load Called But Ads Removed."));
    // Priority is the index into adIds, and onLoadFailed raises it. With two identifiers, failures
    // at 0 and 1 bring it to 2, which is no longer below the size, so the walk ends here.
    if (Priority < 0 || Priority >= int(adIds.size())) return Log(withNames("No more {0} {1} {2} IDs to try."));
    CurrAdId = adIds[size_t(Priority)];
    Log(std::string(rules_.loading) + CurrAdId);
    // Both groups are registered before the view is created, so that even an immediate answer
    // finds its handlers.
    SubscribeToAdLoadEvents();
    SubscribeToPersistentBannerEvents();
    // The position's enum value is the index into kPositions: BottomCenter is 5 and gives Bottom.
    // A change to the enum's order needs the same change in the table.
    network().createView(rules_.format, CurrAdId, kPositions.at(size_t(viewPosition())));
}

void MaxViewAd::ShowAd() {
    if (settings().get(keys::removeAds) == 1 || !isInit) return Log(withNames("{0} {1} Show Called But Returned."));
    if (CurrAdId.empty()) return Log(withNames("{0} {1} Show Called But Returned Due To Not Ad Unit Found."));
    network().showView(rules_.format, CurrAdId);
    Log(withNames("Showing {0} {1} {2} ad."));
}

void MaxViewAd::HideAd() {
    // This also refuses a view that is initialised but has not loaded, although the log line
    // speaks only of initialisation.
    if (!isInit || !AdReady) return Log(withNames("Hiding {0} {1} {2} ad Failed Because it is Not Initialized."));
    if (CurrAdId.empty()) return Log(withNames("{0} {1} Hide Called But Returned Due To Not Ad Unit Found."));
    if (!rules_.hiding.empty()) Log(withNames(rules_.hiding));
    network().hideView(rules_.format, CurrAdId);
}

void MaxViewAd::DestroyAd() {
    if (!isInit || !AdReady) return Log(withNames("Destroying {0} {1} {2} ad Failed Because it is Not Initialized."));
    if (!rules_.destroying.empty()) Log(withNames(rules_.destroying));
    UnsubscribeFromAdLoadEvents();
    UnsubscribeFromPersistentBannerEvents();
    network().destroyView(rules_.format, CurrAdId);
    // Clearing the flag makes a second DestroyAd, or a HideAd, return early until another load
    // succeeds.
    AdReady = false;
}

void MaxViewAd::onDestroy() {
    while (!loadGroups_.empty()) UnsubscribeFromAdLoadEvents();
    while (!persistentGroups_.empty()) UnsubscribeFromPersistentBannerEvents();
}

void MaxViewAd::SubscribeToAdLoadEvents() {
    auto& e = events();
    // Unsubscribing finds the entries by index, so loaded must stay at 0 and loadFailed at 1.
    loadGroups_.push_back({
        e.loaded.add(*this, calling(this, handlers_.loaded)),
        e.loadFailed.add(*this, calling(this, handlers_.loadFailed)),
    });
}

void MaxViewAd::SubscribeToPersistentBannerEvents() {
    auto& e = events();
    persistentGroups_.push_back({
        e.clicked.add(*this, calling(this, handlers_.clicked)),
        e.revenuePaid.add(*this, calling(this, handlers_.revenuePaid)),
        e.expanded.add(*this, calling(this, handlers_.expanded)),
        e.collapsed.add(*this, calling(this, handlers_.collapsed)),
    });
}

void MaxViewAd::UnsubscribeFromAdLoadEvents() {
    if (loadGroups_.empty()) return;
    auto& e = events();
    e.loaded.remove(loadGroups_.back()[0]);
    e.loadFailed.remove(loadGroups_.back()[1]);
    loadGroups_.pop_back();
}

void MaxViewAd::UnsubscribeFromPersistentBannerEvents() {
    if (persistentGroups_.empty()) return;
    auto& e = events();
    // g refers into the vector, so the group is popped only after its four subscriptions have been
    // removed.
    const auto& g = persistentGroups_.back();
    e.clicked.remove(g[0]);
    e.revenuePaid.remove(g[1]);
    e.expanded.remove(g[2]);
    e.collapsed.remove(g[3]);
    persistentGroups_.pop_back();
}

void MaxViewAd::onLoaded(const std::string& adUnitId) {
    Log(std::string(rules_.loaded) + adUnitId);
    AdReady = true;
    // Only the load handlers go; clicks and revenue must still be heard while the view lives.
    UnsubscribeFromAdLoadEvents();
    if (showsOnLoad()) ShowAd();
}

void MaxViewAd::onLoadFailed(const std::string& adUnitId, const services::ErrorInfo& errorInfo) {
    UnsubscribeFromAdLoadEvents();
    // The retry's LoadAd registers this group again. If the old one stayed, one impression would
    // be reported twice after a single failure.
    UnsubscribeFromPersistentBannerEvents();
    AdReady = false;
    Priority += 1;
    Log(fmt::format("Failed to load {0} {1} : {2}, Error: {3}", nameOf(mediationNetwork), nameOf(adType), adUnitId,
                    errorInfo.message));
    after(eng::Seconds(nextAdLoadDelay), &AbstractAd::LoadAd);
}

void MaxViewAd::onRevenuePaid(const services::AdInfo& adInfo) { units::reportRevenue(world(), adInfo); }

void MaxViewAd::UpdateScript() { applyIdentity(MediationNetwork::AppLovinMax, rules_.type, AdPriority::None); }
