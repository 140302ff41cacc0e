/*
 * Checks how a checkpost report is judged and what follows from it: the car is accepted, the
 * player is fined, or the day is lost. Checkpost builds a scene with the first car already at the
 * post, and reach() plays right reports until the wanted car stands there. A test then presses
 * points with tick(), sends the report with Send_Scan() and steps simulated time past the moments
 * when the scene should change. The waits are cumulative, so altering one shifts the checks after
 * it.
 */
#include <array>
#include <vector>

#include "GameManagerFixture.h"

namespace {

using Op = void (GameManager::*)();
// Point n sits at index n - 1.
constexpr std::array<Op, 5> kPoint{&GameManager::point1_ticker, &GameManager::point2_ticker,
                                   &GameManager::point3_ticker, &GameManager::point4_ticker,
                                   &GameManager::point5_ticker};

// A checkpost day from its objective's OK to the first car standing at the post, with 100 coins.
struct Checkpost : GameScene {
    GameManager& gm;
    int day;
    // Binding gm runs begin() before day is initialised, so begin() has to work from its parameter
    // and must not read the member.
    explicit Checkpost(int d) : gm(begin(d)), day(d) {}

    GameManager& begin(int d) {
        // The day and the coins are stored before the manager is brought up, so that it starts
        // with them.
        settings.set(keys::CDay, d);
        settings.set(keys::Coins, 100);
        GameManager& g = laterVisit();
        g.Day_Selector();
        g.SkipMission_Start();
        g.Objective_OK();
        g.Car1_Turn();
        // Car 1 takes 8 s to arrive; the extra 0.05 s carries the scene just past that moment.
        seconds(8.05);
        return g;
    }
    void tick(const std::vector<int>& points) {
        // Takes points 1 to 5 only, and order and repeats matter: a second press of the same point
        // takes its tick away.
        for (int p : points) (gm.*kPoint[size_t(p - 1)])();
    }
    // The points of a right report, the player's way of finding them aside.
    static std::vector<int> rightReport(int day, int car) {
        // Day 1 has three cars and any other day uses day 4's list of four, so the car number must
        // fit its day. Day 1 car 3 gives {2, 3}; day 4 car 2 gives {4}.
        if (day == 1) return std::array<std::vector<int>, 3>{{{2}, {5}, {2, 3}}}[size_t(car - 1)];
        return std::array<std::vector<int>, 4>{{{1}, {4}, {5}, {2}}}[size_t(car - 1)];
    }
    // Lets every car before `car` go with a right report, until `car` stands at the post.
    void reach(int car) {
        while (gm.CurrentCar < car) {
            tick(rightReport(day, gm.CurrentCar));
            // Read before the report goes out, because CurrentCar moves on during the wait below.
            const bool first = gm.CurrentCar == 1;
            gm.Send_Scan();
            // An accepted car takes 5 s to clear and the next one 5 s to come up. Car 1 adds its
            // own departure of 8 s on day 1 or 11 s on day 4, which makes 18.05 s or 21.05 s in
            // all, against 10.05 s for a later car.
            seconds(5.05 + (first ? (day == 1 ? 8 : 11) : 0) + 5);
        }
    }
    int coins() const { return settings.get(keys::Coins); }
};

// A fine costs 20 coins and the day goes on; a failed report ends the day and leaves the coins
// alone.
enum class Outcome { Accepted, Fined, Failed };

}  // namespace

