/*
 * Takes the six tasks from selection to their end and checks each stage on a simulated clock.
 * TaskSelector starts a fade, then a loading panel, then the start cut scene, after which the
 * task's data, traffic and controls come on. From there a task can fail, be aborted, or go through
 * its end cut to the success screen. Per-task arrays are indexed by the task number less one. The
 * last test covers how a task is offered, by trigger zones that heed the same two busy flags a
 * running task raises.
 */
#include <array>

#include "Engine/physics/Collider.h"
#include "Scripts/missions/Tasks_Manager.h"
#include "TaskFlowFixture.h"
#include "VehiclePickerOffersFixture.h"

namespace {

using DataList = eng::RefList<eng::Object> GameManager::*;
// Pointers to members let one loop reach any task's list on a given manager, as in gm.*kData[task
// - 1]. The order must stay that of the task numbers.
constexpr std::array<DataList, 6> kData{&GameManager::Task1_Data, &GameManager::Task2_Data, &GameManager::Task3_Data,
                                        &GameManager::Task4_Data, &GameManager::Task5_Data, &GameManager::Task6_Data};

// A free-roam visit from which task `task` is taken.
GameManager& takeTask(TaskScene& g, int task) {
    GameManager& gm = g.laterVisit();
    gm.TaskSelector(task);
    return gm;
}

// Through the fade and the loading panel to the start cut scene.
void toStartCut(TaskScene& g) { g.seconds(7.05); }

bool fineZoneOn(GameManager& gm) { return gm.MainPlayer->get<Task4_Trigger>()->enabled(); }

}  // namespace

TEST(GameManagerTasks, EachTaskRunsItsStartAndComesIntoPlay) {
    struct Case {
        int task;
        int slot;
        bool onFoot;
        bool escortTraffic;  // task 1 brings its own traffic; the other driving tasks the ride traffic
    };
    // Slots don't follow the task numbers, so each is written out: task 3 takes slot 8 and task 5
    // slot 3. Task 4 is the one done on foot, which also decides the fine zone, the start point
    // and the character checks at the end.
    const Case cases[] = {{1, 0, false, true}, {2, 1, false, false}, {3, 8, false, false},
                          {4, 6, true, false}, {5, 3, false, false}, {6, 5, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "task " << c.task);
        TaskScene g;
        GameManager& gm = takeTask(g, c.task);
        VehiclePicker& vp = *gm.VP;
        const size_t entry = size_t(c.task - 1);

        EXPECT_EQ(gm.CurrentTask, c.task);
        EXPECT_EQ(g.key(keys::IncomingMission), c.slot);
        EXPECT_EQ(g.key(keys::Flipper), 2);
        EXPECT_EQ(g.key(keys::TaskRestarted), c.task);
        for (eng::IntKey k : {keys::INMISSION, keys::Ambiguity, keys::OnRoad}) EXPECT_EQ(g.key(k), 1) << k.name;
        EXPECT_TRUE(g.playerAt(kDayRestPoint));
        EXPECT_FALSE(vp.enabled());
        for (const auto& o : {gm.TaskOpener_Holder, gm.DayOpener_Holder, gm.TrafficParent, gm.VehiclesGarage,
                              gm.SirenBT, gm.MobileScreen, gm.PauseBt})
            EXPECT_FALSE(g.on(o)) << o->name;
        EXPECT_TRUE(g.on(gm.Fader));

        // The waits up to the cut add up to 1.95, 2.05, 6.95 and 7.05 s, which brackets a fade of
        // 2 s and a loading panel of 5 s. The 7.05 s in toStartCut is the same sum.
        g.seconds(1.95);
        EXPECT_TRUE(g.on(gm.Fader));
        g.seconds(0.1);
        EXPECT_FALSE(g.on(gm.Fader));
        EXPECT_TRUE(g.allOn(gm.RCC_Cars, false));
        EXPECT_TRUE(g.on(gm.Task_Loading[entry]));

        g.seconds(4.9);
        EXPECT_FALSE(g.on(gm.TaskCut_Start[entry]));
        g.seconds(0.1);
        EXPECT_FALSE(g.on(gm.Task_Loading[entry]));
        EXPECT_TRUE(g.on(gm.TaskCut_Start[entry]));
        EXPECT_TRUE(g.on(gm.SkipStartT_BT));
        EXPECT_FALSE(gm.BG_Sound->isPlaying());

        const double cut = gm.TaskStartCut_Delay[entry];
        // The cut began at about 7 s and the clock stands at 7.05, so this stops about 0.05 s
        // short of the cut's end, and the next wait passes it by about 0.1 s. The delay is read
        // from the manager, so the check follows a change in the scene's timing.
        g.seconds(cut - 0.1);
        EXPECT_TRUE(g.allOn(gm.*kData[entry], false));
        g.seconds(0.15);
        EXPECT_FALSE(g.on(gm.TaskCut_Start[entry]));
        EXPECT_FALSE(g.on(gm.SkipStartT_BT));
        EXPECT_TRUE(g.allOn(gm.*kData[entry], true));
        for (size_t other = 0; other < 6; ++other)
            if (other != entry) {
                EXPECT_TRUE(g.allOn(gm.*kData[other], false)) << "data of task " << other + 1;
            }
        EXPECT_TRUE(gm.BG_Sound->isPlaying());
        EXPECT_TRUE(g.on(gm.AbortTask) && g.on(gm.Daynight_BT) && g.on(gm.PauseBt));
        EXPECT_EQ(g.on(gm.CarController), !c.onFoot);
        EXPECT_TRUE(g.allOn(vp.Task1_Traffic, c.escortTraffic));
        EXPECT_TRUE(g.allOn(vp.RideTraffic, !c.onFoot && !c.escortTraffic));
        EXPECT_EQ(fineZoneOn(gm), c.onFoot);
        EXPECT_EQ(g.playerAt(kFineTaskStart), c.onFoot);
        EXPECT_EQ(g.allOn(gm.MainCharacter, true), c.onFoot);
        EXPECT_EQ(gm.MI->enabled(), c.onFoot);
    }
}

