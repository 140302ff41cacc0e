/*
 * Checks how the time since the last claim decides the daily reward: which day is due, what it
 * pays and what the panel shows. Daily builds a panel over a prepared store, a frame runs its
 * start hook, and the tests then click the claim button or ask for the video, and read labels and
 * settings back. Time has two sources here: the device clock, moved with setNow, gives the elapsed
 * days, while stepped frames drive the countdown and the delays of the video offer. The tests of
 * the claim time's text form come first, since the stored claim depends on it.
 */
#include <gtest/gtest.h>

#include "Ads/Managers/HybridAdManager.h"
#include "Engine/ui/Button.h"
#include "Engine/ui/Label.h"
#include "Settings/Keys.h"
#include "Shell/UI/ClaimTime.h"
#include "Shell/UI/DailyRewardSystem.h"
#include "UIFixture.h"

namespace {

constexpr int64_t kHour = 3600;
constexpr int64_t kDay = 24 * kHour;

// Records that it was shown and reports nothing back, so a test plays the end of the video itself
// by calling the manager's RewardedVideoCompleted.
class RewardedUnit : public AbstractAd {
public:
    int shows = 0;
    void InitializeAd() override {}
    void LoadAd() override {}
    void ShowAd() override { ++shows; }
    void UpdateScript() override {}
};

// The daily-reward panel as the menu scene holds it. `before` sets the store and the persistent objects up before
// the panel is built; the panel's start hook runs on the first frame.
struct Daily {
    UIWorld w;
    UILog log;
    DailyRewardSystem* daily = nullptr;
    eng::Object* panel = nullptr;
    // The device time when the fixture was built. Tests move the clock relative to it and compare
    // stored claim times against it.
    int64_t now = 0;

    template <class F>
    explicit Daily(F&& before) {
        now = w.app.now();
        before(w);
        // Stays open to the end of the constructor, so the panel's references are all set before
        // its hooks need them.
        eng::World::BuildScope scope(w.world);
        panel = &w.object("DailyReward");
        daily = &panel->add<DailyRewardSystem>();
        daily->AD_Panel = w.object("AD_Panel", panel, false);
        daily->Reward_Panel = w.object("Reward_Panel", panel, false);
        // Starts visible, unlike the two panels above, so the video tests can see the offer being
        // closed.
        daily->DoubleReward_Panel = w.object("DoubleReward_Panel", panel);
        for (int i = 0; i < DailyRewardSystem::TotalRewardDays; ++i) {
            daily->DayCheck.push_back(w.object("DayCheck " + std::to_string(i), panel, false));
            daily->DayButton.push_back(w.object("DayButton " + std::to_string(i), panel).add<eng::Button>());
        }
        daily->claimButton = w.object("Claim", panel).add<eng::Button>();
        daily->timeRemainingText = w.object("TimeRemaining", panel).add<eng::Label>();
        daily->rewardDescriptionText = w.object("RewardDescription", panel).add<eng::Label>();
        daily->Cash = w.object("Cash", panel).add<eng::Label>();
    }
    Daily() : Daily([](UIWorld&) {}) {}

    std::string remaining() const { return daily->timeRemainingText->text; }
    std::string description() const { return daily->rewardDescriptionText->text; }
    bool claimable() const { return daily->claimButton->interactable; }
    int coins() const { return w.settings.get(keys::Coins); }
    bool ticked(int day) const { return daily->DayCheck[size_t(day)]->activeSelf(); }
    // Goes through the button and not a method of the component, so the wiring of the click is
    // tested too.
    void claim() { daily->claimButton->click(); }
};

// A store whose last claim lies `ago` seconds before the device's now.
auto lastClaimAgo(int64_t ago, int collected = 1) {
    // Copies its parameters, because the returned function runs after this call has ended. A
    // negative ago puts the last claim in the future, as when the clock was set back.
    return [=](UIWorld& w) {
        w.settings.set(keys::LastClaimTime, formatClaimTime(w.app.now() - ago));
        w.settings.set(keys::DayRewardCollected, collected);
    };
}

}  // namespace

