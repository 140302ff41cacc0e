/*
 * Plays the walking offer through the vehicle picker, from a villain report on foot to the offer
 * being taken, declined or dropped. Each test builds an OffersScene, gets a picker from visit()
 * with a stored slot and, in some, a coin balance, then steps the clock with seconds() and
 * compares settings keys and visible panels. Steps add up, so most waits stop just short of a
 * deadline and then just past it. The last test enters by the re-arm instead of a report and also
 * covers the radio offer.
 */
#include "VehiclePickerOffersFixture.h"

namespace {

// A villain brought down on foot and the walking countdown waited out, so the offer of `slot` is on screen.
VehiclePicker& walkingOffer(OffersScene& g, int slot) {
    VehiclePicker& vp = g.visit(slot);
    vp.CheckForRadioMissionWalking();
    // The countdown lasts 60 s; the extra 0.1 s puts the clock just past its end, well before the
    // offer takes itself 13 s later.
    g.seconds(60.1);
    EXPECT_EQ(g.shown(vp.PunchScreen_Walk), Slots{slot});
    return vp;
}

}  // namespace

TEST(OffersWalking, AVillainDownOnFootPaysFiftyCoinsAndOffersTheSlotAMinuteLater) {
    OffersScene g;
    VehiclePicker& vp = g.visit(9, 5);
    vp.CheckForRadioMissionWalking();
    EXPECT_FALSE(vp.isAvailable);
    // The kill panel is due 2 s after the report: still hidden at 1.9 s, up at 2.1 s.
    g.seconds(1.9);
    EXPECT_FALSE(vp.MonsterKillPanel->activeSelf());
    g.seconds(0.2);
    EXPECT_TRUE(vp.MonsterKillPanel->activeSelf());
    // This brings the clock to 5.0 s, with the balance still at the 5 coins given to visit(). By
    // 5.3 s the fifty are added, and key and label both read 55.
    g.seconds(2.9);
    EXPECT_EQ(g.key(keys::Coins), 5);
    g.seconds(0.3);
    EXPECT_EQ(g.key(keys::Coins), 55);
    EXPECT_EQ(vp.Cash->text, "55");

    g.seconds(54.5);  // 59.8 s after the report
    EXPECT_TRUE(g.shown(vp.PunchScreen_Walk).empty());
    g.seconds(0.3);
    EXPECT_EQ(g.shown(vp.PunchScreen_Walk), Slots{9});
    EXPECT_TRUE(g.shown(vp.PunchScreen).empty());
    EXPECT_TRUE(g.allShown(vp.AllMissions));  // only the radio offer hides them

    // Left alone, it takes itself 13 s later, and leaves AbortedX as it was.
    g.seconds(13);
    EXPECT_TRUE(vp.DontEnter);
    EXPECT_TRUE(vp.FadePanel->activeSelf());
    EXPECT_EQ(g.key(keys::INMISSION), 1);
    EXPECT_EQ(g.key(keys::AbortedX), 0);
    // The job panel replaces the offer about a second and a half after the fade begins, and only
    // then is the car controller switched off. The day starts within the next 4 s and moves the
    // stored slot on, from 9 to 10.
    g.seconds(1.55);
    EXPECT_EQ(g.shown(vp.JobPanel), Slots{9});
    EXPECT_FALSE(vp.CarController->activeSelf());
    g.seconds(4);
    EXPECT_EQ(g.dayStarted(), 1);
    EXPECT_EQ(g.key(keys::IncomingMission), 10);
    g.seconds(10.1);
    // The picker is fetched again here, so the check reads whichever one is in the scene by now.
    EXPECT_FALSE(g.vp().DontEnter);
}

TEST(OffersWalking, ReportsWithinTwentyNineSecondsOfTheLastEarnNothing) {
    OffersScene g;
    VehiclePicker& vp = g.visit(0, 0);
    vp.CheckForRadioMissionWalking();
    g.seconds(10);
    vp.CheckForRadioMissionWalking();
    // The clock stands at 28.9 s. The report made at 10 s has paid nothing and has not prolonged
    // the wait: isAvailable returns at 29 s counted from the first report, not at 39 s.
    g.seconds(18.9);
    EXPECT_EQ(g.key(keys::Coins), 50);
    EXPECT_FALSE(vp.isAvailable);
    g.seconds(0.2);
    EXPECT_TRUE(vp.isAvailable);

    vp.MonsterKillPanel->setActive(false);  // the panel's own component hides it
    vp.CheckForRadioMissionWalking();
    // The third report, made at 29.1 s, pays after the same 5 s delay as the first, so the balance
    // goes from 50 to 100.
    g.seconds(5.2);
    EXPECT_EQ(g.key(keys::Coins), 100);
    EXPECT_TRUE(vp.MonsterKillPanel->activeSelf());
}

TEST(OffersWalking, AReportAtTheWheelDoesNothing) {
    OffersScene g;
    VehiclePicker& vp = g.visit(2, 0);
    g.takeVehicleFromFoot();
    g.settings.set(keys::Ambiguity, 1);  // no radio offer either, to see the walking one alone
    vp.CheckForRadioMissionWalking();
    // A report that was accepted would have cleared isAvailable, as in the first test. Here it
    // stays true, so the report is dropped at once and not merely left unpaid.
    EXPECT_TRUE(vp.isAvailable);
    vp.PlayerWalking = true;  // even back on foot before a countdown would have ended
    g.seconds(70);
    EXPECT_FALSE(vp.MonsterKillPanel->activeSelf());
    EXPECT_EQ(g.key(keys::Coins), 0);
    EXPECT_TRUE(g.shown(vp.PunchScreen_Walk).empty());
}

