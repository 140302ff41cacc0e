/*
 * Takes an app-open unit through load, show and reload, steered by the Rules its subclass
 * supplies. LoadAd makes the checks and sends one request, whose answer reaches onLoaded; that
 * either keeps the ad or moves Priority on and queues the next attempt. ShowAd uses the held ad,
 * and its closed or failedToShow event leads back to LoadAd.
 */
#include "Ads/units/AdMobAppOpenAd.h"

#include "Ads/Managers/HybridAdManager.h"
#include "Ads/Managers/InternetChecker.h"
#include "Ads/units/ImpressionReports.h"
#include "Engine/core/Log.h"
#include "Services/AdConfig.h"
#include "Services/ServiceHub.h"
#include "Settings/Keys.h"

std::string AdMobAppOpenAd::TestID() const {
    return services::AdConfig::project().testAdUnit(services::AdFormat::AppOpen);
}

// ShowAd sets this manager flag before it calls show, and the closed and failedToShow handlers
// clear it. Another way for a showing to end would have to clear it too, or it would stay on.
void AdMobAppOpenAd::setFullScreenFlag(bool on) const {
    HybridAdManager::Instance(world()).IsAppInBackgroundForShowingAds = on;
}

void AdMobAppOpenAd::InitializeAd() {
    if (!adIds.empty() && enableThisAd)
        isInit = true;
    else
        eng::log::info("{}", withNames("{0} {1} {2} ID's List Is Empty"));
}

bool AdMobAppOpenAd::passes(Check check) const {
    switch (check) {
        case Check::Initialised:
            if (isInit) return true;
            Log(withNames("{0} {1} {2} Load Called But This Ad Is Initialized."));
            return false;
        case Check::NotRemoved:
            if (settings().get(keys::removeAds) != 1) return true;
            Log(withNames("{0} {1} {2} Load Called But Ads Removed."));
            return false;
        case Check::Online:
            if (InternetChecker::Instance(world()).IsInternetAvailable()) return true;
            Log(withNames("{0} {1} {2} Load Called But Internet Not Available"));
            return false;
    }
    return true;
}

void AdMobAppOpenAd::LoadAd() {
    if (!rules_.remoteSwitch.empty() && !services::hub(world()).remoteConfig().getBool(rules_.remoteSwitch, false)) {
        // This one message names the type first.
        Log(fmt::format("{0} {1} {2} Can Not Load Due to Remote Config.", nameOf(adType), nameOf(mediationNetwork),
                        nameOf(adPriority)));
        return;
    }
    // The first failing check ends the load, and its reason is written only while debugAd is on.
    for (Check check : rules_.checks)
        if (!passes(check)) return;
    // Protects the indexing of adIds below; a test unit passes because TestID does not use
    // Priority.
    if (!isTestAd && (Priority < 0 || Priority >= int(adIds.size()))) {
        eng::log::warn("{} has no identifier at index {}; nothing loads", describe(), Priority);
        return;
    }
    LoadingCycleRunning = true;
    // The old ad is destroyed before the request goes out, so the unit holds none until onLoaded
    // stores its successor.
    if (_appOpenAd) {
        _appOpenAd->destroy();
        _appOpenAd.reset();
    }
    Log(withNames(rules_.loading));
    services::hub(world()).networkA().loadAppOpen(
        isTestAd ? TestID() : adIds[size_t(Priority)],
        services::guard<std::shared_ptr<services::AppOpenAd>, std::optional<services::AdError>>(
            *this, [this](std::shared_ptr<services::AppOpenAd> ad, std::optional<services::AdError> error) {
                onLoaded(std::move(ad), error);
            }));
}

void AdMobAppOpenAd::onLoaded(std::shared_ptr<services::AppOpenAd> ad, const std::optional<services::AdError>& error) {
    if (!ad || error) {
        Log(fmt::format(fmt::runtime(rules_.failed), Priority, nameOf(mediationNetwork), nameOf(adType),
                        nameOf(adPriority), error ? error->message : std::string()));
        // With three identifiers, failures move Priority from 0 to 1, then 2, then 3, which equals
        // the size: it returns to 0 and no further attempt is queued.
        Priority += 1;
        if (Priority == int(adIds.size())) {
            // The end of the list: the unit waits for its next load, from the first identifier.
            Priority = 0;
            LoadingCycleRunning = false;
            return;
        }
        // The retry goes through LoadAd, so the remote switch and the checks apply again before
        // the next identifier is requested.
        after(eng::Seconds(nextAdLoadDelay), &AbstractAd::LoadAd);
        AdReady = false;
        LoadingCycleRunning = true;
        return;
    }
    // The description is read here because the move below leaves ad empty.
    Log(withNames(rules_.loaded) + ad->responseInfo().description);
    Priority = 0;
    _appOpenAd = std::move(ad);
    // Handlers belong to one ad object, so each newly loaded ad needs its own registration.
    RegisterEventHandlers(*_appOpenAd);
    AdReady = true;
    LoadingCycleRunning = false;
}

void AdMobAppOpenAd::RegisterEventHandlers(services::AppOpenAd& ad) {
    ad.closed.add(*this, [this] {
        setFullScreenFlag(false);
        Log(withNames("{0} {1} {2} ad full screen content closed."));
        LoadAd();
    });
    ad.impression.add(*this, [this] { units::reportEvent(world(), "AppOpen_Inter_Rewarded_Impression"); });
    ad.failedToShow.add(*this, [this](const services::AdError& error) {
        setFullScreenFlag(false);
        Log(withNames("{0} {1} {2} ad failed to open full screen content ") + "with error : " + error.message);
        LoadAd();
    });
}

void AdMobAppOpenAd::ShowAd() {
    if (settings().get(keys::removeAds) == 1 || (rules_.showChecksInitialised && !isInit)) return;
    // The ad object itself decides whether it can be shown; AdReady is not consulted here.
    if (_appOpenAd && _appOpenAd->canShow()) {
        setFullScreenFlag(true);
        Log(withNames(rules_.showing));
        _appOpenAd->show();
        AdReady = false;
        return;
    }
    Log(withNames("{0} {1} {2} ad is not ready yet."));
}

void AdMobAppOpenAd::UpdateScript() {
    if (rules_.validatesFirst) OnValidate();
    applyIdentity(MediationNetwork::Admob, AdType::Splash, rules_.priority);
}
