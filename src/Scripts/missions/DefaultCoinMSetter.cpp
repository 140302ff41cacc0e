/*
 * onEnable resets the panel to its uncollected look, and start takes the balance that
 * CollectCoinBT later measures against the promotion. A press switches the panel to its buttons
 * and stores the new balance.
 */
#include "Scripts/missions/DefaultCoinMSetter.h"

#include <string>

#include "Engine/animation/Animator.h"
#include "Engine/audio/AudioSource.h"
#include "Engine/core/Settings.h"
#include "Engine/ui/Label.h"
#include "Settings/Keys.h"

namespace {

constexpr int kPromotion = 1000;
constexpr int kCollected = 100;

}  // namespace

void DefaultCoinMSetter::onEnable() {
    CollectButton->setActive(true);
    CoinContainer->setActive(true);
    BTNContainer->setActive(false);
    BeginPrompt->setActive(true);
    NopromotedText->setActive(false);
    promotedtext->setActive(false);
}

void DefaultCoinMSetter::start() {
    totalCoins = settings().get(keys::Coins);
    GameCoins->text = std::to_string(totalCoins);
}

void DefaultCoinMSetter::CollectCoinBT() {
    eng::Animator& coins = *eng::Ref<eng::Animator>(CoinContainer->get<eng::Animator>());
    coins.play("CoinMove");
    AudioPlayer->clip = Coins;
    AudioPlayer->play();
    BeginPrompt->setActive(false);

    // With totalCoins at 940 the label asks for 60 more; at exactly 1000 needsMore is false and
    // the promoted text shows.
    const bool needsMore = totalCoins < kPromotion;
    NopromotedText->setActive(needsMore);
    promotedtext->setActive(!needsMore);
    if (needsMore) {
        reqamount = kPromotion - totalCoins;
        RequiredCoins->text = std::to_string(reqamount);
    }

    coins.play("Idle");
    CoinContainer->setActive(false);
    BTNContainer->setActive(true);

    // Read again from the settings instead of using totalCoins, so a second press builds on the
    // first one's 100.
    const int balance = settings().get(keys::Coins) + kCollected;
    settings().set(keys::Coins, balance);
    GameCoins->text = std::to_string(balance);
}
