/*
 * Presses each phone button in a fresh game scene, follows the pick through its job panel to the
 * start of the day, and checks where the mission cycle ends up. The cycle position is stored
 * before the scene loads, independently of the button, which lets the cases tell the two apart.
 * Further tests cover the entry latch and numbers outside the buttons.
 */
#include "VehiclePickerOffersFixture.h"

// Each phone button: a day after its own job panel entry, or a side task (day 0), which starts nothing of the days;
// then the cycle moves one step on from where it stood, whatever was picked.
TEST(OffersPhone, EachButtonStartsItsMissionAndMovesTheCycleOnFromItsPosition) {
    struct Case {
        // `jobPanel` is -1 for side tasks and is not read for them. `positionAfter` is one step
        // past `position` and wraps after the eleventh slot, so 10 becomes 0.
        int mno, day, jobPanel, position, positionAfter;
    };
    const Case cases[] = {
        {0, 0, -1, 3, 4}, {1, 1, 1, 0, 1},  {2, 0, -1, 9, 10}, {3, 5, 3, 4, 5},  {4, 2, 2, 2, 3},   {5, 0, -1, 10, 0},
        {6, 4, 6, 7, 8},  {7, 0, -1, 1, 2}, {8, 3, 7, 10, 0},  {9, 0, -1, 5, 6}, {10, 0, -1, 6, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mno);
        // A new scene for each case keeps the stored keys and the cycle position of one pick out
        // of the next.
        OffersScene g;
        VehiclePicker& vp = g.visit(c.position);
        vp.SelectMission_Mobile(c.mno);
        EXPECT_EQ(vp.MissionNumber, c.mno);
        EXPECT_FALSE(vp.PlayerCanvas2->enabled());
        for (auto& source : vp.GamePlayMisc) EXPECT_FALSE(source->enabled());
        EXPECT_FALSE(vp.FadePanel->activeSelf());
        EXPECT_TRUE(vp.RCC_Cars[0]->activeSelf());
        if (c.day == 0) {
            EXPECT_TRUE(g.shown(vp.JobPanel).empty());
            EXPECT_TRUE(vp.CarController->activeSelf());
        } else {
            EXPECT_EQ(g.key(keys::CDay), c.day);
            EXPECT_EQ(g.shown(vp.JobPanel), Slots{c.jobPanel});
            EXPECT_FALSE(vp.CarController->activeSelf());
            // For a day, the cycle has not moved yet when the panel appears; it moves by the time
            // the panel closes. A side task skips this branch, so its move must be done as soon as
            // the button call returns.
            EXPECT_EQ(g.key(keys::IncomingMission), c.position);
            g.seconds(3.9);
            EXPECT_EQ(g.dayStarted(), 0);
            g.seconds(0.2);
            EXPECT_TRUE(g.shown(vp.JobPanel).empty());
        }
        EXPECT_EQ(g.dayStarted(), c.day);
        EXPECT_EQ(g.key(keys::IncomingMission), c.positionAfter);
        EXPECT_EQ(g.vp().CIncomingMission, c.positionAfter);
        EXPECT_EQ(g.key(keys::Ambiguity), 1);
    }
}

TEST(OffersPhone, APickClearsTheEntryLatchTenSecondsAfterItsJobSetter) {
    OffersScene g;
    VehiclePicker& vp = g.visit(0);
    vp.DontEnter = true;
    vp.SelectMission_Mobile(4);
    // Button 4 starts a day, so its 4 s panel comes first and the 10 s count from there: the latch
    // still holds at 13.9 s and is down at 14.1 s.
    g.seconds(4 + 9.9);
    EXPECT_TRUE(g.vp().DontEnter);
    g.seconds(0.2);
    EXPECT_FALSE(g.vp().DontEnter);
}

TEST(OffersPhone, ANumberNoButtonCarriesLeavesEverythingAsItWas) {
    // One below the first button, one past the last (10), and one far outside.
    for (int mno : {-1, 11, 25}) {
        SCOPED_TRACE(mno);
        OffersScene g;
        VehiclePicker& vp = g.visit(4);
        vp.SelectMission_Mobile(mno);
        // Outlasts the 4 s panel delay, so a day started late by mistake would show in the checks
        // below.
        g.seconds(5);
        EXPECT_EQ(vp.MissionNumber, 0);
        EXPECT_TRUE(vp.PlayerCanvas2->enabled());
        for (auto& source : vp.GamePlayMisc) EXPECT_TRUE(source->enabled());
        EXPECT_TRUE(vp.CarController->activeSelf());
        EXPECT_EQ(g.key(keys::IncomingMission), 4);
        EXPECT_EQ(g.key(keys::Ambiguity), 0);
    }
}
