/*
 * Drives the vehicle picker through taking and leaving vehicles in the scene built by
 * VehiclesFixture.h. Entering a trigger stores a vehicle number and raises a prompt, the drive
 * call starts a fade, and the swap from player to vehicle happens when the fade ends; leaving runs
 * the same way back. The tests call the trigger and button methods directly and step the clock
 * across each fade. Other cases cover the standing sheriff car, the exit's ad placement, roadside
 * encounters, traffic lists, day markers and the radio countdown.
 */
#include "Scripts/missions/Markers.h"
#include "VehiclesFixture.h"

TEST(VehiclesStart, AFreshVisitStartsOnFootWithTheVehicleKeysGone) {
    VehicleScene g;
    // The keys are written before visit() because the picker's start is what clears them.
    // IncomingMission is the one that must survive, and it is copied into CIncomingMission.
    g.settings.set(keys::CurrentPicked, 4);
    g.settings.set(keys::CurrentDriving, 6);
    for (eng::IntKey k : {keys::AbortedX, keys::INMISSION, keys::Ambiguity}) g.settings.set(k, 1);
    g.settings.set(keys::IncomingMission, 7);

    VehiclePicker& vp = g.visit();
    EXPECT_FALSE(g.settings.has(keys::CurrentPicked));
    EXPECT_FALSE(g.settings.has(keys::CurrentDriving));
    for (eng::IntKey k : {keys::AbortedX, keys::INMISSION, keys::Ambiguity}) EXPECT_EQ(g.key(k), 0) << k.name;
    EXPECT_EQ(vp.CIncomingMission, 7);
    EXPECT_TRUE(vp.PlayerWalking);
    EXPECT_TRUE(vp.VSpawn_Btn->activeSelf());
    EXPECT_EQ(VehiclePicker::instance->get(), &vp);

    // A reload makes a new picker and a new start.
    g.settings.set(keys::CurrentDriving, 3);
    // Changed by hand so that the true read below can only come from the new picker's own start.
    vp.PlayerWalking = false;
    VehiclePicker& again = g.visit();
    EXPECT_TRUE(again.PlayerWalking);
    EXPECT_EQ(VehiclePicker::instance->get(), &again);
    EXPECT_FALSE(g.settings.has(keys::CurrentDriving));
}

// Each vehicle, from its trigger to the wheel and back out where it stood.
TEST(VehiclesDrive, EachOfTheNineIsTakenAtItsTriggerAndLeft) {
    VehicleScene g;
    g.visit();
    for (int n = 1; n <= 9; ++n) {
        SCOPED_TRACE(kVehicleTags[n - 1]);
        VehiclePicker& vp = g.vp();
        vp.onTriggerEnter(g.vehicleTrigger(n));
        EXPECT_EQ(g.key(keys::CurrentDriving), n);
        EXPECT_TRUE(vp.PermitPanel->activeSelf());

        vp.Drive_Vehicle();
        EXPECT_TRUE(vp.FadePanel->activeSelf());
        EXPECT_FALSE(vp.PlayerCanvas2->enabled());
        EXPECT_FALSE(vp.MI->enabled());  // the player-side components go at once
        EXPECT_FALSE(vp.PlayerWalking);
        EXPECT_TRUE(vp.StateChange);
        // The swap waits for a 2 s fade: at 1.9 s no vehicle is live and the view is still the
        // player's, at 2.1 s the vehicle stands at the garage point. What was checked before this
        // line changes within the call itself.
        g.seconds(1.9);
        EXPECT_TRUE(g.liveCars().empty());
        EXPECT_EQ(g.seenThrough(), "Character");

        g.seconds(0.2);
        EXPECT_TRUE(g.driving(n));
        EXPECT_FALSE(vp.PermitPanel->activeSelf());
        EXPECT_TRUE(g.posed(g.car(n), *vp.GarageSpawnPos));
        // While a vehicle is driven the player's object is parked far off at the rest point, so
        // leaving has to bring it back.
        EXPECT_TRUE(g.at(*vp.OGPlayer, kRestPoint));
        EXPECT_EQ(g.seenThrough(), "CarController");
        for (auto& t : vp.RideTraffic) EXPECT_TRUE(t->activeSelf());

        vp.ExitVehicle();
        EXPECT_FALSE(vp.ExitDoor->activeSelf());
        EXPECT_TRUE(vp.FadePanel->activeSelf());
        for (auto& t : vp.RideTraffic) EXPECT_FALSE(t->activeSelf());  // the traffic goes at once
        // Leaving uses a shorter fade of 1.5 s, bracketed by 1.4 s and 1.6 s. The vehicle stays
        // live until it ends.
        g.seconds(1.4);
        EXPECT_TRUE(g.car(n).activeSelf());

        g.seconds(0.2);
        EXPECT_TRUE(g.walking());
        // The vehicle is inactive by now but keeps its last pose, which the player takes over.
        EXPECT_TRUE(g.posed(*vp.OGPlayer, g.car(n)));
        EXPECT_EQ(g.seenThrough(), "Character");
        EXPECT_TRUE(vp.StateChange);

        vp.onTriggerExit(g.vehicleTrigger(n));
        EXPECT_FALSE(vp.PermitPanel->activeSelf());
        // Leaving the trigger drops the prompt but not the number, so a later drive call would
        // still take vehicle n.
        EXPECT_EQ(g.key(keys::CurrentDriving), n);
    }
}

