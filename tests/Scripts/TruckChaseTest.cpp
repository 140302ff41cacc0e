/*
 * Sends tagged contacts to a `truckHit` bumper and steps the clock through its two cut scenes: the
 * catch, which wins day two, and the mid-route scene, which opens the second leg. Each scene ends
 * by a delayed call or by a direct call to its end method, which stands for the skip. A single
 * latch, `SkippedUSed`, lets only the first of these ends act. The last test covers `TRuckTrigg`,
 * where every failure contact loses the day again.
 */
#include "DayZonesFixture.h"
#include "Scripts/missions/TRuckTrigg.h"
#include "Scripts/missions/truckHit.h"

namespace {

struct TruckChase : ZoneScene {
    eng::Object* car = nullptr;
    truckHit* bumper = nullptr;

    void SetUp() override {
        // Must come first: the lines below already use the base scene's `gm` and its object
        // helpers.
        ZoneScene::SetUp();
        car = &obj("ChaseCarBumper");
        auto& b = car->add<truckHit>();
        b.RCC = obj("RCC");
        // Objects created with `false` are those a cut scene or its end has to show, so finding
        // one active proves that the bumper did it.
        b.Catch_Cut = obj("Catch_Cut", false);
        b.D3Cut = obj("D3Cut", false);
        b.D3FinalCol = obj("D3FinalCol", false);
        b.Route1 = obj("Route1");
        b.Route2 = obj("Route2", false);
        b.GM = gm;
        b.PlayerCanvas = canvas("PlayerCanvas");
        b.PlayerCanvas2 = canvas("PlayerCanvas2");
        b.Skip_M2EndBT = obj("Skip_M2EndBT", false);
        b.Skip_M3EndBT = obj("Skip_M3EndBT", false);
        b.Daynight = obj("Daynight");
        b.Abort = obj("Abort");
        b.Pause = obj("Pause");
        b.Cash = obj("Cash");
        bumper = &b;
        frames(1);
    }
    // Makes a new visitor on each call; a test that needs to look at the other collider afterwards
    // has to create it itself.
    void touch(const char* tag) { world.sendTriggerEnter(*car, visitor(tag)); }
    // True only when all four parts are hidden, so a false result does not mean that all of them
    // are showing.
    bool hudHidden() const {
        return !on(bumper->Daynight) && !on(bumper->Abort) && !on(bumper->Pause) && !on(bumper->Cash);
    }
    bool won() const { return on(gm->Success_Screen); }
};

}  // namespace

TEST_F(TruckChase, CatchingTheTruckPlaysTheCatchAndWinsDayTwoEightSecondsLater) {
    // The win is booked on the current day, which is why `D2Completed` is the key checked at the
    // end.
    gm->CurrentDay = 2;
    touch("EscapedTruck");
    EXPECT_FALSE(bumper->PlayerCanvas->enabled());
    EXPECT_FALSE(bumper->PlayerCanvas2->enabled());
    EXPECT_FALSE(on(bumper->RCC));
    EXPECT_TRUE(on(bumper->Catch_Cut));
    EXPECT_TRUE(on(bumper->Skip_M2EndBT));
    EXPECT_TRUE(hudHidden());
    seconds(7.9);
    EXPECT_FALSE(won());
    seconds(0.15);
    EXPECT_TRUE(won());
    EXPECT_FALSE(on(bumper->Catch_Cut));
    EXPECT_FALSE(on(bumper->Skip_M2EndBT));
    EXPECT_EQ(key(keys::D2Completed), 1);
}

TEST_F(TruckChase, SkippingTheCatchWinsAtOnceAndTheLaterCallDoesNothing) {
    gm->CurrentDay = 2;
    touch("EscapedTruck");
    touch("EscapedTruck");  // a second touch of the caught truck schedules another end, which the latch stops too
    bumper->LateAfter();
    EXPECT_TRUE(won());
    EXPECT_FALSE(on(bumper->Catch_Cut));
    // Hidden by hand so that a second win would show: both pending ends fall due within the next
    // 8.1 s, and either would bring the screen back if it got past the latch.
    gm->Success_Screen->setActive(false);
    seconds(8.1);
    EXPECT_FALSE(won());
}

