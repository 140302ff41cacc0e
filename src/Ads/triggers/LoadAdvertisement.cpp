/*
 * Puts up an overlay, requests an interstitial through HybridAdManager and takes the overlay down
 * on a timer, whether or not an ad appeared. WinIntersitial and CloseInter act as one-shot flags
 * that a request resets to 0.
 */
#include "Ads/triggers/LoadAdvertisement.h"

#include "Ads/Managers/HybridAdManager.h"
#include "Engine/core/Log.h"
#include "Engine/scene/World.h"
#include "Settings/Keys.h"

void LoadAdvertisement::onEnable() {
    eng::Object* buttons = world().findByTag("SkipButtons");
    Dummy = buttons;
    LoadingAdvertisment = buttons ? buttons->child(1) : nullptr;
    if (LoadingAdvertisment)
        LoadingAdvertisment->setActive(true);
    else
        eng::log::warn("No overlay under an object tagged SkipButtons; the interstitial comes without it");
    after(eng::Seconds(1), &LoadAdvertisement::Load);
    after(eng::Seconds(3), &LoadAdvertisement::FalseLoad);
}

void LoadAdvertisement::Load() {
    // The early return leaves CloseInter alone: with both flags at 1, this request clears
    // WinIntersitial and a later one clears CloseInter.
    if (settings().get(keys::WinIntersitial) == 1) {
        HybridAdManager::Instance(world()).ShowInterstitial();
        settings().set(keys::WinIntersitial, 0);
        return;
    }
    const int closeInter = settings().get(keys::CloseInter);
    HybridAdManager::Instance(world()).ShowInterstitial();
    if (closeInter == 1) settings().set(keys::CloseInter, 0);
}

void LoadAdvertisement::FalseLoad() {
    eng::log::info("Check");
    if (LoadingAdvertisment) LoadingAdvertisment->setActive(false);
}