TEST(OffersWalking, ACountdownEndingAtTheWheelOrBusyOrOnAStoredSlotOutsideTheCycleShowsNothing) {
    struct Case {
        const char* what;
        int stored;
        void (*meanwhile)(OffersScene&);
    };
    // Valid slots run from 0 to 10, so -1 and 11 are the nearest values outside. The first two
    // cases change the state only after the report, with the countdown already running, which
    // shows that the conditions are looked at when it ends.
    const Case cases[] = {
        {"at the wheel", 2, [](OffersScene& g) { g.vp().PlayerWalking = false; }},
        {"busy", 2, [](OffersScene& g) { g.settings.set(keys::Ambiguity, 1); }},
        {"slot -1", -1, [](OffersScene&) {}},
        {"slot 11", 11, [](OffersScene&) {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OffersScene g;
        VehiclePicker& vp = g.visit(c.stored);
        vp.CheckForRadioMissionWalking();
        c.meanwhile(g);
        // Long enough for the countdown, the 13 s an offer would wait and the start of a job, so
        // an offer shown and already taken would also be noticed.
        g.seconds(60 + 13 + 2);
        EXPECT_TRUE(g.shown(vp.PunchScreen_Walk).empty());
        EXPECT_EQ(g.key(keys::INMISSION), 0);
        EXPECT_FALSE(vp.FadePanel->activeSelf());
        EXPECT_TRUE(vp.CarController->activeSelf());
        EXPECT_EQ(g.key(keys::IncomingMission), c.stored);
        EXPECT_EQ(g.dayStarted(), 0);
    }
}

TEST(OffersWalking, DeclinesMoveTheCycleUnlessFreeAndNeverStartANewCountdown) {
    struct Case {
        const char* what;
        void (VehiclePicker::*decline)();
        int coins, coinsAfter;
        bool notEnoughPanel;
        int slotAfter;
    };
    // A paid decline costs 20 coins: 20 leaves 0, while 19 stays 19 and raises the not-enough
    // panel. Both close the offer and move slot 3 to 4; the free decline keeps slot 3.
    const Case cases[] = {
        {"19 coins", &VehiclePicker::AbortMission_Walking, 19, 19, true, 4},
        {"20 coins", &VehiclePicker::AbortMission_Walking, 20, 0, false, 4},
        {"free", &VehiclePicker::WatchVideo_AbortWalking, 0, 0, false, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OffersScene g;
        VehiclePicker& vp = walkingOffer(g, 3);
        // Set only now, because the report inside walkingOffer() has paid out coins of its own.
        g.settings.set(keys::Coins, c.coins);
        (vp.*c.decline)();
        EXPECT_TRUE(g.shown(vp.PunchScreen_Walk).empty());
        EXPECT_EQ(g.key(keys::Coins), c.coinsAfter);
        EXPECT_EQ(vp.NE_WalkingAbort->activeSelf(), c.notEnoughPanel);
        EXPECT_EQ(g.key(keys::AbortedX), 1);
        EXPECT_EQ(g.key(keys::IncomingMission), c.slotAfter);
        g.seconds(80);
        EXPECT_TRUE(g.shown(vp.PunchScreen_Walk).empty());
        EXPECT_TRUE(g.shown(vp.PunchScreen).empty());
        EXPECT_FALSE(vp.FadePanel->activeSelf());
    }
}

// The re-arm clears the busy flags 40 s later and leads to the offer that fits where the player is.
TEST(OffersWalking, TheRearmLeadsToTheOfferOnFootOrOnTheRadio) {
    struct Case {
        const char* what;
        bool walking, stateChange;
        double offeredAfter;  // seconds after the re-arm; 0: never
        bool onFoot;
    };
    // On foot the offer comes at 40 + 60 = 100 s, at the wheel after coming from foot at 40 + 40 =
    // 80 s. With StateChange false no countdown starts.
    const Case cases[] = {
        {"on foot", true, true, 100, true},
        {"at the wheel, come from foot", false, true, 80, false},
        {"at the wheel, come from another vehicle", false, false, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OffersScene g;
        VehiclePicker& vp = g.visit(6, 0);
        g.settings.set(keys::INMISSION, 1);
        g.settings.set(keys::Ambiguity, 1);
        vp.PlayerWalking = c.walking;
        vp.StateChange = c.stateChange;
        vp.CheckforWhichMission();
        g.seconds(39.9);
        EXPECT_EQ(g.key(keys::Ambiguity), 1);
        g.seconds(0.2);
        EXPECT_EQ(g.key(keys::INMISSION), 0);
        EXPECT_EQ(g.key(keys::Ambiguity), 0);
        // On foot the re-arm starts a walking countdown that holds isAvailable down and writes the
        // balance to the label, but pays nothing and shows no kill panel.
        EXPECT_EQ(vp.isAvailable, !c.walking);
        EXPECT_EQ(vp.Cash->text, c.walking ? "0" : "");
        const double until = c.offeredAfter ? c.offeredAfter : 120;
        // The clock is at 40.1 s, so this stops 0.1 s before the offer is due and the next step
        // ends 0.1 s after it. A case without an offer is watched to 120.1 s.
        g.seconds(until - 40.2);
        EXPECT_TRUE(g.shown(vp.PunchScreen_Walk).empty());
        EXPECT_TRUE(g.shown(vp.PunchScreen).empty());
        g.seconds(0.2);
        EXPECT_EQ(g.shown(vp.PunchScreen_Walk), c.offeredAfter && c.onFoot ? Slots{6} : Slots{});
        EXPECT_EQ(g.shown(vp.PunchScreen), c.offeredAfter && !c.onFoot ? Slots{6} : Slots{});
        EXPECT_FALSE(vp.MonsterKillPanel->activeSelf());
        EXPECT_EQ(g.key(keys::Coins), 0);
    }
}