// The reader accepts the exact form that the writer produces and nothing near it. The rejected
// texts include a missing Z, a blank in place of the T, a 29 February outside a leap year, hour
// 24, minute 60, a trailing blank and a plus sign in the year.
TEST(ClaimTime, ClaimTimesAreWrittenInOneFixedFormAndReadBack) {
    constexpr int64_t newYear2027 = 1798761600;
    EXPECT_EQ(formatClaimTime(newYear2027 + 9 * kHour + 30 * 60), "2027-01-01T09:30:00Z");
    EXPECT_EQ(parseClaimTime("2027-01-01T09:30:00Z"), newYear2027 + 9 * kHour + 30 * 60);
    // 2028 is a leap year, so the last second of 29 February comes right before 1 March.
    EXPECT_EQ(parseClaimTime("2028-02-29T23:59:59Z"), parseClaimTime("2028-03-01T00:00:00Z").value() - 1);
    // Round trips from the epoch itself, from 29 February 2000 and from a time within 2027.
    for (int64_t t : {int64_t(0), int64_t(951782400), newYear2027 + 12345678})
        EXPECT_EQ(parseClaimTime(formatClaimTime(t)), t);
    // The device's own date formats, damaged text and dates that do not exist.
    for (const char* bad :
         {"", "1/1/2027 9:30:00 AM", "01.01.2027 09:30:00", "2027-01-01T09:30:00", "2027-01-01 09:30:00Z",
          "2027-02-29T00:00:00Z", "2027-13-01T00:00:00Z", "2027-01-01T24:00:00Z", "2027-01-01T09:60:00Z",
          "2027-01-01T09:30:00Z ", "+027-01-01T09:30:00Z"})
        EXPECT_FALSE(parseClaimTime(bad)) << bad;
}

// The day index is the number of whole days since the last claim, and from seven on it starts
// again at 0. Two days and 5 seconds give index 2, which pays 200.
TEST(DailyReward, TheTimeSinceTheLastClaimGivesTheDayIndexAndWhetherItCanBeClaimed) {
    struct Case {
        int64_t ago;
        bool claimable;
        const char* text;  // the countdown, or the reward's description when claimable
        int pays;
    };
    // A claim 1h 2m 3s ago is 3723 seconds old; 86400 less that leaves 82677, shown as 22h 57m
    // 57s. Whole days are dropped from the text, so a claim just made shows zero, and one an hour
    // in the future, with 25 hours to go, shows 1h.
    const Case cases[] = {
        {0, false, "Time remaining: 0h 0m 0s", 0},  // the whole day left is dropped
        {1 * kHour + 2 * 60 + 3, false, "Time remaining: 22h 57m 57s", 0},
        {kDay - 1, false, "Time remaining: 0h 0m 1s", 0},
        {kDay, true, "Today's reward: 100 Coins", 100},
        {25 * kHour, true, "Today's reward: 100 Coins", 100},
        {2 * kDay + 5, true, "Today's reward: 200 Coins", 200},
        {5 * kDay, true, "Today's reward: 500 Coins", 500},
        {6 * kDay + 23 * kHour, true, "Today's reward: 1000 Coins", 1000},
        // Seven days or more away: a fresh cycle.
        {7 * kDay, true, "Today's reward: 50 Coins", 50},
        {40 * kDay, true, "Today's reward: 50 Coins", 50},
        // A clock set back before the last claim: the remaining time modulo one day.
        {-kHour, false, "Time remaining: 1h 0m 0s", 0},
    };
    for (const Case& c : cases) {
        Daily d(lastClaimAgo(c.ago));
        d.w.frames(1);
        EXPECT_EQ(d.claimable(), c.claimable) << c.ago;
        EXPECT_EQ(c.claimable ? d.description() : d.remaining(), c.text) << c.ago;
        if (!c.claimable) continue;
        EXPECT_EQ(d.remaining(), "Claim your daily reward!");
        d.claim();
        EXPECT_EQ(d.coins(), c.pays) << c.ago;
        // The stored count follows the elapsed days, not the number of claims. Two days and 5
        // seconds after a claim with 1 collected, index 2 is claimed and 3 is stored, so the
        // skipped day counts as collected.
        EXPECT_EQ(claimDayIndex(false, d.now - c.ago, d.now) + 1, d.w.settings.get(keys::DayRewardCollected));
    }
}