TEST(GameManagerTasks, ANumberThatNamesNoTaskStartsNothing) {
    // These are the numbers just outside 1 to 6. With the opener still shown and the flag still 0,
    // the call gave up before the first steps of a start.
    for (int task : {0, 7}) {
        TaskScene g;
        GameManager& gm = takeTask(g, task);
        EXPECT_EQ(gm.CurrentTask, 0);
        EXPECT_FALSE(g.on(gm.Fader));
        EXPECT_TRUE(g.on(gm.TaskOpener_Holder));
        EXPECT_EQ(g.key(keys::INMISSION), 0);
    }
}

// The skip begins the task the same way the cut's end does, and the cut's end then leaves the player alone.
TEST(GameManagerTasks, SkippingTheFineTasksStartCutIsTheSameAsLettingItRun) {
    TaskScene g;
    GameManager& gm = takeTask(g, 4);
    toStartCut(g);
    gm.SkipStart_Task();
    EXPECT_EQ(g.key(keys::TaskSkipped), 1);
    EXPECT_FALSE(g.on(gm.TaskCut_Start[3]));
    EXPECT_FALSE(g.on(gm.SkipStartT_BT));
    EXPECT_TRUE(g.playerAt(kFineTaskStart));
    EXPECT_TRUE(fineZoneOn(gm));
    EXPECT_TRUE(g.allOn(gm.Task4_Data, true));
    EXPECT_TRUE(g.allOn(gm.MainCharacter, true));
    EXPECT_TRUE(gm.PlayerCanvas->enabled() && gm.MI->enabled());
    EXPECT_TRUE(g.allOn(gm.FightButtons, false));
    EXPECT_FALSE(g.on(gm.CarController));
    EXPECT_TRUE(g.on(gm.AbortTask));

    // He walks off; the cut's end must not put him back.
    gm.Police_Player->transform().setPosition({5, 0, 5});
    // The cut's own sequence is still waiting after the skip. Running past its full length lets it
    // wake, and by then it must leave the begun task alone.
    g.seconds(gm.TaskStartCut_Delay[3] + 0.5);
    EXPECT_FALSE(g.playerAt(kFineTaskStart));
}

TEST(GameManagerTasks, AFailedTaskShowsItsPanelAndHidesItsOwnData) {
    TaskScene g;
    GameManager& gm = takeTask(g, 5);
    toStartCut(g);
    gm.SkipStart_Task();
    gm.Task1_Data[0]->setActive(true);  // another task's data is none of the failure's business

    gm.Failed_TaskCaller();
    EXPECT_TRUE(g.on(gm.FailTask_Panel));
    EXPECT_FALSE(g.on(gm.AbortTask));
    EXPECT_TRUE(g.allOn(gm.Task5_Data, true));
    // The data is still on when Failed_TaskCaller returns and goes within 0.12 s, so code that
    // runs right after the call finds it active.
    g.seconds(0.12);
    EXPECT_TRUE(g.allOn(gm.Task5_Data, false));
    EXPECT_TRUE(g.on(gm.Task1_Data[0]));
    // Both flags stay up behind the failure panel. As either one keeps a zone shut, no zone offers
    // another task meanwhile.
    EXPECT_EQ(g.key(keys::INMISSION), 1);
    EXPECT_EQ(g.key(keys::Ambiguity), 1);
}

