// The daily reward's ads: the double reward by rewarded video, the two interstitial buttons and the debug button.

#include "Ads/Managers/HybridAdManager.h"
#include "Ads/Managers/PlacementRule.h"
#include "Ads/Managers/RewardedPath.h"
#include "Engine/core/Log.h"
#include "Engine/scene/World.h"
#include "Services/ServiceHub.h"
#include "Shell/UI/DailyRewardSystem.h"

namespace {

// By DayRewardCollected 1..7: twice the reward of the last day claimed.
constexpr std::array<int, DailyRewardSystem::TotalRewardDays> kDoubleCoins{100, 200, 400, 600, 800, 1000, 2000};

}  // namespace

void DailyRewardSystem::WatchRewarded() {
    AD_Panel->setActive(true);
    after(eng::Seconds(2), &DailyRewardSystem::Rewarded_Call);
}

void DailyRewardSystem::Rewarded_Call() {
    after(eng::Seconds(0.5), &DailyRewardSystem::Late_Watch);
    // The video may pay after this panel, or the whole menu, is gone: the reward holds the store and a Ref to the
    // label, never this component.
    ShowRewardedVideo(world(), [&store = settings(), cash = Cash] { GrantDoubleReward(store, cash); });
}

void DailyRewardSystem::Late_Watch() {
    DoubleReward_Panel->setActive(false);
    Reward_Panel->setActive(true);
    AD_Panel->setActive(false);
}

void DailyRewardSystem::NoThanks() {
    DoubleReward_Panel->setActive(false);
    Reward_Panel->setActive(true);
}

void DailyRewardSystem::DoubleReward() { GrantDoubleReward(settings(), Cash); }

void DailyRewardSystem::GrantDoubleReward(eng::Settings& settings, const eng::Ref<eng::Label>& cash) {
    const int collected = settings.get(keys::DayRewardCollected);
    if (collected < 1 || collected > TotalRewardDays) return;
    settings.set(keys::Coins, settings.get(keys::Coins) + kDoubleCoins[size_t(collected - 1)]);
    if (eng::Label* label = cash.get()) label->text = std::to_string(settings.get(keys::Coins));
}

void DailyRewardSystem::ShowInterstatial() { PlacementRule(settings(), keys::interPlacement_DailyReward); }

void DailyRewardSystem::Late_ShowInterstatial_AD() {
    after(eng::Seconds(keys::isTrue(settings(), keys::AppOpenBehind) ? 2.0 : 0.8), &DailyRewardSystem::AfterOff);
    // Straight to the manager: no ad gate and no placement rule here, only the manager's and the units' own tests.
    if (HybridAdManager* manager = HybridAdManager::instance->get())
        manager->ShowInterstitial();
    else
        eng::log::warn("No HybridAdManager; the daily reward's interstitial shows nothing");
}

void DailyRewardSystem::AfterOff() { AD_Panel->setActive(false); }

void DailyRewardSystem::showMax() { services::hub(world()).networkB().showTestScreen(); }