// With nothing in the store the reward is due at once as day 0. The claim must pay, tick the day,
// store the time and lock the button in one go, before another frame runs.
TEST(DailyReward, TheFirstClaimPaysFiftyTicksDayZeroAndStartsTheCountdown) {
    Daily d;
    d.w.frames(1);
    EXPECT_TRUE(d.claimable());
    EXPECT_EQ(d.remaining(), "Claim your daily reward!");
    EXPECT_EQ(d.description(), "Today's reward: 50 Coins");

    d.claim();
    EXPECT_EQ(d.coins(), 50);
    EXPECT_EQ(d.daily->Cash->text, "50");
    EXPECT_TRUE(d.ticked(0));
    EXPECT_FALSE(d.ticked(1));
    EXPECT_FALSE(d.daily->DayButton[0]->enabled());
    EXPECT_TRUE(d.daily->DayButton[1]->enabled());
    EXPECT_EQ(d.w.settings.get(keys::DayRewardCollected), 1);
    EXPECT_EQ(d.w.settings.get(keys::LastClaimTime), formatClaimTime(d.now));
    EXPECT_FALSE(d.w.settings.dirty());  // saved at once
    EXPECT_FALSE(d.claimable());
    EXPECT_EQ(d.remaining(), "Claimed! Wait 24 hours for next reward.");

    // The countdown follows the device's clock once a second of game time, and stands still while the game does.
    d.w.app.setNow(d.now + 1);
    d.w.run(1.0);
    EXPECT_EQ(d.remaining(), "Time remaining: 23h 59m 59s");
    // The clock jumps ahead at once, but the label is rewritten just once per second of game time.
    // Half a second later it still shows the old text, and the next half brings the new one.
    d.w.app.setNow(d.now + 1 * kHour + 2 * 60 + 3);
    d.w.run(0.5);
    EXPECT_EQ(d.remaining(), "Time remaining: 23h 59m 59s");
    d.w.run(0.5);
    EXPECT_EQ(d.remaining(), "Time remaining: 22h 57m 57s");
    d.w.world.setTimeScale(0);
    // A full day has now passed on the device clock, yet five real seconds at scale 0 bring no
    // update. One second at scale 1 is enough to find the reward due.
    d.w.app.setNow(d.now + kDay);
    d.w.run(5);
    EXPECT_FALSE(d.claimable());
    d.w.world.setTimeScale(1);
    d.w.run(1.0);
    EXPECT_TRUE(d.claimable());
    EXPECT_EQ(d.description(), "Today's reward: 100 Coins");
}

// The store counts 3 days collected, but six elapsed days give index 6, the last one. Its claim
// pays 1000, raises the count to 7 and sets the flag that ends the cycle.
TEST(DailyReward, AClaimOnDaySixCompletesTheCycleForGood) {
    auto daySix = lastClaimAgo(6 * kDay, 3);
    Daily d(daySix);
    d.w.frames(1);
    d.claim();
    EXPECT_EQ(d.coins(), 1000);
    EXPECT_TRUE(d.ticked(6));
    EXPECT_FALSE(d.daily->DayButton[6]->enabled());
    EXPECT_EQ(d.w.settings.get(keys::DayRewardCollected), 7);
    EXPECT_EQ(d.w.settings.get(keys::RewardCycleCompleted), 1);
    EXPECT_EQ(d.description(), "You have claimed all rewards!");

    // The next visit: the button stays off and no countdown runs, however long the player was away.
    Daily next([](UIWorld& w) {
        w.settings.set(keys::RewardCycleCompleted, 1);
        w.settings.set(keys::DayRewardCollected, 7);
        // Three days would normally make a reward claimable, so it is the completed flag that must
        // keep the button off.
        w.settings.set(keys::LastClaimTime, formatClaimTime(w.app.now() - 3 * kDay));
    });
    next.w.run(3);
    EXPECT_FALSE(next.claimable());
    EXPECT_EQ(next.description(), "You have claimed all rewards!");
    EXPECT_EQ(next.remaining(), "");
    for (int day = 0; day < 7; ++day) EXPECT_TRUE(next.ticked(day)) << day;
}

// Counts from 0 to 7 tick that many days from the first. Values outside the range, 8 and -1, tick
// none and are not clamped to the nearest end.
TEST(DailyReward, TheStartTicksTheDaysThatDayRewardCollectedCounts) {
    struct Case {
        int collected, ticks;
    };
    for (Case c : {Case{0, 0}, Case{3, 3}, Case{7, 7}, Case{8, 0}, Case{-1, 0}}) {
        Daily d([&](UIWorld& w) { w.settings.set(keys::DayRewardCollected, c.collected); });
        d.w.frames(1);
        for (int day = 0; day < 7; ++day) EXPECT_EQ(d.ticked(day), day < c.ticks) << c.collected << " " << day;
    }
}

// The unreadable time outweighs the stored count of 4: the panel warns once, offers day 0 for 50
// coins, and the claim replaces the bad text with a time in the fixed form.
TEST(DailyReward, AClaimTimeThatDoesNotParseCountsAsNoClaimYet) {
    Daily d([](UIWorld& w) {
        w.settings.set(keys::LastClaimTime, "1/2/2027 10:00:00 AM");
        w.settings.set(keys::DayRewardCollected, 4);
    });
    d.w.frames(1);
    EXPECT_EQ(d.log.count(eng::LogLevel::Warning), 1);
    EXPECT_TRUE(d.claimable());
    EXPECT_EQ(d.description(), "Today's reward: 50 Coins");
    d.claim();
    EXPECT_EQ(d.coins(), 50);
    EXPECT_EQ(d.w.settings.get(keys::LastClaimTime), formatClaimTime(d.now));
}

