/*
 * Decides from the stored settings whether an interstitial place may show, then hands its value to
 * the ShowAdsController.
 */
#include "Ads/Managers/PlacementRule.h"

#include "Ads/Managers/ShowAdsController.h"
#include "Engine/core/Log.h"
#include "Settings/Keys.h"

bool AdsAllowed(const eng::Settings& settings) {
    return settings.get(keys::removeAds) == 0 && keys::isFalse(settings, keys::AdVanish);
}

void PlacementRule(const eng::Settings& settings, eng::IntKey place) {
    if (!AdsAllowed(settings)) return;
    const int value = settings.get(place);
    // Tested before the controller is looked up, so a place set to 2, for example, ends here and
    // no overlay appears.
    if (value != 0 && value != 1) {
        eng::log::info("Ads is Not going to Show !");
        return;
    }
    ShowAdsController* controller = ShowAdsController::instance->get();
    if (!controller) {
        eng::log::warn("No ShowAdsController has started; the {} placement is skipped", place.name);
        return;
    }
    controller->ShowIntersitialAds(value);
}
