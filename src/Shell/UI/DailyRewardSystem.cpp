/*
 * Keeps the claim button, the countdown and the reward text in step with the stored claim time.
 * start() restores the saved state and, unless the cycle is complete, starts Timer(), which
 * refreshes the clock and the display once a second. dayIndex() and the display methods read the
 * currentTime member rather than the clock, so a caller must set it first. A click pays through
 * GiveReward() and then stores the new claim time.
 */
#include "Shell/UI/DailyRewardSystem.h"

#include "Engine/core/App.h"
#include "Engine/core/Log.h"
#include "Shell/UI/ClaimTime.h"

namespace {

// By day index 0..6, in coins. The `rewards` texts and the doubled table of the ads code repeat
// these amounts, so the three must change together.
constexpr std::array<int, DailyRewardSystem::TotalRewardDays> kClaimCoins{50, 100, 200, 300, 400, 500, 1000};
constexpr int64_t kInterval = int64_t(DailyRewardSystem::RewardIntervalInHours) * 3600;

}  // namespace

void DailyRewardSystem::start() {
    claimButton->onClick.add(*this, "OnClaimButtonClick", [this] { OnClaimButtonClick(); });

    const std::string stored = settings().get(LastClaimTimeKey);
    // An empty text means that no claim is stored, so it skips the parser and the warning below.
    const std::optional<int64_t> parsed = stored.empty() ? std::nullopt : parseClaimTime(stored);
    if (!stored.empty() && !parsed)
        eng::log::warn("The last claim time \"{}\" is not a date and time; taken as no claim yet", stored);
    lastClaimTime = parsed.value_or(kNoClaim);
    isFirstTimeClaim = !parsed;
    currentTime = app().now();

    if (settings().get(RewardCycleCompletedKey) == 1) {
        claimButton->interactable = false;
        rewardDescriptionText->text = "You have claimed all rewards!";
    } else {
        UpdateClaimButtonAndTimer();
        run(Timer());
    }

    const int collected = settings().get(keys::DayRewardCollected);
    if (collected >= 1 && collected <= TotalRewardDays)
        for (int i = 0; i < collected; ++i) DayCheck[size_t(i)]->setActive(true);
}

eng::Sequence DailyRewardSystem::Timer() {
    for (;;) {
        currentTime = app().now();
        UpdateClaimButtonAndTimer();
        co_await eng::seconds(1);
    }
}

int DailyRewardSystem::dayIndex() const { return claimDayIndex(isFirstTimeClaim, lastClaimTime, currentTime); }

void DailyRewardSystem::UpdateClaimButtonAndTimer() {
    // Before the first claim lastClaimTime is the smallest int64_t, and subtracting it could
    // overflow, so the span is not computed then.
    const int64_t span = isFirstTimeClaim ? 0 : currentTime - lastClaimTime;
    if (isFirstTimeClaim || span >= kInterval) {
        claimButton->interactable = true;
        timeRemainingText->text = "Claim your daily reward!";
        UpdateRewardDescription();
    } else {
        claimButton->interactable = false;
        // With a claim 3661 s ago, 86400 - 3661 = 82739 s remain, shown as "22h 58m 59s".
        timeRemainingText->text = "Time remaining: " + FormatTimeRemaining(kInterval - span);
    }
}

void DailyRewardSystem::UpdateRewardDescription() {
    // Only a claimable state comes here, whose index lies in 0..6.
    const int day = dayIndex();
    if (day < 0 || day >= TotalRewardDays) return;
    rewardDescriptionText->text = "Today's reward: " + rewards[size_t(day)];
}

std::string DailyRewardSystem::FormatTimeRemaining(int64_t remaining) {
    // The components of a span, truncated toward zero as a clock's parts are.
    const int64_t hours = remaining / 3600 % 24;
    const int64_t minutes = remaining / 60 % 60;
    const int64_t seconds = remaining % 60;
    return std::to_string(hours) + "h " + std::to_string(minutes) + "m " + std::to_string(seconds) + "s";
}

void DailyRewardSystem::OnClaimButtonClick() {
    currentTime = app().now();
    // The index depends on lastClaimTime and isFirstTimeClaim, so it must be taken before both are
    // overwritten below.
    const int day = dayIndex();
    GiveReward(day);
    lastClaimTime = currentTime;
    settings().set(LastClaimTimeKey, formatClaimTime(lastClaimTime));
    settings().save();
    isFirstTimeClaim = false;
    claimButton->interactable = false;
    if (day == TotalRewardDays - 1) {
        settings().set(RewardCycleCompletedKey, 1);
        rewardDescriptionText->text = "You have claimed all rewards!";
    } else {
        timeRemainingText->text = "Claimed! Wait 24 hours for next reward.";
    }
}

void DailyRewardSystem::GiveReward(int day) {
    if (day < 0 || day >= TotalRewardDays) {
        eng::log::error("Invalid day for reward.");
        return;
    }
    settings().set(keys::Coins, settings().get(keys::Coins) + kClaimCoins[size_t(day)]);
    Cash->text = std::to_string(settings().get(keys::Coins));
    DayCheck[size_t(day)]->setActive(true);
    DayButton[size_t(day)]->setEnabled(false);
    // Stored as a count, not an index: day 2 pays 200 coins and stores 3, from which start() ticks
    // entries 0..2 and GrantDoubleReward() picks its third row, 400.
    settings().set(keys::DayRewardCollected, day + 1);
}
