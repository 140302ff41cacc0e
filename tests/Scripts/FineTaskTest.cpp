/*
 * Sends the three cars' violation reports through the game manager's own form controls and checks
 * what each verdict sets off. A report that matches the car's fine answer is right, and a wrong
 * one raises the complaint count. That count decides what follows: with none, the third report
 * leads to the task's end; with one, each report rings the warning call; with two, the player is
 * arrested. Where a delay matters, the scene's clock is stepped to just before and just after it.
 */
#include <string>

#include "FineTaskFixture.h"
#include "Scripts/missions/Task4_Trigger.h"

namespace {

// In seconds: the call's screens come up 3 s after the report that rings it and stay for 37 s, so
// the call ends 40 s after that report.
constexpr double kCallRings = 3, kCallLength = 37;

}  // namespace

TEST_F(FineScene, EachReportIsHeldAgainstTheFineAnswer) {
    struct Case {
        int car;
        unsigned ticks;
        bool right;
    };
    // The ticks must match exactly. Car 1 with parking and plate ticked sends 1 | 4 = 5, which
    // holds the right tick but an extra one too, and is judged wrong. Car 2 has to be sent with
    // nothing ticked.
    const Case cases[] = {
        {1, kNoParking, true},  {1, 0, false},          {1, kNoParking | kNoPlate, false},
        {2, 0, true},           {2, kNoPlate, false},   {2, kNoPassport, false},
        {3, kNoPassport, true}, {3, kNoParking, false}, {3, kNoPassport | kNoPlate, false},
    };
    const eng::IntKey done[3] = {keys::Etron_Done, keys::Range_Done, keys::Turismo_Done};
    const eng::AudioClipPtr complaints[3] = {gm->EtronComplain, gm->RangeComplain, gm->TurismoComplain};
    const eng::Ref<eng::Object> interactors[3] = {gm->EtronInteractor, gm->RangeInteractor, gm->TurismoInteractor};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "car " << c.car << " ticks " << c.ticks);
        const size_t i = size_t(c.car - 1);
        // All cases share one scene, so what the last report changed is put back first. Without
        // this reset the second wrong report would bring the count to 2, where 1 is expected.
        gm->ComplainNo = 0;
        gm->Successful_Fine->setActive(false);
        gm->Wrong_Fine->setActive(false);
        interactors[i]->setActive(true);
        gm->ComplainAudio->clip = nullptr;
        settings.set(done[i], 0);

        report(c.car, c.ticks);
        EXPECT_EQ(on(gm->Successful_Fine), c.right);
        EXPECT_EQ(on(gm->Wrong_Fine), !c.right);
        EXPECT_EQ(gm->ComplainNo, c.right ? 0 : 1);
        EXPECT_EQ(gm->Complains->text, c.right ? "0" : "1");
        EXPECT_EQ(gm->ComplainAudio->clip, c.right ? nullptr : complaints[i]);
        EXPECT_FALSE(on(interactors[i]));
        EXPECT_EQ(key(done[i]), 1);
        EXPECT_EQ(gm->NoParking + gm->WithoutPassport + gm->NoNumberPlate, 0);
        // Resetting ComplainNo does not touch the label, so its text is put back by hand for the
        // next right report to find "0".
        gm->Complains->text = "0";
    }
    EXPECT_TRUE(gm->EtronFined && gm->RangeFined && gm->TurismoFined);
}

TEST_F(FineScene, ThreeRightReportsEndTheTaskFiveSecondsAfterTheLast) {
    for (int car : {3, 1, 2}) {
        report(car, kRightReport[car - 1]);
        seconds(2);
        EXPECT_FALSE(on(gm->TaskCut_End[3])) << "car " << car;
    }
    // The last report went out 2 s ago, inside the loop. Another 2.9 s makes 4.9 s and the next
    // 0.2 s makes 5.1 s, one on each side of the 5 s delay.
    seconds(2.9);
    EXPECT_FALSE(on(gm->TaskCut_End[3]));
    seconds(0.2);
    EXPECT_TRUE(on(gm->TaskCut_End[3]));
    EXPECT_FALSE(on(gm->IG_Calling));
    EXPECT_EQ(gm->ComplainNo, 0);
}

