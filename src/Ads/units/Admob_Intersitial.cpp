/*
 * Holds one interstitial through loading, showing and reloading. LoadInterstitialAd drops the held
 * ad and asks the network for the identifier at PriorityIntersitial; onLoaded then either keeps
 * the new ad and attaches its handlers, or moves the index on and tries again after a delay.
 * Closing and a failure to show both lead to onClosed, which starts from the first identifier
 * again.
 */
#include "Ads/units/Admob_Intersitial.h"

#include "Ads/units/NetworkAIds.h"
#include "Engine/core/Log.h"
#include "Services/ServiceHub.h"
#include "Settings/Keys.h"

void Admob_Intersitial::start() {
    Instance = eng::Ref<Admob_Intersitial>(this);
    PriorityIntersitial = 0;
    OnValidate();
}

void Admob_Intersitial::OnValidate() {
    units::writeTwoIds(Intersitial_IDS, TestAds, "Admob_Intersitial", services::AdFormat::Interstitial);
}

void Admob_Intersitial::LoadInterstitialAd() {
    // The held ad goes before the settings are checked, so a refused load also leaves the unit
    // without an ad.
    DestroyInterstitialAd();
    if (settings().get(keys::removeAds) == 1 || keys::isTrue(settings(), keys::AdVanish)) return;
    const int index = *PriorityIntersitial;
    // The index is a public static value and operator[] below does not check it. With two
    // identifiers, 0 and 1 pass and 2 is refused.
    if (index < 0 || index >= int(Intersitial_IDS.size())) {
        eng::log::warn("Admob_Intersitial has no identifier at index {}; nothing loads", index);
        return;
    }
    eng::log::info("Loading the Intersial Admob ad.");
    services::hub(world()).networkA().loadInterstitial(
        Intersitial_IDS[size_t(index)],
        services::guard<std::shared_ptr<services::InterstitialAd>, std::optional<services::AdError>>(
            *this, [this](std::shared_ptr<services::InterstitialAd> ad, std::optional<services::AdError> error) {
                onLoaded(std::move(ad), error);
            }));
}

void Admob_Intersitial::onLoaded(std::shared_ptr<services::InterstitialAd> ad,
                                 const std::optional<services::AdError>& error) {
    // An ad that comes together with an error counts as a failure too.
    if (!ad || error) {
        // A failure here is silent: the next identifier is tried, and after the last one the unit waits.
        *PriorityIntersitial += 1;
        // With two identifiers, the first failure makes the index 1 and schedules a load. The
        // second makes it 2, the list size, so it returns to 0 and nothing is scheduled until
        // someone asks again.
        if (*PriorityIntersitial != int(Intersitial_IDS.size()))
            after(eng::Seconds(nextAdLoadDelay), &Admob_Intersitial::LoadInterstitialAd);
        else
            PriorityIntersitial = 0;
        return;
    }
    eng::log::info("Interstitial ad loaded with response : {}", ad->responseInfo().description);
    _interstitialAd = std::move(ad);
    // The parameter is empty after the move, so the handlers are attached through the member.
    RegisterEventHandlers(*_interstitialAd);
}

void Admob_Intersitial::RegisterEventHandlers(services::InterstitialAd& ad) {
    ad.paid.add(*this, [](const services::AdValue& value) {
        eng::log::info("Interstitial ad paid {0} {1}.", value.valueMicros, value.currencyCode);
    });
    ad.closed.add(*this, [this] { onClosed(); });
    ad.failedToShow.add(*this, [this](const services::AdError&) { onClosed(); });
}

void Admob_Intersitial::onClosed() {
    if (settings().get(keys::removeAds) != 0) return;
    // Loading destroys whatever is held, so an ad that can still be shown is kept instead.
    if (_interstitialAd && _interstitialAd->canShow()) return;
    PriorityIntersitial = 0;
    LoadInterstitialAd();
}

void Admob_Intersitial::ShowInterstitialAd() {
    eng::log::info("ShowInterstitialAd");
    if (settings().get(keys::removeAds) != 0 || !keys::isFalse(settings(), keys::AdVanish)) return;
    eng::log::info("ShowInterstitialAd inner");
    if (_interstitialAd && _interstitialAd->canShow())
        _interstitialAd->show();
    else
        LoadInterstitialAd();
}

void Admob_Intersitial::DestroyInterstitialAd() {
    if (!_interstitialAd) return;
    _interstitialAd->destroy();
    _interstitialAd.reset();
}
