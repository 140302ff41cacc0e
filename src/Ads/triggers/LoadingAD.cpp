/*
 * Drops the big banner on awake, then on enable swaps the top banner for the rectangles and queues
 * two timed steps. OffBigBanner tells onDisable through offBigBannerCalled that the banner is
 * already back.
 */
#include "Ads/triggers/LoadingAD.h"

#include "Ads/Managers/PlacementRule.h"
#include "Ads/triggers/ScreenBanners.h"
#include "Settings/Keys.h"

void LoadingAD::awake() {
    if (AdsAllowed(settings())) screen_banners::destroyBigBanner();
}

void LoadingAD::onEnable() {
    offBigBannerCalled = false;
    if (!AdsAllowed(settings())) return;
    // The calls of an earlier showing still run: nothing cancels a timed call.
    after(eng::Seconds(6), &LoadingAD::OffBigBanner);
    after(eng::Seconds(7.5), &LoadingAD::ShowInterstatial);
    screen_banners::rectanglesOverBanner();
}

void LoadingAD::OffBigBanner() {
    offBigBannerCalled = true;
    if (AdsAllowed(settings())) screen_banners::bannerBack();
}

void LoadingAD::ShowInterstatial() { PlacementRule(settings(), keys::interPlacement_LoadingScreen); }

void LoadingAD::onDisable() {
    // On a first showing, leaving at 4 s finds the flag false and restores the banner here;
    // leaving at 7 s does not.
    if (!offBigBannerCalled && AdsAllowed(settings())) screen_banners::bannerBack();
}
