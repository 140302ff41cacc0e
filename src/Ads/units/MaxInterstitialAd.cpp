#include "Ads/units/MaxInterstitialAd.h"

#include "Ads/Managers/HybridAdManager.h"
#include "Ads/units/ImpressionReports.h"
#include "Engine/core/Log.h"
#include "Settings/Keys.h"

void MaxInterstitialAd::displayed(const services::AdInfo&) {
    units::reportDisplayed(world());
    if (!keys::isTrue(settings(), keys::AppOpenBehind)) return;
    eng::log::info("{}", extras_.appOpenBehindLine);
    // The flag is set while this ad is on screen, so the manager only logs and declines.
    manager().ShowAppopenMax();
}

void MaxInterstitialAd::closed() {
    if (extras_.logsHidden) eng::log::info("Hidden Appopn 1");
    if (!keys::isTrue(settings(), keys::ShowAppopenAfterInter)) return;
    if (extras_.logsHidden) eng::log::info("Hidden Appopn 2");
    manager().OnAppStateChanged(services::AppState::Foreground);
}

void MaxInterstitialAd::revenuePaid(const services::AdInfo& adInfo) {
    MaxFullscreenAd::revenuePaid(adInfo);
    if (extras_.reportsAttribution) units::reportAttribution(world(), adInfo, AdType::Interstitial);
}