TEST_F(FineScene, OneComplaintRingsTheCallAndEveryLaterReportRingsItAgain) {
    settings.set(keys::INMISSION, 1);
    report(2, kNoPlate);
    seconds(kCallRings - 0.1);
    EXPECT_FALSE(on(gm->IG_Calling));
    EXPECT_TRUE(allOn(gm->MainCharacter, true));
    seconds(0.2);
    EXPECT_TRUE(on(gm->IG_Calling));
    EXPECT_TRUE(on(gm->IGABCut_BT));
    EXPECT_TRUE(allOn(gm->MainCharacter, false));
    EXPECT_FALSE(gm->MI->enabled());
    EXPECT_FALSE(gm->PlayerCanvas->enabled());
    EXPECT_EQ(key(keys::Ambiguity), 1);

    seconds(kCallLength - 0.2);
    EXPECT_TRUE(on(gm->IG_Calling));
    seconds(0.2);
    EXPECT_FALSE(on(gm->IG_Calling));
    EXPECT_FALSE(on(gm->IGABCut_BT));
    EXPECT_TRUE(on(gm->TCChallan));
    EXPECT_TRUE(allOn(gm->MainCharacter, true));
    EXPECT_TRUE(gm->MI->enabled());
    EXPECT_TRUE(gm->PlayerCanvas->enabled());
    EXPECT_FALSE(gm->PlayerCanvas2->enabled());
    EXPECT_EQ(key(keys::INMISSION), 0);
    EXPECT_EQ(key(keys::Ambiguity), 0);

    // Two right reports after it: each rings the call again, and the task never ends by itself.
    gm->TCChallan->setActive(false);
    // This report is right but rings all the same, because the count is still 1 from car 2. That
    // one complaint also keeps the end cut scene off once all three cars are reported.
    report(1, kRightReport[0]);
    seconds(kCallRings + 0.1);
    EXPECT_TRUE(on(gm->IG_Calling));
    seconds(kCallLength);
    report(3, kRightReport[2]);
    seconds(kCallRings + 0.1);
    EXPECT_TRUE(on(gm->IG_Calling));
    seconds(kCallLength);
    EXPECT_FALSE(on(gm->IG_Calling));
    EXPECT_EQ(gm->ComplainNo, 1);
    EXPECT_FALSE(on(gm->TaskCut_End[3]));
}

TEST_F(FineScene, ASecondComplaintArrestsThePlayerAtOnce) {
    // Car 1 needs the parking tick and car 3 the passport one, so both reports are wrong. No time
    // is stepped here: the arrest has no delay, unlike the first complaint's call.
    report(1, 0);
    report(3, kNoParking);
    EXPECT_EQ(gm->ComplainNo, 2);
    EXPECT_EQ(gm->Complains->text, "2");
    EXPECT_EQ(gm->ComplainAudio->clip, gm->TurismoComplain);
    EXPECT_FALSE(on(gm->CashBar));
    EXPECT_TRUE(allOn(gm->MainCharacter, false));
    EXPECT_FALSE(gm->PlayerCanvas->enabled());
    EXPECT_EQ(key(keys::INMISSION), 1);
    EXPECT_EQ(key(keys::Ambiguity), 1);
}

// A skip is remembered, yet each call clears it as it starts, and only the latest call's own wait ends the call.
TEST_F(FineScene, ASkippedCallNeitherHoldsNorEndsALaterOne) {
    gm->Call_IG();
    seconds(kCallRings + 1);
    gm->CallIG_AbortCut();
    EXPECT_EQ(key(keys::T4IGAbort), 1);
    EXPECT_FALSE(on(gm->IG_Calling));
    EXPECT_TRUE(on(gm->TCChallan));
    EXPECT_EQ(key(keys::INMISSION), 0);

    seconds(6);  // 10 s after the first call
    gm->TCChallan->setActive(false);
    gm->Call_IG();
    EXPECT_EQ(key(keys::T4IGAbort), 0);
    seconds(kCallRings + 0.1);
    EXPECT_TRUE(on(gm->IG_Calling));
    // Counted from the first call, the second starts at 10 s, shows its screens at 13 s and ends
    // at 50 s. This step runs from 13.1 s to 43.1 s, across the 40 s at which the first call would
    // have ended.
    seconds(30);  // past the first call's own end
    EXPECT_TRUE(on(gm->IG_Calling));
    EXPECT_FALSE(on(gm->TCChallan));
    seconds(kCallLength - 30);
    EXPECT_FALSE(on(gm->IG_Calling));
    EXPECT_TRUE(on(gm->TCChallan));
}

TEST_F(FineScene, TickersToggleTheirMarkAndAReportLeavesNoneOn) {
    tick(1, 1);
    EXPECT_TRUE(on(marks(1)[0]));
    EXPECT_FALSE(on(marks(1)[3]));
    EXPECT_EQ(gm->NoParking, 1);
    EXPECT_EQ(gm->BookSound->clip, gm->Tick);
    // Two presses cancel out, which leaves parking as the only tick, car 1's right answer for the
    // report below.
    tick(1, 3);
    tick(1, 3);
    EXPECT_FALSE(on(marks(1)[2]));
    EXPECT_EQ(gm->NoNumberPlate, 0);
    gm->EtronFine_Report();
    EXPECT_TRUE(on(gm->Successful_Fine));

    // The next car's first press ticks.
    tick(2, 1);
    // The violation counters are shared by the three forms. Had car 1's report left its press
    // behind, this one would untick instead.
    EXPECT_TRUE(on(marks(2)[0]));
    EXPECT_EQ(gm->NoParking, 1);
    EXPECT_EQ(gm->CR1, 1);
}

