// The menu's daily reward: one claim every 24 hours from a table of seven coin rewards, a tick for each day claimed,
// a countdown to the next claim, a rewarded video that pays twice the last reward, two interstitial buttons and a
// debug button. The state lives in the settings store, the claim time as fixed-format text (see ClaimTime.h).
// The scene sets `AD_Panel`, the seven `DayCheck` ticks and `DayButton` buttons, `claimButton` (bound here),
// `timeRemainingText`, `rewardDescriptionText`, `Cash`, `Reward_Panel` and `DoubleReward_Panel`, and binds
// WatchRewarded(), NoThanks(), ShowInterstatial(), Late_ShowInterstatial_AD() and showMax() to their buttons. The
// component's object must stay active: the countdown ends when it goes inactive and does not start again.
#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <string>

#include "Engine/core/Settings.h"
#include "Engine/scene/Component.h"
#include "Engine/scene/Object.h"
#include "Engine/scene/Ref.h"
#include "Engine/ui/Button.h"
#include "Engine/ui/Label.h"
#include "Settings/Keys.h"

class DailyRewardSystem : public eng::Component {
public:
    static constexpr eng::StringKey LastClaimTimeKey = keys::LastClaimTime;
    static constexpr eng::IntKey RewardCycleCompletedKey = keys::RewardCycleCompleted;
    static constexpr int RewardIntervalInHours = 24;
    static constexpr int TotalRewardDays = 7;
    // The claim times before the first claim.
    static constexpr int64_t kNoClaim = std::numeric_limits<int64_t>::min();

    // Seconds since the epoch.
    int64_t lastClaimTime = kNoClaim;
    int64_t currentTime = 0;
    eng::Ref<eng::Object> AD_Panel;
    eng::RefList<eng::Object> DayCheck;
    eng::RefList<eng::Button> DayButton;
    eng::Ref<eng::Button> claimButton;
    eng::Ref<eng::Label> timeRemainingText;
    eng::Ref<eng::Label> rewardDescriptionText;
    eng::Ref<eng::Label> Cash;
    bool isFirstTimeClaim = false;
    eng::Ref<eng::Object> Reward_Panel;
    eng::Ref<eng::Object> DoubleReward_Panel;
    std::array<std::string, TotalRewardDays> rewards{"50 Coins",  "100 Coins", "200 Coins", "300 Coins",
                                                     "400 Coins", "500 Coins", "1000 Coins"};

    void start() override;
    void UpdateClaimButtonAndTimer();
    void UpdateRewardDescription();
    // "{0}h {1}m {2}s" of the hours, minutes and seconds components; whole days are dropped.
    static std::string FormatTimeRemaining(int64_t remaining);
    void OnClaimButtonClick();
    // Pays one row of the table, for day index 0..6.
    void GiveReward(int day);

    // The double reward: the waiting panel, the rewarded video 2 s later, the offer closed 0.5 s after that.
    void WatchRewarded();
    void Rewarded_Call();
    void Late_Watch();
    void NoThanks();
    void DoubleReward();
    void ShowInterstatial();
    void Late_ShowInterstatial_AD();
    void AfterOff();
    void showMax();

    // The reward of the double video, by the last day claimed. It needs no live component, so that a video that
    // pays after the panel is gone still grants its coins; the label is written only while it lives.
    static void GrantDoubleReward(eng::Settings& settings, const eng::Ref<eng::Label>& cash);

private:
    eng::Sequence Timer();
    int dayIndex() const;
};