TEST(VehiclesTriggers, OnlyThePlayersOwnObjectTakesThePrompt) {
    VehicleScene g;
    VehiclePicker& vp = g.visit();
    // The picker checks the tag of its own object, so with "Player" gone neither a vehicle trigger
    // nor the sheriff's has an effect.
    vp.object().tag = "Untagged";
    vp.onTriggerEnter(g.vehicleTrigger(4));
    vp.onTriggerEnter(g.trigger("StandingSheriff"));
    EXPECT_FALSE(g.settings.has(keys::CurrentDriving));
    EXPECT_FALSE(vp.PermitPanel->activeSelf());
    EXPECT_FALSE(vp.ENV_PermitPanel->activeSelf());
}

TEST(VehiclesTriggers, LeavingOneOfTwoOverlappingTriggersHidesThePromptAndNamesTheOneLeft) {
    VehicleScene g;
    VehiclePicker& vp = g.visit();
    vp.onTriggerEnter(g.vehicleTrigger(3));
    vp.onTriggerEnter(g.vehicleTrigger(5));
    EXPECT_EQ(g.key(keys::CurrentDriving), 5);
    // An exit writes the number of the trigger being left, so the key goes 3, 5 and back to 3
    // although the player still stands in the trigger of vehicle 5.
    vp.onTriggerExit(g.vehicleTrigger(3));
    EXPECT_FALSE(vp.PermitPanel->activeSelf());
    EXPECT_EQ(g.key(keys::CurrentDriving), 3);
}

TEST(VehiclesSheriff, TheStandingSheriffCarIsVehicleTwoWhereItStands) {
    VehicleScene g;
    VehiclePicker& vp = g.visit();
    // Entering and leaving trigger 6 plants a number other than 2. Vehicle 2 below therefore
    // cannot come from CurrentDriving, which the sheriff's trigger leaves alone.
    vp.onTriggerEnter(g.vehicleTrigger(6));
    vp.onTriggerExit(g.vehicleTrigger(6));
    eng::Collider& sheriff = g.trigger("StandingSheriff");
    vp.onTriggerEnter(sheriff);
    EXPECT_TRUE(vp.ENV_PermitPanel->activeSelf());
    EXPECT_EQ(g.key(keys::CurrentDriving), 6);  // untouched
    EXPECT_EQ(vp.Current_ENVCar, &sheriff.object());

    vp.Drive_ENVVehicle();
    g.seconds(2.1);
    EXPECT_TRUE(g.driving(2));
    EXPECT_FALSE(vp.ENV_PermitPanel->activeSelf());
    // The vehicle takes the pose of the object remembered in Current_ENVCar, not that of the
    // garage point used by Drive_Vehicle().
    EXPECT_TRUE(g.posed(g.car(2), sheriff.object()));
    EXPECT_EQ(g.seenThrough(), "CarController");

    vp.onTriggerExit(sheriff);
    EXPECT_FALSE(vp.ENV_PermitPanel->activeSelf());
}

TEST(VehiclesDrive, WithNoVehicleNumberTheDriveButtonLeavesThePlayerAsHeIs) {
    VehicleScene g;
    VehiclePicker& vp = g.visit();  // CurrentDriving absent: 0
    vp.Drive_Vehicle();
    EXPECT_TRUE(g.walking());
    // Waits past the 2 s fade, so a swap that was merely delayed would show up too.
    g.seconds(3);
    EXPECT_TRUE(g.walking());
    EXPECT_TRUE(g.at(*vp.OGPlayer, kPlayerStart));
}