TEST(GameManagerTasks, TheEndCutEndsInTheSuccessScreenUnlessASkipShowedItAlready) {
    for (bool skip : {false, true}) {
        SCOPED_TRACE(skip ? "skipped" : "watched");
        TaskScene g;
        GameManager& gm = takeTask(g, 3);
        toStartCut(g);
        gm.SkipStart_Task();
        gm.TaskCut_End[0]->setActive(true);  // left over: every end cut but the task's own goes

        gm.TaskEnd_Cut();
        EXPECT_TRUE(g.allOn(gm.Task3_Data, false));
        EXPECT_FALSE(g.on(gm.CarController) || g.on(gm.AbortTask) || g.on(gm.Daynight_BT));
        EXPECT_FALSE(g.on(gm.TaskCut_End[0]));
        EXPECT_TRUE(g.on(gm.TaskCut_End[2]));
        EXPECT_TRUE(g.on(gm.SkipEndT_BT));
        EXPECT_FALSE(gm.BG_Sound->isPlaying());
        EXPECT_FALSE(g.on(gm.Success_Screen));

        const double cut = gm.TaskEndCut_Delay[2];
        if (skip) {
            // One second in, then a wait of the full cut length, takes the clock past the moment
            // the unskipped sequence would end. Hiding the screen and stopping the music in
            // between makes a second showing visible.
            g.seconds(1);
            gm.Skip_EndTask();
            EXPECT_FALSE(g.on(gm.TaskCut_End[2]));
            EXPECT_TRUE(g.on(gm.Success_Screen));
            EXPECT_TRUE(gm.BG_Sound->isPlaying());
            // What the player does next must not be undone when the cut's time runs out.
            gm.Success_Screen->setActive(false);
            gm.BG_Sound->stop();
            g.seconds(cut);
            EXPECT_FALSE(g.on(gm.Success_Screen));
            EXPECT_FALSE(gm.BG_Sound->isPlaying());
            EXPECT_TRUE(g.on(gm.SkipEndT_BT));  // the button hides itself in the scene
        } else {
            g.seconds(cut - 0.1);
            EXPECT_FALSE(g.on(gm.Success_Screen));
            g.seconds(0.15);
            EXPECT_TRUE(g.on(gm.Success_Screen));
            EXPECT_FALSE(g.on(gm.TaskCut_End[2]) || g.on(gm.SkipEndT_BT));
            EXPECT_TRUE(gm.BG_Sound->isPlaying());
        }
    }
}

TEST(GameManagerTasks, TaskTwosSecondHalfEndsWithTheKidnappersFall) {
    TaskScene g;
    GameManager& gm = takeTask(g, 2);
    toStartCut(g);
    gm.SkipStart_Task();

    gm.Task2_endFunc();
    EXPECT_TRUE(g.on(gm.TAsk2Pt2));
    EXPECT_TRUE(g.allOn(gm.Task2_Data, false));
    EXPECT_FALSE(g.on(gm.AbortTask) || g.on(gm.CarController) || g.on(gm.Daynight_BT));
    // The second half runs for about 11.5 s before the shooting scene replaces it: nothing at 11.4
    // s, all in place at 11.55 s.
    g.seconds(11.4);
    EXPECT_FALSE(g.on(gm.ShootingKidnapperCut));
    g.seconds(0.15);
    EXPECT_FALSE(g.on(gm.TAsk2Pt2));
    EXPECT_TRUE(g.on(gm.ShootingKidnapperCut) && g.on(gm.ShootKidn_BT));
    EXPECT_EQ(gm.Kidnapper->currentState(), "Pistol");
    EXPECT_EQ(gm.PolicemanCut2->currentState(), "Rifle");
    EXPECT_EQ(gm.Hostage->currentState(), "Stand");

    gm.ShootKidnapper_Escaper();
    EXPECT_FALSE(g.on(gm.ShootKidn_BT));
    EXPECT_EQ(gm.Kidnapper->currentState(), "FallBack");
    EXPECT_EQ(gm.PolicemanCut2->currentState(), "GunPlay");
    EXPECT_EQ(gm.EffectSound->clip, gm.ShootSound);
    EXPECT_TRUE(gm.BloodParticle_Kidnapper->isEmitting());
    g.seconds(3.9);
    EXPECT_FALSE(g.on(gm.TaskCut_End[1]));
    g.seconds(0.15);
    EXPECT_TRUE(g.on(gm.TaskCut_End[1]));
    EXPECT_TRUE(g.on(gm.ShootingKidnapperCut));  // it stays under the end cut
}

