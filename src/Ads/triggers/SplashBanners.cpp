/*
 * Queues the app-open request and the rectangles on enable if ShowAdsOnSplash reads true at that
 * moment. AdsAllowed is asked only when the rectangles are due and when they are to be hidden, so
 * the app-open request does not depend on it here.
 */
#include "Ads/triggers/SplashBanners.h"

#include "Ads/Managers/HybridAdManager.h"
#include "Ads/Managers/PlacementRule.h"
#include "Ads/triggers/ScreenBanners.h"
#include "Settings/Keys.h"

void SplashBanners::onEnable() {
    if (!keys::isTrue(settings(), keys::ShowAdsOnSplash)) return;
    after(eng::Seconds(10), &SplashBanners::showAppOpen);
    after(eng::Seconds(11), &SplashBanners::call);
}

// The manager and its units apply their own tests.
void SplashBanners::showAppOpen() { HybridAdManager::Instance(world()).ShowSplash(); }

void SplashBanners::call() {
    if (!AdsAllowed(settings())) return;
    screen_banners::showOrLoadMRec();
    screen_banners::showOrLoadBigBanner();
}

void SplashBanners::onDisable() {
    if (!AdsAllowed(settings()) || !keys::isTrue(settings(), keys::ShowAdsOnSplash)) return;
    screen_banners::hideMRec();
    screen_banners::hideBigBanner();
}
