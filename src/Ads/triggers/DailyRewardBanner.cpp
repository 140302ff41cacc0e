/*
 * Shows or loads the medium rectangle on enable and hides it on disable, while removeAds is 0.
 */
#include "Ads/triggers/DailyRewardBanner.h"

#include "Ads/triggers/ScreenBanners.h"
#include "Settings/Keys.h"

void DailyRewardBanner::onEnable() {
    if (settings().get(keys::removeAds) == 0) screen_banners::showOrLoadMRec();
}

void DailyRewardBanner::onDisable() {
    if (settings().get(keys::removeAds) == 0) screen_banners::hideMRec();
}