TEST(GameManagerTasks, ARestartFromTheFailurePanelBeginsTheSameTaskAgain) {
    TaskScene g;
    GameManager& gm = takeTask(g, 6);
    toStartCut(g);
    gm.SkipStart_Task();
    gm.Failed_TaskCaller();
    gm.Restart_Task();
    EXPECT_TRUE(g.on(gm.LoadingPanel));
    EXPECT_EQ(g.key(keys::RestartTask), 1);
    const uint64_t loads = g.world.sceneLoads();
    g.seconds(5.05);
    EXPECT_EQ(g.world.sceneLoads(), loads + 1);

    // The load replaced the manager, so it has to be fetched again. It knows the task from the
    // TaskRestarted key, which selecting the task had set to 6, and it uses up the RestartTask
    // request.
    GameManager& again = g.gm();
    EXPECT_EQ(again.CurrentTask, 6);
    EXPECT_EQ(g.key(keys::RestartTask), 0);
    EXPECT_TRUE(g.on(again.Fader));
    toStartCut(g);
    EXPECT_TRUE(g.on(again.TaskCut_Start[5]));
}

TEST(GameManagerTasks, AnAbortLeavesTheTaskStandingAndClearsTheBusyFlagsLater) {
    OffersScene g;
    g.visit(3);
    GameManager& gm = g.gm();
    gm.TaskSelector(4);
    g.seconds(7.05);
    gm.SkipStart_Task();

    gm.Abort_Task();
    EXPECT_FALSE(fineZoneOn(gm));
    EXPECT_TRUE(OffersScene::allShown(gm.Task4_Data));
    // An abort switches the fine zone off at once but holds the busy flags for about 40 s, checked
    // here at 39.9 and 40.1 s. Until then the zones stay shut.
    g.seconds(39.9);
    EXPECT_EQ(g.key(keys::INMISSION), 1);
    g.seconds(0.2);
    EXPECT_EQ(g.key(keys::INMISSION), 0);
    EXPECT_EQ(g.key(keys::Ambiguity), 0);
}

TEST(TasksManager, AZoneOpensItsPanelOnlyWhileNothingIsUnderWay) {
    struct Case {
        int inMission, ambiguity;
        const char* tag;
        int panel;  // the objective panel that shows, -1 for none
    };
    // Either flag alone is enough to keep a zone shut. The digit in the tag less one is the
    // panel's index, so T4_Opener shows panel 3, while T7_Opener and a tag of another form open
    // nothing.
    const Case cases[] = {
        {0, 0, "T1_Opener", 0},  {0, 0, "T4_Opener", 3}, {0, 0, "T6_Opener", 5},  {1, 0, "T2_Opener", -1},
        {0, 1, "T2_Opener", -1}, {0, 0, "Player", -1},   {0, 0, "T7_Opener", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        TaskScene g;
        GameManager& gm = g.laterVisit();
        Tasks_Manager& zones = gm.MainPlayer->add<Tasks_Manager>();
        zones.GM = gm;
        g.settings.set(keys::INMISSION, c.inMission);
        g.settings.set(keys::Ambiguity, c.ambiguity);
        g.settings.set(keys::AbortedX, 0);
        eng::Object& zone = g.world.create("zone");
        zone.tag = c.tag;
        // Hands the collider over directly, with no physics step, as if the player had walked into
        // the zone: the component sits on the player and the tag on the zone.
        zones.onTriggerEnter(zone.add<eng::BoxCollider>());

        // All six panels are looked at, so one opened by mistake is caught. A panel of -1 equals
        // no index and demands that all stay off.
        for (size_t i = 0; i < 6; ++i) EXPECT_EQ(g.on(gm.TaskObjective_Panel[i]), int(i) == c.panel) << i;
        const bool opened = c.panel >= 0;
        EXPECT_EQ(g.key(keys::INMISSION), opened ? 1 : c.inMission);
        EXPECT_EQ(g.key(keys::Ambiguity), opened ? 1 : c.ambiguity);
        EXPECT_EQ(g.key(keys::AbortedX), opened ? 1 : 0);
    }
}