TEST(CheckpostAnswers, TheReportIsHeldAgainstTheAnswerKey) {
    struct Case {
        int day, car;
        std::vector<int> points;  // pressed in this order
        Outcome outcome;
    };
    // The ticks left at the end are judged, not the presses. Point 5 clears the others, so {2, 3,
    // 5} counts as {5}, and a later point clears 5, so {5, 2} counts as {2}.
    const Case cases[] = {
        {1, 1, {2}, Outcome::Accepted},  // false passport
        {1, 1, {5, 2}, Outcome::Accepted},
        {1, 1, {}, Outcome::Fined},
        {1, 1, {2, 3}, Outcome::Fined},  // one point too many
        {1, 1, {2, 2}, Outcome::Fined},  // ticked and unticked
        {1, 2, {5}, Outcome::Accepted},  // nothing found
        {1, 2, {2, 3, 5}, Outcome::Accepted},
        {1, 2, {1}, Outcome::Fined},
        {1, 3, {2, 3}, Outcome::Accepted},  // false passport and dangerous items
        {1, 3, {3, 2}, Outcome::Accepted},
        {1, 3, {2}, Outcome::Failed},    // the last car: a wrong report loses the day
        {4, 1, {1}, Outcome::Accepted},  // drugs
        {4, 1, {5}, Outcome::Fined},
        {4, 2, {4}, Outcome::Accepted},  // explosives
        {4, 2, {1, 4}, Outcome::Fined},
        {4, 3, {5}, Outcome::Accepted},
        {4, 3, {5, 5}, Outcome::Fined},
        {4, 4, {2}, Outcome::Accepted},  // an out-of-date passport
        {4, 4, {5, 5, 2}, Outcome::Accepted},
        {4, 4, {2, 5}, Outcome::Failed},
        {4, 4, {}, Outcome::Failed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "day " << c.day << " car " << c.car << " points " << c.points.size());
        // A fresh scene for each case, so ticks, coins and the current car do not carry over.
        Checkpost t(c.day);
        t.reach(c.car);
        // If the wanted car is not at the post, or the way there cost coins, the results below
        // would mean nothing, so the test stops here.
        ASSERT_EQ(t.gm.CurrentCar, c.car);
        ASSERT_EQ(t.coins(), 100);
        t.tick(c.points);
        t.gm.Send_Scan();

        EXPECT_EQ(t.on(t.gm.Success_Dialogue), c.outcome == Outcome::Accepted);
        EXPECT_EQ(t.on(t.gm.FailCar_Panel), c.outcome == Outcome::Fined);
        EXPECT_EQ(t.on(t.gm.DeafeatCut), c.outcome == Outcome::Failed);
        EXPECT_EQ(t.coins(), c.outcome == Outcome::Fined ? 80 : 100);
        EXPECT_EQ(t.gm.Cash->text, std::to_string(t.coins()));
        EXPECT_TRUE(t.allOn(t.gm.CheckerBTN, false));
        // The passport opener must remain on unless the day was lost; in that case the test asks
        // nothing of it.
        EXPECT_TRUE(t.on(t.gm.PassOpenerBT) || c.outcome == Outcome::Failed);
    }
}

TEST(CheckpostAnswers, AFineNeverTakesTheBalanceBelowNothing) {
    for (int coins : {19, 20, 0, 45}) {
        Checkpost t(1);
        t.settings.set(keys::Coins, coins);
        // Nothing is ticked, and car 1 of day 1 needs point 2, so the report is wrong and brings
        // the fine.
        t.gm.Send_Scan();
        EXPECT_TRUE(t.on(t.gm.FailCar_Panel));
        // The fine is taken whole or not at all: 45 becomes 25 and 20 becomes 0, but 19 stays 19.
        EXPECT_EQ(t.coins(), coins >= 20 ? coins - 20 : coins) << coins;
    }
}

TEST(CheckpostAnswers, AFinedCarIsLetGoLikeAnAcceptedOne) {
    Checkpost t(4);
    t.reach(2);
    // An empty report, where car 2 needs point 4. More cars follow it, so this is a fine and not a
    // lost day.
    t.gm.Send_Scan();
    t.seconds(30);  // the panel waits for its button
    EXPECT_TRUE(t.on(t.gm.FailCar_Panel));
    EXPECT_EQ(t.gm.CurrentCar, 2);

    // With this value the button asks for an ad placement. No controller runs in this scene, so
    // the request ends in a log line and the car must still be let go.
    t.settings.set(keys::AdVanish, "False");
    t.gm.NextCar_NotFail();
    EXPECT_TRUE(t.log.has("No ShowAdsController has started; the interPlacement_Others placement is skipped"));
    EXPECT_FALSE(t.on(t.gm.FailCar_Panel));
    EXPECT_TRUE(t.on(t.gm.Success_Dialogue));
    t.seconds(5.05);
    EXPECT_EQ(t.gm.CurrentCar, 3);
    // Car 2 of four has left, so the day cannot be complete yet.
    EXPECT_EQ(t.key(keys::D4Completed), 0);
}