TEST(VehiclesExit, TheExitsPlacementFollowsThePlacementRule) {
    VehicleScene g;
    VehiclePicker& vp = g.visit();
    vp.onTriggerEnter(g.vehicleTrigger(1));
    vp.Drive_Vehicle();
    g.seconds(2.1);

    vp.ExitVehicle();
    g.seconds(1.6);
    EXPECT_FALSE(g.log.has("Ads is Not going to Show !"));  // ads not allowed: no placement at all

    g.settings.set(keys::AdVanish, "False");
    g.settings.set(keys::interPlacement_Others, 2);
    // No trigger is entered again: CurrentDriving still holds 1 from the first one.
    vp.Drive_Vehicle();
    g.seconds(2.1);
    vp.ExitVehicle();
    g.seconds(1.6);
    // The log is kept for the whole test, so a count of 1 means that the first exit added nothing
    // and the second added one line.
    EXPECT_EQ(g.log.count("Ads is Not going to Show !"), 1);
    EXPECT_TRUE(g.walking());
}

TEST(VehiclesDrive, TakingAVehicleSweepsTheLiveRoadsideEncounters) {
    VehicleScene g;
    VehiclePicker& vp = g.visit();
    eng::Object& encounter = g.world.create("Encounter");
    // The sweep removes the object that carries an enabled ComponentFinder. Its parent stays, and
    // so does an object whose finder is switched off.
    g.world.create("Villain", &encounter).add<ComponentFinder>();
    eng::Object& switchedOff = g.world.create("SwitchedOff");
    switchedOff.add<ComponentFinder>().setEnabled(false);

    vp.onTriggerEnter(g.vehicleTrigger(8));
    vp.Drive_Vehicle();
    g.seconds(2.1);
    EXPECT_EQ(g.world.findByName("Villain"), nullptr);
    EXPECT_NE(g.world.findByName("Encounter"), nullptr);
    EXPECT_NE(g.world.findByName("SwitchedOff"), nullptr);
}

TEST(VehiclesTraffic, RideTrafficStopsQuietlyAtAMissingEntry) {
    VehicleScene g;
    VehiclePicker& vp = g.visit();
    vp.RideTraffic[1]->destroy();
    // Runs a frame so that the destruction has gone through before the list is walked.
    g.frames(1);

    vp.RideTraffic_Enable();
    EXPECT_TRUE(vp.RideTraffic[0]->activeSelf());
    EXPECT_FALSE(vp.RideTraffic[2]->activeSelf());  // after the missing one: left as it was

    // Switched on by hand, since the disable call also stops at entry 1: entry 0 goes off and
    // entry 2 has to stay on.
    vp.RideTraffic[2]->setActive(true);
    vp.RideTraffic_Disable();
    EXPECT_FALSE(vp.RideTraffic[0]->activeSelf());
    EXPECT_TRUE(vp.RideTraffic[2]->activeSelf());

    vp.Task1_TrafficEnable();
    for (auto& t : vp.Task1_Traffic) EXPECT_TRUE(t->activeSelf());
}

// Driving off hides the markers of won days; a vehicle taken from foot starts the radio countdown, one taken from
// another vehicle does not.
TEST(VehiclesDrive, DrivingOffHidesWonDaysAndCountsDownToTheRadioOnlyFromFoot) {
    VehicleScene g;
    g.settings.set(keys::IncomingMission, 9);
    keys::setNumbered(g.settings, keys::DayCompleted, 2, 1);
    keys::setNumbered(g.settings, keys::DayCompleted, 5, 1);
    VehiclePicker& vp = g.visit();
    vp.onTriggerEnter(g.vehicleTrigger(1));
    vp.Drive_Vehicle();
    std::vector<bool> markers;
    for (auto& m : vp.GM->Day_Particles) markers.push_back(m->activeSelf());
    // Days count from 1 and markers from 0, so won days 2 and 5 hide entries 1 and 4. They are
    // read before any time passes, as the call hides them without waiting for the fade.
    EXPECT_EQ(markers, (std::vector<bool>{true, false, true, true, false}));

    g.seconds(2.1);
    vp.OrderVehicle(3);  // at the wheel: no second countdown
    auto offered = [&] {
        std::vector<int> out;
        for (size_t i = 0; i < vp.PunchScreen.size(); ++i)
            if (vp.PunchScreen[i]->activeSelf()) out.push_back(int(i));
        return out;
    };
    // Brings the clock to 39.6 s after Drive_Vehicle(); the next step reaches 40.1 s. The 40 s run
    // from the call, not from the end of the fade, and the order made at 2.1 s does not push them
    // back.
    g.seconds(37.5);
    EXPECT_TRUE(offered().empty());
    g.seconds(0.5);
    EXPECT_EQ(offered(), std::vector<int>{9});
    EXPECT_FALSE(vp.AllMissions[0]->activeSelf());
}
