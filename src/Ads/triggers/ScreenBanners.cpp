/*
 * Gives the screen triggers steps that keep no state of their own and reach the three units
 * through their static Instance references. The compound steps, bannerBack and
 * rectanglesOverBanner, are built from the single ones, and each step looks its unit up afresh.
 */
#include "Ads/triggers/ScreenBanners.h"

#include <string_view>

#include "Ads/units/AdMobMRec.h"
#include "Ads/units/AdmobBanner.h"
#include "Ads/units/AdmobBigBannerLight.h"
#include "Engine/core/Log.h"

namespace screen_banners {

namespace {

// Null comes back after the warning, so callers must test the pointer before using it.
template <class Unit>
Unit* started(std::string_view unitName) {
    Unit* unit = Unit::Instance->get();
    if (!unit) eng::log::warn("No {} has started; its step on this screen is skipped", unitName);
    return unit;
}

AdMobMRec* mrec() { return started<AdMobMRec>("AdMobMRec"); }
AdmobBanner* topBanner() { return started<AdmobBanner>("AdmobBanner"); }
AdmobBigBannerLight* bigBanner() { return started<AdmobBigBannerLight>("AdmobBigBannerLight"); }

}  // namespace

void showOrLoadMRec() {
    if (AdMobMRec* unit = mrec()) {
        if (unit->hasView())
            unit->ShowAd();
        else
            unit->LoadAd();
    }
}

void showOrLoadBigBanner() {
    if (AdmobBigBannerLight* unit = bigBanner()) {
        if (unit->_bigbannerViewLight)
            unit->ShowBigBannerAd();
        else
            unit->LoadBigBannerAd();
    }
}

void bannerBack() {
    // The two hides stand outside this test, so the rectangles go even when the top banner has not
    // started.
    if (AdmobBanner* unit = topBanner()) unit->ShowAd();
    hideMRec();
    hideBigBanner();
}

void rectanglesOverBanner() {
    hideTopBanner();
    showOrLoadMRec();
    showOrLoadBigBanner();
}

void hideTopBanner() {
    if (AdmobBanner* unit = topBanner()) unit->HideAd();
}

void hideMRec() {
    if (AdMobMRec* unit = mrec()) unit->HideAd();
}

void hideBigBanner() {
    if (AdmobBigBannerLight* unit = bigBanner()) unit->HideBigBannerAd();
}

void destroyBigBanner() {
    if (AdmobBigBannerLight* unit = bigBanner()) unit->DestroyBigBannerAd();
}

bool topBannerHasView() {
    // Reads Instance directly instead of through started, so a unit that has not started gives
    // false without a warning.
    AdmobBanner* unit = AdmobBanner::Instance->get();
    return unit && unit->hasView();
}

}  // namespace screen_banners
