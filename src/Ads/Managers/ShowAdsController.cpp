/*
 * Runs each placement as a timed sequence: overlay on, ad request at 0.5 seconds, overlay off at 2
 * seconds, whether or not an ad showed.
 */
#include "Ads/Managers/ShowAdsController.h"

#include "Ads/Managers/HybridAdManager.h"
#include "Ads/units/Admob_Intersitial.h"
#include "Engine/core/Log.h"
#include "Engine/scene/World.h"
#include "Settings/Keys.h"

void ShowAdsController::start() {
    // Returning first keeps a later copy from replacing the stored controller or becoming
    // persistent.
    if (*instance) return;
    instance = eng::Ref<ShowAdsController>(this);
    world().makePersistent(object());
}

void ShowAdsController::ShowIntersitialAds(int cou) {
    // Direct callers skip PlacementRule, so AdVanish is tested here too; removeAds is not.
    if (!keys::isFalse(settings(), keys::AdVanish)) return;
    // Every call runs its own sequence; two close together overlap, and the first to end takes the overlay away.
    run(ShowAdWithOverlay(cou));
}

eng::Sequence ShowAdsController::ShowAdWithOverlay(int cou) {
    setOverlay(true);
    co_await eng::seconds(0.5);
    if (cou == 1) {
        if (Admob_Intersitial* admob = Admob_Intersitial::Instance->get())
            admob->ShowInterstitialAd();
        else
            eng::log::warn("No Admob_Intersitial to show; this placement shows nothing");
    } else if (cou == 0) {
        HybridAdManager::Instance(world()).ShowInterstitial();
    }
    co_await eng::seconds(1.5);
    setOverlay(false);
}

void ShowAdsController::setOverlay(bool on) {
    // With no overlay set, the ad is still requested on the same timing.
    if (eng::Object* overlay = LoadingAdvertisment.get()) overlay->setActive(on);
}