TEST(DailyReward, TheDoubleRewardIsTwiceTheLastDayClaimed) {
    struct Case {
        int collected, adds;
    };
    // A count of n refers to day n - 1: 1 doubles the 50 of day 0, 4 gives 600, and 7 doubles
    // 1000. For 0 and 8 there is no such day and nothing is added.
    for (Case c : {Case{0, 0}, Case{1, 100}, Case{4, 600}, Case{7, 2000}, Case{8, 0}}) {
        UIWorld w;
        // Starting from 10 shows that the reward is added to the balance and does not replace it.
        w.settings.set(keys::Coins, 10);
        w.settings.set(keys::DayRewardCollected, c.collected);
        DailyRewardSystem::GrantDoubleReward(w.settings, {});
        EXPECT_EQ(w.settings.get(keys::Coins), 10 + c.adds) << c.collected;
    }
}

namespace {

// A ready network-B rewarded video in the persistent ad manager.
auto withRewardedReady(RewardedUnit*& unit, HybridAdManager*& manager) {
    return [&](UIWorld& w) {
        {
            // Closes before the frame below, so the manager has started by the time Daily builds
            // the panel.
            eng::World::BuildScope scope(w.world);
            eng::Object& o = w.object("HybridAdManager");
            manager = &o.add<HybridAdManager>();
            unit = &w.object("MaxRewardedHi", &o).add<RewardedUnit>();
            unit->AdReady = true;
            manager->RewardedDictionary[AdPriority::Hi] = unit;
        }
        w.frames(1);
        // Two days collected make day 1 the last one claimed. It pays 100, so the double adds 200
        // and the 100 coins set here become 300.
        w.settings.set(keys::DayRewardCollected, 2);
        w.settings.set(keys::Coins, 100);
    };
}

}  // namespace

TEST(DailyReward, TheDoubleRewardByVideoPaysThroughTheManagersDelegate) {
    RewardedUnit* unit = nullptr;
    HybridAdManager* manager = nullptr;
    Daily d(withRewardedReady(unit, manager));
    d.w.frames(1);
    d.daily->WatchRewarded();
    EXPECT_TRUE(d.daily->AD_Panel->activeSelf());
    // The video is shown 2 seconds after the button: there is none at 1.9 and one at 2.1. The
    // further half second reaches 2.6, past the closing of the offer.
    d.w.run(1.9);
    EXPECT_EQ(unit->shows, 0);
    d.w.run(0.2);
    EXPECT_EQ(unit->shows, 1);
    d.w.run(0.5);  // the offer closes 2.5 s after the button, paid or not
    EXPECT_FALSE(d.daily->AD_Panel->activeSelf());
    EXPECT_FALSE(d.daily->DoubleReward_Panel->activeSelf());
    EXPECT_TRUE(d.daily->Reward_Panel->activeSelf());

    // The coins arrive here and not when the offer closes, so the payment has to work with the
    // offer's panels already hidden.
    manager->RewardedVideoCompleted({});
    EXPECT_EQ(d.coins(), 300);
    EXPECT_EQ(d.daily->Cash->text, "300");
}

TEST(DailyReward, AVideoThatPaysAfterThePanelIsGoneStillGrantsItsCoinsAndTouchesNothingDead) {
    RewardedUnit* unit = nullptr;
    HybridAdManager* manager = nullptr;
    Daily d(withRewardedReady(unit, manager));
    d.w.frames(1);
    d.daily->WatchRewarded();
    d.w.run(2.1);
    ASSERT_EQ(unit->shows, 1);
    // The player leaves the menu while the video plays: the panel and its labels are destroyed.
    d.panel->destroy();
    // Lets the destruction take effect. From here on the test may use coins and the log, but not
    // helpers such as claimable or remaining, which go through the destroyed component.
    d.w.frames(1);

    manager->RewardedVideoCompleted({});
    EXPECT_EQ(d.coins(), 300);
    EXPECT_EQ(d.log.count(eng::LogLevel::Warning), 0);  // the manager warns when a reward reaches for the dead
    EXPECT_EQ(d.w.world.hookErrors(), 0u);
}

TEST(DailyReward, WithNoVideoAnywhereNothingIsPaidAndTheOfferStillCloses) {
    Daily d([](UIWorld& w) {
        w.settings.set(keys::ifLowEnd, 1);  // network A's video, and there is none
        w.settings.set(keys::DayRewardCollected, 2);
    });
    d.w.frames(1);
    d.daily->WatchRewarded();
    d.w.run(2.6);
    EXPECT_EQ(d.coins(), 0);
    EXPECT_FALSE(d.daily->AD_Panel->activeSelf());
    EXPECT_TRUE(d.daily->Reward_Panel->activeSelf());
    EXPECT_EQ(d.w.world.hookErrors(), 0u);
}
