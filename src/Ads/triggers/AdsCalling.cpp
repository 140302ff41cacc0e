/*
 * Swaps the top banner for the rectangles on enable and queues two timed steps; the 6 s step asks
 * AdsAllowed again, since the answer can change meanwhile.
 */
#include "Ads/triggers/AdsCalling.h"

#include "Ads/Managers/PlacementRule.h"
#include "Ads/triggers/ScreenBanners.h"
#include "Settings/Keys.h"

void AdsCalling::onEnable() {
    if (!AdsAllowed(settings())) return;
    after(eng::Seconds(6), &AdsCalling::OffBigBanner);
    after(eng::Seconds(7.5), &AdsCalling::ShowInterstatial);
    screen_banners::rectanglesOverBanner();
}

void AdsCalling::OffBigBanner() {
    if (AdsAllowed(settings())) screen_banners::bannerBack();
}

void AdsCalling::ShowInterstatial() { PlacementRule(settings(), keys::interPlacement_LoadingScreen); }
