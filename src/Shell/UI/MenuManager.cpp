/*
 * Sets up the menu's panels from flags in the settings store, shows the banner and balance, and
 * serves the buttons. onEnable() decides on the optional panels, and start() may then hide the
 * daily reward again after a return from the game. The switches only write their settings, and the
 * interstitial places go through PlacementRule(). Both ways into the game scene share one delayed
 * loading sequence.
 */
#include "Shell/UI/MenuManager.h"

#include <string>

#include "Ads/Managers/HybridAdManager.h"
#include "Ads/Managers/PlacementRule.h"
#include "Ads/units/AdmobBanner.h"
#include "Engine/core/App.h"
#include "Engine/core/Log.h"
#include "Engine/scene/World.h"
#include "Services/ServiceHub.h"
#include "Settings/Keys.h"
#include "Shell/UI/WebPages.h"

void MenuManager::awake() { RoyalPass->setActive(keys::isTrue(settings(), keys::RoyalPass)); }

void MenuManager::onEnable() {
    const eng::Settings& s = settings();
    // While the RoyalPass panel may show, the country and avatar panel waits for callACPanel().
    if (keys::isFalse(s, keys::RoyalPass)) {
        const int country = s.get(keys::CountryPanel);
        // Due until the avatar step is recorded: country 1 with avatar 0 still opens the panel at
        // the avatar step, while avatar 1 keeps it closed.
        const bool stepDue = s.get(keys::AvatarPanel) == 0 && (country == 0 || country == 1);
        ACPanel->setActive(keys::isTrue(s, keys::ACPanel) && stepDue);
    }
    DailyReward->setActive(keys::isTrue(s, keys::Reward_Unlock_Everything));
}

void MenuManager::start() {
    // Straight to the service: the analytics bridge's init flag does not gate this event.
    services::hub(world()).analytics().logEvent("Main Menu Start");
    showBanner();
    Cash->text = std::to_string(settings().get(keys::Coins));
    // A one-time mark: it hides the daily-reward panel that onEnable() may have shown, and is
    // reset so that a later start is not affected.
    if (settings().get(keys::BacktoMenu) == 1) {
        DailyReward->setActive(false);
        settings().set(keys::BacktoMenu, 0);
    }
}

// Needs both the banner instance, which tells whether a view exists, and the unit filed under
// Admob in the manager, which carries out the call. If either is absent, the menu goes on without
// a banner.
void MenuManager::showBanner() {
    AdmobBanner* banner = AdmobBanner::Instance->get();
    HybridAdManager* manager = HybridAdManager::instance->get();
    AbstractAd* unit = nullptr;
    if (manager) {
        auto it = manager->BannersDictionary.find(MediationNetwork::Admob);
        if (it != manager->BannersDictionary.end()) unit = it->second.get();
    }
    if (!banner || !unit) {
        eng::log::warn("No network-A banner unit is filed; the menu shows no banner");
        return;
    }
    if (banner->hasView()) {
        eng::log::info("Show Loads>>>");
        unit->ShowAd();
    } else {
        eng::log::info("Banners Loads>>>");
        unit->LoadAd();
    }
}

// Splash sets this to 1 during a launch; back at 0, it makes SceneManagerX open the intro part on
// the next launch.
void MenuManager::onQuit() { settings().set(keys::PrivacyDone, 0); }

void MenuManager::showInterRoyalPass() {
    // Scheduled apart from the ad, so the panel's turn comes after 2 s whatever the placement rule
    // decides.
    after(eng::Seconds(2), &MenuManager::callACPanel);
    PlacementRule(settings(), keys::interPlacement_RoyalPass);
}

void MenuManager::callACPanel() { ACPanel->setActive(keys::isTrue(settings(), keys::ACPanel)); }

void MenuManager::Play_Checker() { PlacementRule(settings(), keys::interPlacement_MainMenuPlay); }

void MenuManager::SoundOFF() { settings().set(keys::SoundOFF, 1); }
void MenuManager::SoundON() { settings().set(keys::SoundOFF, 0); }
void MenuManager::MusicOFF() { settings().set(keys::MusicOFF, 1); }
void MenuManager::MusicON() { settings().set(keys::MusicOFF, 0); }

void MenuManager::Privacy() { openPrivacyPolicy(app()); }
void MenuManager::RateUS() { openStorePage(app()); }
void MenuManager::MoreGames() { openStorePage(app()); }
void MenuManager::ExitAPP() { app().quit(); }

void MenuManager::LoadGamePlay() {
    Loading->setActive(true);
    run(LoadSceneAfterDelay(sceneName, delayBeforeLoading));
}

void MenuManager::StartLoadingScene() { run(LoadSceneAfterDelay(sceneName, delayBeforeLoading)); }

// The name is taken by value because the sequence outlives the call that starts it; its frame
// holds the copy across the waits.
eng::Sequence MenuManager::LoadSceneAfterDelay(std::string sceneName, float delay) {
    co_await eng::seconds(delay);
    std::shared_ptr<eng::SceneLoad> load = world().loadSceneAsync(sceneName);
    while (!load->done) co_await eng::nextFrame;
}
