// The way out of an arrest: a bribe paid by a video takes the player back to the city, whether or not the video pays
// anything; refusing takes him to jail, and the jail screen's own buttons end the visit.
#include <chrono>

#include "Ads/Managers/PlacementRule.h"
#include "Ads/Managers/RewardedPath.h"
#include "Engine/animation/Timeline.h"
#include "Engine/scene/World.h"
#include "Scripts/missions/GameManager.h"
#include "Settings/Keys.h"

using namespace std::chrono_literals;

namespace {

// How long each bribe's cut scene plays on before the scene reloads into the city.
constexpr auto kRewardedBribeCut = 23.7s;
constexpr auto kVideoBribeCut = 28s;
// The refusal holds the bribe cut scene this long before the officer is led away.
constexpr auto kJailRefusal = 5s;
constexpr auto kJailCut = 42s;

void leaveForJail(GameManager& gm) {
    gm.BribeCanvas->setActive(false);
    gm.BribeDirector->stop();
    gm.BribeCut->setActive(false);
    gm.NotEnoughforBribe->setActive(false);
    gm.GojailCut->setActive(true);
    gm.GarageParent->setActive(false);
}

void arriveInJail(GameManager& gm) {
    gm.GojailCut->setActive(false);
    gm.GarageParent->setActive(true);
    gm.GotinJail_Screen->setActive(true);
    gm.DeafeatEmbarrasCut->setActive(true);
}

eng::Sequence JailEnough_Func(GameManager& gm) {
    leaveForJail(gm);
    co_await kJailCut;
    arriveInJail(gm);
}

eng::Sequence GotoJail_Func(GameManager& gm) {
    co_await kJailRefusal;
    leaveForJail(gm);
    co_await kJailCut;
    arriveInJail(gm);
}

}  // namespace

void GameManager::GiveBribe() {
    BribePanel->setActive(false);
    BribeCanvas->setActive(false);
    BribeDirector->resume();
    after(kRewardedBribeCut, &GameManager::BacktoCity_Func);
    // The video may pay after this visit has ended: the reward holds the store, never this controller, and unlocks
    // through whichever visit is live by then.
    ShowRewardedVideo(world(), [&store = settings()] { unlockCurrentPower(store); });
}

void GameManager::WatchVideoBribe() {
    BribePanel->setActive(false);
    NotEnoughforBribe->setActive(false);
    BribeCut->setActive(true);
    after(kVideoBribeCut, &GameManager::BacktoCity_Func);
    PlacementRule(settings(), keys::interPlacement_Others);
}

void GameManager::Choose_Jail() { run(GotoJail_Func(*this)); }

void GameManager::Choose_JailWithEnough() { run(JailEnough_Func(*this)); }