TEST(CheckpostAnswers, WhatFollowsAnAcceptedReport) {
    enum class Next { Car1Leaves, NextCar, DayWon };
    struct Case {
        int day, car;
        // Pointers to members, so one table can name objects of whichever manager a case builds.
        eng::Ref<eng::Object> GameManager::*line;
        eng::Ref<eng::Object> GameManager::*leaving;  // none for car 1
        const char* leavingState;
        Next next;
    };
    const Case cases[] = {
        {1, 1, &GameManager::Danger_Dialogue1, nullptr, "", Next::Car1Leaves},
        {1, 2, &GameManager::Clear_dialogue, &GameManager::Carcut2, "GoFromCheckpost", Next::NextCar},
        {1, 3, &GameManager::Danger_Dialogue3, &GameManager::Car3Cut, "GoFromCheckpost", Next::DayWon},
        {4, 1, &GameManager::Day4_Dialogue1, nullptr, "", Next::Car1Leaves},
        {4, 2, &GameManager::Day4_Dialogue2, &GameManager::Carcut2, "GoFromCheckpost", Next::NextCar},
        {4, 3, &GameManager::Clear_dialogue, &GameManager::Car3Cut, "GoFromCheckpost", Next::NextCar},
        {4, 4, &GameManager::Day4_Dialogue4, &GameManager::Car4Cut, "GoFromCheckpost4", Next::DayWon},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "day " << c.day << " car " << c.car);
        Checkpost t(c.day);
        t.reach(c.car);
        GameManager& gm = t.gm;
        eng::Object& car = *gm.SuspectCar[size_t(c.car - 1)];
        t.tick(Checkpost::rightReport(c.day, c.car));
        gm.Send_Scan();
        EXPECT_EQ(gm.EffectSound->clip, gm.Inspection);

        // Time since the report runs 0.95, 1.05, 2.05 and then 5.05 s, which puts the checks on
        // either side of the first second and just past the later changes.
        t.seconds(0.95);
        EXPECT_TRUE(t.on(gm.Success_Dialogue));
        t.seconds(0.1);  // 1 s: the car's buttons go; 2 s: its line, and it drives off
        t.seconds(1);
        EXPECT_FALSE(t.on(gm.Success_Dialogue));
        EXPECT_TRUE(t.on(gm.*c.line));
        if (c.leaving) {
            EXPECT_EQ((gm.*c.leaving)->get<eng::Animator>()->currentState(), c.leavingState);
            // The suspect car is hidden while the cut shows it driving off.
            EXPECT_FALSE(car.activeSelf());
        }

        t.seconds(3);  // 5 s: what comes next
        EXPECT_FALSE(car.activeSelf());
        EXPECT_FALSE(t.on(gm.*c.line));
        switch (c.next) {
            case Next::Car1Leaves: {
                EXPECT_TRUE(t.on(gm.Car1CutGo));
                EXPECT_TRUE(t.allOn(gm.CutComponents, false));
                const double leaving = c.day == 1 ? 8 : 11;
                // The departure began at 5 s, so on day 1 it ends at 13 s. The two waits land at
                // 12.95 s and 13.15 s, and the car number may change only between them.
                t.seconds(leaving - 0.1);
                EXPECT_EQ(gm.CurrentCar, 1);
                t.seconds(0.2);
                EXPECT_FALSE(t.on(gm.Car1CutGo));
                EXPECT_TRUE(t.allOn(gm.CutComponents, true));
                EXPECT_EQ(gm.CurrentCar, 2);
                break;
            }
            case Next::NextCar:
                // Later cars have no separate departure, so the number has already moved on at 5
                // s.
                EXPECT_EQ(gm.CurrentCar, c.car + 1);
                EXPECT_EQ(gm.CarInspectStatus->text, std::to_string(c.car + 1));
                break;
            case Next::DayWon:
                EXPECT_TRUE(t.on(gm.Success_Screen));
                EXPECT_EQ(t.key(keys::DayCompleted[size_t(c.day - 1)]), 1);
                break;
        }
    }
}
