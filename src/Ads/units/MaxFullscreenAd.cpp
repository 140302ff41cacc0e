/*
 * Walks a list of identifiers for one full-screen format of network B until one loads, shows that
 * ad, and starts over once it is hidden. LoadAd runs its checks, subscribes and asks the network;
 * the events return through the subclass's handlers to onLoaded, onLoadFailed, onDisplayFailed,
 * onHidden and onRevenuePaid. The event sources are chosen by format, not by unit, so each of
 * these steps first checks that the identifier is in its own list. Priority, AdReady and
 * LoadingCycleRunning carry the state from one step to the next.
 */
#include "Ads/units/MaxFullscreenAd.h"

#include <algorithm>

#include "Ads/Managers/HybridAdManager.h"
#include "Ads/Managers/InternetChecker.h"
#include "Ads/units/ImpressionReports.h"
#include "Engine/core/Log.h"
#include "Services/ServiceHub.h"
#include "Settings/Keys.h"

HybridAdManager& MaxFullscreenAd::manager() const { return HybridAdManager::Instance(world()); }
services::AdNetworkB& MaxFullscreenAd::network() const { return services::hub(world()).networkB(); }
// The flag is a single value on the manager, not one for each unit. ShowAd raises it; a hidden ad
// or a failed display lowers it.
void MaxFullscreenAd::setFullScreenFlag(bool on) const { manager().IsAppInBackgroundForShowingAds = on; }

services::AdNetworkB::FullScreenEvents& MaxFullscreenAd::events() const {
    services::AdNetworkB& b = network();
    switch (rules_.format) {
        case services::AdFormat::Rewarded:
            return b.rewarded;
        case services::AdFormat::AppOpen:
            return b.appOpen;
        // Any format without a case of its own uses the interstitial events.
        default:
            return b.interstitial;
    }
}

// Patterns pick their arguments by number: {0} network, {1} type, {2} priority, {3} identifier,
// {4} error. They may leave some out. The pattern is not a compile-time constant, hence
// fmt::runtime, and a malformed one throws when it is used.
std::string MaxFullscreenAd::names(std::string_view pattern, const std::string& id, const std::string& error) const {
    return fmt::format(fmt::runtime(pattern), nameOf(mediationNetwork), nameOf(adType), nameOf(adPriority), id, error);
}

// Searches the whole list rather than comparing with CurrAdId, so an event for any of the unit's
// identifiers is accepted.
bool MaxFullscreenAd::owns(const std::string& adUnitId) const {
    return std::find(adIds.begin(), adIds.end(), adUnitId) != adIds.end();
}

void MaxFullscreenAd::InitializeAd() {
    if (!adIds.empty() && enableThisAd)
        isInit = true;
    else if (rules_.logsEmptyList)
        eng::log::info("{}", names("{0} {1} {2} ID's List Is Empty"));
}

bool MaxFullscreenAd::passes(Gate gate) const {
    switch (gate) {
        case Gate::Online:
            if (InternetChecker::Instance(world()).IsInternetAvailable()) return true;
            Log(names("{0} {1} {2} Load Called But Internet Not Available"));
            return false;
        case Gate::NotRemoved:
            if (settings().get(keys::removeAds) != 1) return true;
            Log(names("{0} {1} {2} Load Called But Ads Removed."));
            return false;
        case Gate::None:
            return true;
    }
    return true;
}

void MaxFullscreenAd::LoadAd() {
    // An empty switch name skips the remote check. For a named switch the fallback passed is
    // false, so the unit needs a true value to load.
    if (!rules_.remoteSwitch.empty() && !services::hub(world()).remoteConfig().getBool(rules_.remoteSwitch, false)) {
        // This one message names the type first.
        Log(fmt::format("{0} {1} {2} Can Not Load Due to Remote Config.", nameOf(adType), nameOf(mediationNetwork),
                        nameOf(adPriority)));
        return;
    }
    if (!isInit) {
        Log(names("{0} {1} {2} Load Called But This Ad Is Initialized."));
        return;
    }
    // The gates run in the order the rules give and the first refusal ends the load, so the order
    // decides which message appears. Offline with ads removed, MaxAppOpenHi reports the missing
    // internet and MaxAppOpenLo the removal.
    for (Gate gate : rules_.gates)
        if (!passes(gate)) return;
    // This is where the walk ends. With two identifiers, failures take Priority from 0 to 1 and
    // then to 2; the next delayed load finds 2 outside the list and lowers LoadingCycleRunning.
    if (Priority < 0 || Priority >= int(adIds.size())) {
        LoadingCycleRunning = false;
        Log(names("No more {0} {1} {2} IDs to try."));
        return;
    }
    CurrAdId = adIds[size_t(Priority)];
    LoadingCycleRunning = true;
    Log(names(rules_.loading, CurrAdId));
    // Both groups are added before load(), so an event raised during the call is not missed. Each
    // pass adds new groups, which the event steps later take off again.
    SubscribeToAdLoadEvents();
    SubscribeToPersistentEvents();
    network().load(rules_.format, CurrAdId);
}

void MaxFullscreenAd::ShowAd() {
    if (!enableThisAd || (rules_.showChecksRemoved && settings().get(keys::removeAds) == 1)) {
        Log(names(rules_.showRefused));
        return;
    }
    // Without a ready ad nothing shows and AdReady stays true, so the manager asks again at its next request.
    if (!network().isReady(rules_.format, CurrAdId)) return;
    // Raised before show(): if a display failure were reported during the call, raising the flag
    // afterwards would undo the lowering and leave it on.
    setFullScreenFlag(true);
    network().show(rules_.format, CurrAdId);
}

