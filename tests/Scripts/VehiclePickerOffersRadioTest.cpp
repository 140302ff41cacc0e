#include "VehiclePickerOffersFixture.h"

namespace {

// The mission of each cycle slot as the radio and walking offers start it: a day with its job panel, or a side task
// (day 0), which starts nothing of the days.
struct SlotCase {
    int slot;
    int day;
};
constexpr SlotCase kCycle[] = {{0, 0}, {1, 0}, {2, 2}, {3, 0}, {4, 5}, {5, 0}, {6, 0}, {7, 4}, {8, 0}, {9, 1}, {10, 3}};

// Drives from foot and waits out the countdown, so the offer of `slot` is on screen.
VehiclePicker& radioOffer(OffersScene& g, int slot, int coins = 100) {
    VehiclePicker& vp = g.visit(slot, coins);
    g.takeVehicleFromFoot();
    g.seconds(40.1);
    EXPECT_EQ(g.shown(vp.PunchScreen), Slots{slot});
    return vp;
}

}  // namespace

TEST(OffersRadio, TheCurrentSlotIsOfferedFortySecondsAfterTakingAVehicle) {
    OffersScene g;
    VehiclePicker& vp = g.visit(3);
    g.settings.set(keys::AbortedX, 1);
    g.takeVehicleFromFoot();
    g.seconds(39.9);
    EXPECT_TRUE(g.shown(vp.PunchScreen).empty());
    EXPECT_TRUE(g.allShown(vp.AllMissions));

    g.seconds(0.2);
    EXPECT_EQ(g.shown(vp.PunchScreen), Slots{3});
    EXPECT_TRUE(g.shown(vp.AllMissions).empty());
    EXPECT_EQ(g.key(keys::AbortedX), 0);
    EXPECT_EQ(g.key(keys::INMISSION), 0);  // nothing is taken until the player or the 13 s decide
}