TEST_F(TruckChase, TheRoutesFirstLegEndsInItsCutSceneAndOpensTheSecondLeg) {
    // Kept in a variable because the test checks that the bumper switches this very object off.
    eng::Collider& legEnd = visitor("D3");
    world.sendTriggerEnter(*car, legEnd);
    EXPECT_TRUE(on(bumper->D3Cut));
    EXPECT_FALSE(on(bumper->RCC));
    EXPECT_FALSE(legEnd.object().activeSelf());  // it fires once
    EXPECT_FALSE(on(bumper->Route1));
    EXPECT_TRUE(on(bumper->Skip_M3EndBT));
    EXPECT_TRUE(hudHidden());
    // Checks at 21.9 s and 22.05 s bracket the scene's 22 s length.
    seconds(21.9);
    EXPECT_FALSE(on(bumper->Route2));
    seconds(0.15);
    EXPECT_FALSE(on(bumper->D3Cut));
    EXPECT_FALSE(on(bumper->Skip_M3EndBT));
    EXPECT_TRUE(on(bumper->D3FinalCol));
    EXPECT_TRUE(on(bumper->RCC));
    EXPECT_TRUE(on(bumper->Route2));
    EXPECT_FALSE(won());

    gm->CurrentDay = 3;
    touch("D3FinalC");
    EXPECT_TRUE(won());
    EXPECT_EQ(key(keys::D3Completed), 1);
}

TEST_F(TruckChase, SkippingTheMidRouteCutOpensTheSecondLegAtOnceAndOnce) {
    touch("D3");
    bumper->LateD3();
    EXPECT_TRUE(on(bumper->Route2));
    EXPECT_TRUE(on(bumper->RCC));
    // Closed by hand, so that the delayed end at 22 s would reveal itself by opening the route
    // again.
    bumper->Route2->setActive(false);
    seconds(22.1);
    EXPECT_FALSE(on(bumper->Route2));
}

// One latch for both cut scenes, cleared only by the start hook of a new visit.
TEST_F(TruckChase, OnceEitherCutSceneHasEndedTheOtherEndsNothing) {
    // Called with no catch before it: the end method still wins the day and raises the latch,
    // which then blocks `LateD3`.
    bumper->LateAfter();
    EXPECT_TRUE(won());
    bumper->LateD3();
    EXPECT_FALSE(on(bumper->D3FinalCol));
    EXPECT_FALSE(on(bumper->Route2));

    bumper->SkippedUSed = true;
    bumper->start();
    EXPECT_FALSE(bumper->SkippedUSed);
}

TEST_F(TruckChase, OtherContactsDoNothing) {
    // Comparing the number of pending calls also catches a contact that shows nothing now but
    // schedules something for later.
    const size_t pending = world.pendingCalls();
    // The lower-case "escapedtruck" shows that the tag must match in case as well.
    for (const char* tag : {"Player", "Untagged", "escapedtruck", "FailCollider"}) touch(tag);
    EXPECT_TRUE(on(bumper->RCC));
    EXPECT_TRUE(on(bumper->Route1));
    EXPECT_FALSE(on(bumper->Catch_Cut) || on(bumper->D3Cut));
    EXPECT_EQ(world.pendingCalls(), pending);
}

TEST_F(TruckChase, AFailureContactShowsItsLineThenLosesTheDayEachTime) {
    eng::Object& zone = obj("FailZone");
    auto& fail = zone.add<TRuckTrigg>();
    fail.RCC = obj("RCC");
    fail.DAig = obj("DAig", false);
    fail.GM = gm;

    world.sendTriggerEnter(zone, visitor("EscapedTruck"));
    EXPECT_FALSE(on(fail.DAig));
    world.sendTriggerEnter(zone, visitor("FailCollider"));
    EXPECT_TRUE(on(fail.DAig));
    // The contacts come at 0 s and 1 s, each with a 3 s delay. The checks at 2.9 s and 3.05 s
    // bracket the first loss, and the one at 4.05 s sees the second.
    seconds(1);
    world.sendTriggerEnter(zone, visitor("FailCollider"));
    seconds(1.9);
    EXPECT_FALSE(on(gm->DeafeatCut));
    seconds(0.15);
    EXPECT_FALSE(on(fail.DAig));
    EXPECT_TRUE(on(gm->DeafeatCut));
    EXPECT_FALSE(on(fail.RCC));

    gm->DeafeatCut->setActive(false);
    seconds(1);
    EXPECT_TRUE(on(gm->DeafeatCut));  // the second contact lost the day again
}
