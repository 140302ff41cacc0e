/*
 * Orders vehicles through the in-game phone and checks where they appear. An order on foot puts
 * the vehicle at the drop point beside the player, one at the wheel puts it in the place of the
 * driven vehicle, and a number outside the range changes nothing. Accepted orders close the phone
 * at once but place the vehicle only after a fade, so the tests look both before and after
 * stepping the clock.
 */
#include "VehiclesFixture.h"

namespace {

// A failed ASSERT returns from this helper only; the calling test carries on.
void openPhone(VehiclePicker& vp) {
    vp.OnClickSpawnBTN();
    ASSERT_TRUE(vp.MobileScreen->activeSelf());
    ASSERT_FALSE(vp.VSpawn_Btn->activeSelf());
}

}  // namespace

TEST(VehiclesPhone, AnOrderOnFootBringsTheVehicleToThePlayer) {
    VehicleScene g;
    VehiclePicker& vp = g.visit();
    for (int n = 1; n <= 9; ++n) {
        SCOPED_TRACE(n);
        openPhone(vp);
        vp.OrderVehicle(n);
        EXPECT_EQ(g.key(keys::CurrentPicked), n);
        EXPECT_FALSE(vp.MobileScreen->activeSelf());
        EXPECT_TRUE(vp.VSpawn_Btn->activeSelf());
        EXPECT_TRUE(vp.FadePanel->activeSelf());
        EXPECT_FALSE(vp.MI->enabled());
        EXPECT_TRUE(vp.PlayerWalking);  // until the vehicle is placed
        EXPECT_TRUE(vp.StateChange);
        // Read before the fade ends, because the drop point is the player's child and goes with
        // him to the rest point once he is driving.
        const eng::Vec3 drop = vp.player->transform().position();

        // An order fades for less time than the 2 s of the drive button, so 1.6 s is enough here.
        g.seconds(1.6);
        EXPECT_TRUE(g.driving(n));
        EXPECT_TRUE(g.at(g.car(n), drop));
        EXPECT_EQ(g.seenThrough(), "CarController");

        vp.ExitVehicle();
        g.seconds(1.6);
        EXPECT_TRUE(g.walking());
        EXPECT_EQ(g.seenThrough(), "Character");
    }
}

TEST(VehiclesPhone, AnOrderAtTheWheelTakesTheDrivenVehiclesPlace) {
    VehicleScene g;
    VehiclePicker& vp = g.visit();
    vp.onTriggerEnter(g.vehicleTrigger(2));
    vp.Drive_Vehicle();
    g.seconds(2.1);
    // Driven away from where it was placed.
    g.car(2).transform().setPositionAndRotation({120, 0, -35}, eng::fromEuler({0, 70, 0}));
    g.frames(1);

    openPhone(vp);
    vp.OrderVehicle(7);
    EXPECT_FALSE(vp.StateChange);  // no new radio offer
    g.seconds(1.6);
    EXPECT_TRUE(g.driving(7));
    EXPECT_FALSE(g.car(2).activeSelf());
    // Vehicle 2 is switched off but keeps its pose, so it still marks the place that vehicle 7
    // must take.
    EXPECT_TRUE(g.posed(g.car(7), g.car(2)));
    EXPECT_TRUE(g.at(*vp.OGPlayer, kRestPoint));

    vp.ExitVehicle();
    g.seconds(1.6);
    EXPECT_TRUE(g.posed(*vp.OGPlayer, g.car(7)));
    EXPECT_TRUE(vp.StateChange);
}

TEST(VehiclesPhone, ANumberOutsideOneToNinePlacesNothing) {
    for (int vno : {0, 10, -1, 100}) {
        SCOPED_TRACE(vno);
        // A new scene for each number keeps one case from leaving a key or an open phone to the
        // next.
        VehicleScene g;
        VehiclePicker& vp = g.visit();
        openPhone(vp);
        vp.OrderVehicle(vno);
        EXPECT_FALSE(g.settings.has(keys::CurrentPicked));
        EXPECT_TRUE(vp.MobileScreen->activeSelf());  // the phone stays as it was
        g.seconds(2);
        EXPECT_TRUE(g.walking());
        EXPECT_TRUE(g.at(*vp.OGPlayer, kPlayerStart));
    }
}

TEST(VehiclesPhone, TheExitPutsThePhoneAway) {
    VehicleScene g;
    VehiclePicker& vp = g.visit();
    vp.OrderVehicle(5);
    g.seconds(1.6);
    openPhone(vp);
    vp.ExitVehicle();
    EXPECT_FALSE(vp.MobileScreen->activeSelf());
    EXPECT_TRUE(vp.VSpawn_Btn->activeSelf());
    // Closing a phone that is already away must change nothing; in particular it must not flip the
    // button.
    vp.MobileClose();
    EXPECT_FALSE(vp.MobileScreen->activeSelf());
    EXPECT_TRUE(vp.VSpawn_Btn->activeSelf());
}
