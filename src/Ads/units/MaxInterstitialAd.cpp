/*
 * Turns network B's interstitial events into this family's own steps. The base class calls the
 * handlers through the table below. Apart from the empty click handler, each passes the identifier
 * to a shared step or tests it first, so an event for another unit's ad has no effect here. After
 * a display or a close, a settings key decides whether the manager is asked for an app-open step
 * as well.
 */
#include "Ads/units/MaxInterstitialAd.h"

#include "Ads/Managers/HybridAdManager.h"
#include "Ads/units/ImpressionReports.h"
#include "Engine/core/Log.h"
#include "Settings/Keys.h"

// The entries follow the member order of Handlers. Several slots share one signature, so two
// swapped entries would still compile and answer the wrong event. The last slot, for rewards, is
// null because this family handles none.
const MaxInterstitialAd::Handlers MaxInterstitialAd::kHandlers{
    handler(&MaxInterstitialAd::OnInterstitialLoadedEvent),
    handler(&MaxInterstitialAd::OnInterstitialLoadFailedEvent),
    handler(&MaxInterstitialAd::OnInterstitialDisplayedEvent),
    handler(&MaxInterstitialAd::OnInterstitialAdFailedToDisplayEvent),
    handler(&MaxInterstitialAd::OnInterstitialClickedEvent),
    handler(&MaxInterstitialAd::OnInterstitialHiddenEvent),
    handler(&MaxInterstitialAd::OnInterstitialRevenueEvent),
    nullptr,
};

MaxInterstitialAd::MaxInterstitialAd(const Rules& rules, const Extras& extras)
    : MaxFullscreenAd(rules, kHandlers), extras_(extras) {}

void MaxInterstitialAd::OnInterstitialLoadedEvent(const std::string& adUnitId, const services::AdInfo&) {
    onLoaded(adUnitId);
}

void MaxInterstitialAd::OnInterstitialLoadFailedEvent(const std::string& adUnitId,
                                                      const services::ErrorInfo& errorInfo) {
    onLoadFailed(adUnitId, errorInfo);
}

void MaxInterstitialAd::OnInterstitialDisplayedEvent(const std::string& adUnitId, const services::AdInfo&) {
    if (!owns(adUnitId)) return;
    units::reportDisplayed(world());
    if (!keys::isTrue(settings(), keys::AppOpenBehind)) return;
    eng::log::info("{}", extras_.appOpenBehindLine);
    // The flag is set while this ad is on screen, so the manager only logs and declines.
    manager().ShowAppopenMax();
}

void MaxInterstitialAd::OnInterstitialAdFailedToDisplayEvent(const std::string& adUnitId,
                                                             const services::ErrorInfo& errorInfo,
                                                             const services::AdInfo&) {
    onDisplayFailed(adUnitId, errorInfo);
}

void MaxInterstitialAd::OnInterstitialClickedEvent(const std::string&, const services::AdInfo&) {}

void MaxInterstitialAd::OnInterstitialHiddenEvent(const std::string& adUnitId, const services::AdInfo&) {
    if (!onHidden(adUnitId)) return;
    if (extras_.logsHidden) eng::log::info("Hidden Appopn 1");
    if (!keys::isTrue(settings(), keys::ShowAppopenAfterInter)) return;
    if (extras_.logsHidden) eng::log::info("Hidden Appopn 2");
    manager().OnAppStateChanged(services::AppState::Foreground);
}

void MaxInterstitialAd::OnInterstitialRevenueEvent(const std::string& adUnitId, const services::AdInfo& adInfo) {
    // onRevenuePaid must stay on the left of the &&: it makes the analytics report, which a unit
    // with reportsAttribution off would otherwise skip.
    if (onRevenuePaid(adUnitId, adInfo) && extras_.reportsAttribution)
        units::reportAttribution(world(), adInfo, AdType::Interstitial);
}
