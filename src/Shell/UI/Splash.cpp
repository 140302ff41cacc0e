/*
 * Prepares the balance and swaps the scene's two parts, all within start().
 */
#include "Shell/UI/Splash.h"

#include <string>

#include "Settings/Keys.h"
#include "Shell/UI/WebPages.h"

namespace {
constexpr int kFirstRunCoins = 50;
}

void Splash::start() {
    Instance = eng::Ref<Splash>(this);
    // Tests for the key, not for a zero balance, so a player who has spent everything is not
    // granted the coins again.
    if (!settings().has(keys::Coins)) settings().set(keys::Coins, kFirstRunCoins);
    Cash->text = std::to_string(settings().get(keys::Coins));
    PostLoad();
}

void Splash::PostLoad() {
    Privacy_Data->setActive(false);
    Menu_Data->setActive(true);
    // Lets SceneManagerX go straight to the menu part until MenuManager::onQuit() resets it.
    settings().set(keys::PrivacyDone, 1);
}

void Splash::Policy() { openPrivacyPolicy(app()); }