TEST(OffersRadio, ACountdownEndingOnFootOrBusyOrFromAVehicleChangeShowsNothing) {
    struct Case {
        const char* what;
        void (*meanwhile)(OffersScene&);
    };
    const Case cases[] = {
        {"left the vehicle", [](OffersScene& g) { g.vp().PlayerWalking = true; }},
        {"busy", [](OffersScene& g) { g.settings.set(keys::Ambiguity, 1); }},
        {"came from another vehicle", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OffersScene g;
        VehiclePicker& vp = g.visit(2);
        if (!c.meanwhile) vp.PlayerWalking = false;
        g.takeVehicleFromFoot();
        if (c.meanwhile) c.meanwhile(g);
        g.seconds(60);
        EXPECT_TRUE(g.shown(vp.PunchScreen).empty());
        EXPECT_TRUE(g.allShown(vp.AllMissions));
        EXPECT_EQ(g.key(keys::INMISSION), 0);
        EXPECT_EQ(g.dayStarted(), 0);
    }
}

// A damaged or foreign save can hold any number: it must neither show a screen nor take the player out of his car.
TEST(OffersRadio, AStoredSlotOutsideTheCycleShowsNoOfferAndIndexesNothing) {
    for (int stored : {-1, 11, 40}) {
        SCOPED_TRACE(stored);
        OffersScene g;
        VehiclePicker& vp = g.visit(stored);
        g.takeVehicleFromFoot();
        g.seconds(40 + 13 + 2);
        EXPECT_TRUE(g.shown(vp.PunchScreen).empty());
        EXPECT_TRUE(g.allShown(vp.AllMissions));
        EXPECT_EQ(g.key(keys::INMISSION), 0);
        EXPECT_FALSE(vp.DontEnter);
        EXPECT_TRUE(vp.CarController->activeSelf());
        EXPECT_FALSE(vp.FadePanel->activeSelf());

        vp.TakeMission();  // a stale button press takes nothing either
        g.seconds(6);
        EXPECT_TRUE(vp.CarController->activeSelf());
        EXPECT_EQ(g.key(keys::IncomingMission), stored);
        EXPECT_EQ(g.dayStarted(), 0);
    }
}

// Each slot's offer taken by the player: the fade, then its mission, and the cycle one step on from it.
TEST(OffersRadio, ATakenOfferStartsItsSlotsMissionAndMovesTheCycleOn) {
    for (const SlotCase& c : kCycle) {
        SCOPED_TRACE(c.slot);
        OffersScene g;
        VehiclePicker& vp = radioOffer(g, c.slot);
        vp.TakeMission();
        EXPECT_TRUE(g.shown(vp.PunchScreen).empty());
        EXPECT_TRUE(vp.FadePanel->activeSelf());
        EXPECT_FALSE(vp.PlayerCanvas2->enabled());
        EXPECT_EQ(g.key(keys::INMISSION), 1);
        EXPECT_EQ(g.key(keys::Ambiguity), 1);

        g.seconds(1.55);
        EXPECT_FALSE(vp.FadePanel->activeSelf());
        EXPECT_FALSE(vp.CarController->activeSelf());
        EXPECT_FALSE(vp.RCC_Cars[0]->activeSelf());
        for (auto& source : vp.GamePlayMisc) EXPECT_FALSE(source->enabled());
        if (c.day == 0) {
            EXPECT_TRUE(g.shown(vp.JobPanel).empty());
        } else {
            EXPECT_EQ(g.key(keys::CDay), c.day);
            EXPECT_EQ(g.shown(vp.JobPanel), Slots{c.slot});
            g.seconds(3.9);
            EXPECT_EQ(g.dayStarted(), 0);
            g.seconds(0.2);
            EXPECT_TRUE(g.shown(vp.JobPanel).empty());
        }
        EXPECT_EQ(g.dayStarted(), c.day);
        EXPECT_EQ(g.key(keys::IncomingMission), (c.slot + 1) % 11);
        EXPECT_EQ(g.vp().CIncomingMission, (c.slot + 1) % 11);
        EXPECT_TRUE(g.shown(vp.AllMissions).empty());  // until a later radio offer is declined
    }
}

TEST(OffersRadio, AnOfferLeftAloneTakesItselfAndLatchesAgainstASecondForTenSeconds) {
    OffersScene g;
    VehiclePicker& vp = radioOffer(g, 9);
    g.seconds(12.8);
    EXPECT_EQ(g.key(keys::INMISSION), 0);
    g.seconds(0.2);
    EXPECT_TRUE(vp.DontEnter);
    EXPECT_EQ(g.key(keys::INMISSION), 1);
    EXPECT_EQ(g.key(keys::AbortedX), 1);
    EXPECT_TRUE(vp.FadePanel->activeSelf());

    g.seconds(1.5 + 4);  // the fade and day 1's job panel
    EXPECT_EQ(g.dayStarted(), 1);
    g.seconds(9.8);
    EXPECT_TRUE(g.vp().DontEnter);
    g.seconds(0.3);
    EXPECT_FALSE(g.vp().DontEnter);
}

TEST(OffersRadio, TheSelfAcceptanceIsRefusedWhileAnyLatchIsUp) {
    struct Case {
        bool dontEnter;
        int inMission, abortedX;
    };
    for (const Case& c : {Case{true, 0, 0}, Case{false, 1, 0}, Case{false, 0, 1}}) {
        SCOPED_TRACE(testing::Message() << c.dontEnter << c.inMission << c.abortedX);
        OffersScene g;
        VehiclePicker& vp = radioOffer(g, 0);
        vp.DontEnter = c.dontEnter;
        g.settings.set(keys::INMISSION, c.inMission);
        g.settings.set(keys::AbortedX, c.abortedX);
        g.seconds(20);
        EXPECT_EQ(g.shown(vp.PunchScreen), Slots{0});
        EXPECT_FALSE(vp.FadePanel->activeSelf());
        EXPECT_TRUE(vp.CarController->activeSelf());
        EXPECT_EQ(g.key(keys::IncomingMission), 0);
    }
}

TEST(OffersRadio, DecliningWithNineteenCoinsCostsNothingAndWaitsForTheFreeDecline) {
    OffersScene g;
    VehiclePicker& vp = radioOffer(g, 4, 19);
    vp.AbortMission();
    EXPECT_EQ(g.key(keys::Coins), 19);
    EXPECT_TRUE(vp.NE_CarAbort->activeSelf());
    EXPECT_TRUE(g.shown(vp.PunchScreen).empty());
    EXPECT_EQ(g.key(keys::AbortedX), 1);
    EXPECT_EQ(g.key(keys::IncomingMission), 5);
    EXPECT_TRUE(g.shown(vp.AllMissions).empty());
    g.seconds(60);
    EXPECT_TRUE(g.shown(vp.PunchScreen).empty());  // no countdown, and the old offer does not take itself
    EXPECT_FALSE(vp.FadePanel->activeSelf());

    // The panel's free decline starts the countdown to the slot the decline moved to.
    vp.WatchVideo_Abort();
    EXPECT_TRUE(g.allShown(vp.AllMissions));
    EXPECT_EQ(g.key(keys::IncomingMission), 5);
    g.seconds(40.1);
    EXPECT_EQ(g.shown(vp.PunchScreen), Slots{5});
}

TEST(OffersRadio, DecliningWithTwentyCoinsPaysAndOffersTheNextSlotFortySecondsLater) {
    OffersScene g;
    VehiclePicker& vp = radioOffer(g, 10, 20);
    g.settings.set(keys::INMISSION, 1);
    vp.AbortMission();
    EXPECT_EQ(g.key(keys::Coins), 0);
    EXPECT_EQ(vp.Cash->text, "0");
    EXPECT_FALSE(vp.NE_CarAbort->activeSelf());
    EXPECT_TRUE(g.shown(vp.PunchScreen).empty());
    EXPECT_TRUE(g.allShown(vp.AllMissions));
    EXPECT_EQ(g.key(keys::INMISSION), 0);
    EXPECT_EQ(g.key(keys::IncomingMission), 0);

    g.seconds(13);  // the declined offer's own acceptance comes and is refused
    EXPECT_FALSE(vp.FadePanel->activeSelf());
    g.seconds(27.1);
    EXPECT_EQ(g.shown(vp.PunchScreen), Slots{0});
}

TEST(OffersRadio, TheFreeDeclineKeepsTheSlotAndOffersItAgain) {
    OffersScene g;
    VehiclePicker& vp = radioOffer(g, 7, 0);
    vp.WatchVideo_Abort();
    EXPECT_TRUE(g.shown(vp.PunchScreen).empty());
    EXPECT_TRUE(g.allShown(vp.AllMissions));
    EXPECT_EQ(g.key(keys::AbortedX), 1);
    EXPECT_EQ(g.key(keys::IncomingMission), 7);
    g.seconds(40.1);
    EXPECT_EQ(g.shown(vp.PunchScreen), Slots{7});
}

// Each decline asks for the interstitial of its own place; the gate is open and no ad controller runs here, so the
// place shows in the warning that it was skipped.
TEST(OffersRadio, EachDeclineAsksForItsOwnInterstitialPlace) {
    struct Case {
        void (VehiclePicker::*decline)();
        const char* place;
    };
    const Case cases[] = {
        {&VehiclePicker::AbortMission, "interPlacement_MissionCall"},
        {&VehiclePicker::WatchVideo_Abort, "interPlacement_Others"},
        {&VehiclePicker::AbortMission_Walking, "interPlacement_MissionCall"},
        {&VehiclePicker::WatchVideo_AbortWalking, "interPlacement_Others"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.place);
        OffersScene g;
        g.settings.set(keys::AdVanish, "False");
        VehiclePicker& vp = g.visit(0);
        g.log.clear();
        (vp.*c.decline)();
        EXPECT_EQ(
            g.log.count(std::string("No ShowAdsController has started; the ") + c.place + " placement is skipped"), 1);
        EXPECT_EQ(g.log.warnings(), 1);
    }
}
