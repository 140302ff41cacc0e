/*
 * Shows or loads the medium rectangle on enable and hides it on disable, each behind AdsAllowed.
 */
#include "Ads/triggers/BigBanner.h"

#include "Ads/Managers/PlacementRule.h"
#include "Ads/triggers/ScreenBanners.h"

void BigBanner::onEnable() {
    if (AdsAllowed(settings())) screen_banners::showOrLoadMRec();
}

void BigBanner::onDisable() {
    if (AdsAllowed(settings())) screen_banners::hideMRec();
}
