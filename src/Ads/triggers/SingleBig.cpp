/*
 * While ads are allowed, logs one of two texts by whether the top banner has a view, then shows or
 * loads the medium rectangle.
 */
#include "Ads/triggers/SingleBig.h"

#include "Ads/Managers/PlacementRule.h"
#include "Ads/triggers/ScreenBanners.h"
#include "Engine/core/Log.h"

void SingleBig::onEnable() {
    if (!AdsAllowed(settings())) return;
    eng::log::info("{}", screen_banners::topBannerHasView() ? "Banner Adsd1" : "Banner Adsd2");
    screen_banners::showOrLoadMRec();
}

void SingleBig::onDisable() {
    if (AdsAllowed(settings())) screen_banners::hideMRec();
}