TEST_F(FineScene, AClearTickLeavesAFreshForm) {
    tick(3, 1);
    tick(3, 2);
    // The ticks above already set this clip, so it is emptied to show that the clear-tick sets it
    // too.
    gm->BookSound->clip = nullptr;
    clearTicks(3);
    EXPECT_EQ(gm->BookSound->clip, gm->Tick);
    for (size_t n = 0; n < 3; ++n) EXPECT_FALSE(on(marks(3)[n])) << n;
    EXPECT_TRUE(on(marks(3)[3]));
    EXPECT_EQ(gm->CR1 + gm->CR2 + gm->CR3, 0);

    // What the form now shows is what is judged: one press ticks, and the report is right.
    tick(3, 2);
    EXPECT_TRUE(on(marks(3)[1]));
    gm->TurismoFine_Report();
    EXPECT_TRUE(on(gm->Successful_Fine));
    EXPECT_EQ(gm->ComplainNo, 0);
}

TEST_F(FineScene, QuestioningTakesThePlayerAwayForThirtyTwoSeconds) {
    gm->PlayerCanvas2->setEnabled(true);
    gm->Ask_Questions(3);
    EXPECT_EQ(gm->CurrentChallan, 3);
    EXPECT_TRUE(on(gm->Task4Cuts[2]));
    EXPECT_FALSE(on(gm->Designated_ChallanModels[2]));
    EXPECT_TRUE(on(gm->Designated_ChallanModels[0]));
    EXPECT_TRUE(allOn(gm->T4_Arrows, false));
    EXPECT_TRUE(allOn(gm->MainCharacter, false));
    EXPECT_FALSE(gm->MI->enabled());
    EXPECT_FALSE(gm->PlayerCanvas->enabled());
    EXPECT_FALSE(gm->PlayerCanvas2->enabled());

    seconds(31.9);
    EXPECT_TRUE(on(gm->Task4Cuts[2]));
    seconds(0.2);
    EXPECT_FALSE(on(gm->Task4Cuts[2]));
    EXPECT_TRUE(on(gm->Designated_ChallanModels[2]));
    EXPECT_TRUE(allOn(gm->T4_Arrows, true));
    EXPECT_TRUE(allOn(gm->MainCharacter, true));
    EXPECT_TRUE(gm->MI->enabled());
    EXPECT_TRUE(gm->PlayerCanvas->enabled());
    EXPECT_FALSE(gm->PlayerCanvas2->enabled());
}

TEST_F(FineScene, TheResetFreesTheCarsButKeepsTheComplaints) {
    report(1, 0);
    report(2, 0);
    gm->Tsk4_PrefsReset();
    EXPECT_FALSE(gm->EtronFined || gm->RangeFined || gm->TurismoFined);
    EXPECT_EQ(key(keys::Etron_Done) + key(keys::Range_Done) + key(keys::Turismo_Done), 0);
    // Car 1's empty report was wrong and car 2's was right, so the count stands at 1 before the
    // reset and after it.
    EXPECT_EQ(gm->ComplainNo, 1);
}

TEST_F(FineScene, TheFineZoneShowsTheButtonOfACarStillToReport) {
    eng::Object& player = obj("FineZone");
    auto& zone = player.add<Task4_Trigger>();
    zone.CarButtons = list("CarButton", 3, false);
    // One frame lets the component switch itself off. The handler is then called directly, so it
    // has to check for itself that it is enabled.
    frames(1);
    EXPECT_FALSE(zone.enabled());
    zone.onTriggerEnter(visitor("Range"));
    EXPECT_FALSE(on(zone.CarButtons[1])) << "off until the task switches it on";

    zone.setEnabled(true);
    zone.onTriggerEnter(visitor("Range"));
    zone.onTriggerEnter(visitor("Player"));
    EXPECT_TRUE(on(zone.CarButtons[1]));
    EXPECT_FALSE(on(zone.CarButtons[0]) || on(zone.CarButtons[2]));
    zone.onTriggerExit(visitor("Range"));
    EXPECT_FALSE(on(zone.CarButtons[1]));

    // A reported car's button is left as the report left it.
    zone.onTriggerEnter(visitor("Turismo"));
    settings.set(keys::Turismo_Done, 1);
    zone.onTriggerExit(visitor("Turismo"));
    EXPECT_TRUE(on(zone.CarButtons[2]));
    settings.set(keys::Etron_Done, 1);
    zone.onTriggerEnter(visitor("ETron"));
    EXPECT_FALSE(on(zone.CarButtons[0]));
}
