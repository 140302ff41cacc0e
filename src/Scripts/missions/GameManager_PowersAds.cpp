// The game scene's own ad hooks: the interstitial buttons, the banner-removal offer that comes 20 s into a visit, and
// the enable hook that picks the normal or the remote set of power buttons.
#include <chrono>

#include "Ads/Managers/HybridAdManager.h"
#include "Ads/Managers/PlacementRule.h"
#include "Ads/units/AdmobBanner.h"
#include "Engine/core/Log.h"
#include "Engine/scene/World.h"
#include "Scripts/missions/GameManager.h"
#include "Settings/Keys.h"

using namespace std::chrono_literals;

namespace {

constexpr auto kOfferDelay = 20s;
// An app-open ad may come up behind the interstitial; the overlay then stays longer.
constexpr auto kOverlayWithAppOpen = 2s;
constexpr auto kOverlay = 0.8s;

// The banner-removal video's reward only says so; it needs no live visit.
void logReward() { eng::log::info("Reward Givenss0"); }

}  // namespace

void GameManager::onEnable() {
    eng::Settings& s = settings();
    // A scene without power buttons has no container to choose.
    if (!FightButtons.empty()) {
        const bool remote = keys::isTrue(s, keys::powerByRemote);
        FightButtonsRemote[0]->setActive(remote);
        FightButtons[0]->setActive(!remote);
    }
    if (keys::isFalse(s, keys::AdVanish) && keys::isTrue(s, keys::RB_MaximizeView) && val != 1)
        after(kOfferDelay, &GameManager::Show_RB_MaximizeView);
}

void GameManager::ShowInterstatial_AD() { PlacementRule(settings(), keys::interPlacement_Others); }
void GameManager::ShowInterstatial() { PlacementRule(settings(), keys::interPlacement_Others); }
void GameManager::InterAD() { PlacementRule(settings(), keys::interPlacement_SkipCutScene); }

// No gate and no placement value: the manager's waterfall at once.
void GameManager::Late_ShowInterstatial_AD() {
    after(keys::isTrue(settings(), keys::AppOpenBehind) ? kOverlayWithAppOpen : kOverlay, &GameManager::AfterOff);
    HybridAdManager::Instance(world()).ShowInterstitial();
}

void GameManager::AfterOff() { AD_Panel->setActive(false); }

void GameManager::Show_RB_MaximizeView() { RB_MaximizeView->setActive(true); }

// The banner goes whether or not a video shows or pays; the video is asked of network B alone, with no fallback.
void GameManager::Remove_RB_MaximizeView() {
    val = 1;
    if (AdmobBanner* banner = AdmobBanner::Instance->get())
        banner->DestroyAd();
    else
        eng::log::warn("No AdmobBanner to remove");
    HybridAdManager::Instance(world()).ShowRewarded(&logReward);
}

void GameManager::Reward() { logReward(); }