void MaxFullscreenAd::UpdateScript() {
    if (rules_.validatesFirst) OnValidate();
    applyIdentity(MediationNetwork::AppLovinMax, rules_.type, rules_.priority);
}

// Each call removes only the newest group, so the loops go on until both stacks are empty and no
// handler still points to this unit.
void MaxFullscreenAd::onDestroy() {
    while (!loadGroups_.empty()) UnsubscribeFromAdLoadEvents();
    while (!persistentGroups_.empty()) UnsubscribeFromPersistentEvents();
}

void MaxFullscreenAd::SubscribeToAdLoadEvents() {
    auto& e = events();
    // UnsubscribeFromAdLoadEvents relies on this order: g[0] is loaded and g[1] is loadFailed.
    loadGroups_.push_back({
        e.loaded.add(*this, calling(this, handlers_.loaded)),
        e.loadFailed.add(*this, calling(this, handlers_.loadFailed)),
    });
}

void MaxFullscreenAd::SubscribeToPersistentEvents() {
    auto& e = events();
    // The first four places are fixed, and the removal reads them by index. The optional handlers
    // follow: a unit with neither has four ids, one with both has six.
    Group group{
        e.clicked.add(*this, calling(this, handlers_.clicked)),
        e.revenuePaid.add(*this, calling(this, handlers_.revenuePaid)),
        e.hidden.add(*this, calling(this, handlers_.hidden)),
        e.displayFailed.add(*this, calling(this, handlers_.displayFailed)),
    };
    if (handlers_.displayed) group.push_back(e.displayed.add(*this, calling(this, handlers_.displayed)));
    if (handlers_.receivedReward)
        group.push_back(network().rewarded.receivedReward.add(*this, calling(this, handlers_.receivedReward)));
    persistentGroups_.push_back(std::move(group));
}

void MaxFullscreenAd::UnsubscribeFromAdLoadEvents() {
    if (loadGroups_.empty()) return;
    auto& e = events();
    // g refers to an element inside the vector, so pop_back() has to come after its last use.
    const Group& g = loadGroups_.back();
    e.loaded.remove(g[0]);
    e.loadFailed.remove(g[1]);
    loadGroups_.pop_back();
}

void MaxFullscreenAd::UnsubscribeFromPersistentEvents() {
    if (persistentGroups_.empty()) return;
    auto& e = events();
    const Group& g = persistentGroups_.back();
    e.clicked.remove(g[0]);
    e.revenuePaid.remove(g[1]);
    e.hidden.remove(g[2]);
    e.displayFailed.remove(g[3]);
    // Ids are unique across events, so the optional handlers are removed wherever they were added.
    for (size_t i = 4; i < g.size(); ++i) {
        e.displayed.remove(g[i]);
        network().rewarded.receivedReward.remove(g[i]);
    }
    persistentGroups_.pop_back();
}

void MaxFullscreenAd::onLoaded(const std::string& adUnitId) {
    if (!owns(adUnitId)) return;
    Log(names(rules_.loaded) + adUnitId);
    AdReady = true;
    LoadingCycleRunning = false;
    // Only the load pair goes. The persistent group stays, because the hidden, revenue and
    // display-failure events of this ad are still to come.
    UnsubscribeFromAdLoadEvents();
}

// Removes the newest group of each kind, because the delayed LoadAd subscribes afresh; otherwise
// handlers would pile up and one event would run a step several times. After a failed display the
// load group may already be gone, and that call then does nothing.
void MaxFullscreenAd::moveOnAfterFailure() {
    UnsubscribeFromAdLoadEvents();
    UnsubscribeFromPersistentEvents();
    AdReady = false;
    // Stays raised during the delay, when no request is under way yet, so the walk counts as
    // running between two identifiers.
    LoadingCycleRunning = true;
    Priority += 1;
    after(eng::Seconds(nextAdLoadDelay), &AbstractAd::LoadAd);
}

void MaxFullscreenAd::onLoadFailed(const std::string& adUnitId, const services::ErrorInfo& errorInfo) {
    if (!owns(adUnitId)) return;
    Log(names("Failed to load {0} {1} {2} ad: {3}, Error: {4}", adUnitId, errorInfo.message));
    moveOnAfterFailure();
}

void MaxFullscreenAd::onDisplayFailed(const std::string& adUnitId, const services::ErrorInfo& errorInfo) {
    if (!owns(adUnitId)) return;
    Log(names("Failed to display {0} {1} {2} ad: {3}, Error: {4}", adUnitId, errorInfo.message));
    moveOnAfterFailure();
    setFullScreenFlag(false);
}

// Returns whether the ad was this unit's, so a caller can add its own steps for its own ads alone.
bool MaxFullscreenAd::onHidden(const std::string& adUnitId) {
    if (!owns(adUnitId)) return false;
    UnsubscribeFromPersistentEvents();
    // A shown ad restarts the walk at the first identifier, whereas a failed display goes on to
    // the next one.
    Priority = 0;
    AdReady = false;
    LoadingCycleRunning = true;
    after(eng::Seconds(nextAdLoadDelay), &AbstractAd::LoadAd);
    setFullScreenFlag(false);
    return true;
}

// The result has the same meaning as in onHidden: false means that another unit's ad was paid and
// nothing was reported here.
bool MaxFullscreenAd::onRevenuePaid(const std::string& adUnitId, const services::AdInfo& adInfo) {
    if (!owns(adUnitId)) return false;
    units::reportRevenue(world(), adInfo);
    return true;
}
