/*
 * Checks which way a loaded game scene begins: free roam, with or without its intro, or a
 * hand-over straight into a day or a task. Keys that steer the start are written before the visit,
 * because the load reads them; the tests then compare keys, objects and the player's position with
 * what that way in must leave. A plain first visit of a fresh GameScene plays the intro, while
 * laterVisit plays none. Timed steps are probed on both sides of the moment they fall due.
 */
#include <optional>

#include "TaskFlowFixture.h"

namespace {

// Every field defaults to 0, so a case names only the keys that matter, and a key left out of the
// expected state must read 0 after the load. Initialisers have to follow the declaration order
// here.
struct Keys {
    int restart = 0, cday = 0, restartTask = 0, taskRestarted = 0, nextMission = 0, incoming = 0;
};

void write(eng::Settings& s, const Keys& k) {
    s.set(keys::Restart, k.restart);
    s.set(keys::CDay, k.cday);
    s.set(keys::RestartTask, k.restartTask);
    s.set(keys::TaskRestarted, k.taskRestarted);
    s.set(keys::NextMissionActive, k.nextMission);
    s.set(keys::IncomingMission, k.incoming);
}

}  // namespace

TEST(GameManagerStart, TheHandOverKeysChooseTheWayIn) {
    // handOver is the expected way in: true for a mission begun by the load, false for free roam.
    // The keys alone can't tell them apart, as slot 11 is handed over yet sets no day or task.
    struct Case {
        const char* what;
        Keys before;
        bool handOver;
        Keys after;
    };
    // Days and tasks share one cycle of slots, and the conversion runs both ways. A restart turns
    // a number into a slot: day 3 gives 10, day 2 gives 2, task 4 gives 6, task 2 gives 1. The
    // next-mission key turns a slot into a number: 10 gives day 3, 9 gives day 1, 0 gives task 1.
    // Slot 0 is therefore a real slot, while day 0 and task 0 name nothing. The request that was
    // served must read 0 afterwards.
    const Case cases[] = {
        {"no key: free roam", {}, false, {}},
        // A day begun by the load writes its own slot of the cycle.
        {"a restarted day", {.restart = 1, .cday = 3}, true, {.cday = 3, .incoming = 10}},
        {"a restart with no day chosen", {.restart = 1, .cday = 0}, false, {}},
        {"a restart past the last day", {.restart = 1, .cday = 6}, false, {.cday = 6}},
        // A task begun by the load writes its slot of the cycle too.
        {"a restarted task", {.restartTask = 1, .taskRestarted = 4}, true, {.taskRestarted = 4, .incoming = 6}},
        {"a restarted task that is none", {.restartTask = 1, .taskRestarted = 7}, false, {.taskRestarted = 7}},
        {"a restarted task numbered 0", {.restartTask = 1}, false, {}},
        {"next mission: day 3's slot", {.nextMission = 1, .incoming = 10}, true, {.cday = 3, .incoming = 10}},
        {"next mission: day 1's slot", {.cday = 4, .nextMission = 1, .incoming = 9}, true, {.cday = 1, .incoming = 9}},
        {"next mission: task 1's slot", {.cday = 2, .nextMission = 1}, true, {.cday = 2, .taskRestarted = 1}},
        {"next mission: a slot past the cycle", {.nextMission = 1, .incoming = 11}, true, {.incoming = 11}},
        {"next mission: a negative slot", {.nextMission = 1, .incoming = -1}, true, {.incoming = -1}},
        // A restart goes first and leaves the next-mission key for a later load.
        {"restart and next mission",
         {.restart = 1, .cday = 2, .nextMission = 1, .incoming = 4},
         true,
         {.cday = 2, .nextMission = 1, .incoming = 2}},
        {"restarted task and next mission",
         {.restartTask = 1, .taskRestarted = 2, .nextMission = 1},
         true,
         {.taskRestarted = 2, .nextMission = 1, .incoming = 1}},
        // A restart that names no day begins free roam, which clears the next-mission key too.
        {"a bad restart and next mission", {.restart = 1, .cday = 9, .nextMission = 1}, false, {.cday = 9}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TaskScene g;
        write(g.settings, c.before);
        GameManager& gm = g.laterVisit();

        const Keys& a = c.after;
        EXPECT_EQ(g.key(keys::Restart), a.restart);
        EXPECT_EQ(g.key(keys::CDay), a.cday);
        EXPECT_EQ(g.key(keys::RestartTask), a.restartTask);
        EXPECT_EQ(g.key(keys::TaskRestarted), a.taskRestarted);
        EXPECT_EQ(g.key(keys::NextMissionActive), a.nextMission);
        EXPECT_EQ(g.key(keys::IncomingMission), a.incoming);

        // Both ways put the mission ground under the player.
        EXPECT_TRUE(g.on(gm.Environment) && g.on(gm.City));
        EXPECT_EQ(g.on(gm.VehiclesGarage), !c.handOver);
        EXPECT_TRUE(g.on(gm.GameUI));
        EXPECT_TRUE(g.on(gm.BorderArea));
        // A mission begun by the load has the player's on-foot components off until it gives them back.
        EXPECT_EQ(gm.MainPlayer->get<VehiclePicker>()->enabled(), !c.handOver);
        EXPECT_EQ(gm.MainPlayer->get<PlayerProximitySphereCast>()->enabled(), !c.handOver);
        // These are the marks of free roam's own set-up, so finding one after a hand-over would
        // mean that both ways ran in one load.
        if (c.handOver) {
            EXPECT_FALSE(g.on(gm.DeadCounter));
            EXPECT_FALSE(g.on(gm.VSpawn));
            EXPECT_FALSE(g.on(gm.Game_ENV));  // free roam's world is left as the scene had it
            EXPECT_FALSE(g.playerAt(kStartPoint));
            EXPECT_FALSE(gm.SoundManagerSource->enabled());
        } else {
            EXPECT_TRUE(g.on(gm.DeadCounter));
            EXPECT_TRUE(g.on(gm.VSpawn));
            EXPECT_TRUE(g.on(gm.Game_ENV));
            EXPECT_TRUE(g.on(gm.Car));
            EXPECT_TRUE(g.playerAt(kStartPoint));
            EXPECT_TRUE(gm.SoundManagerSource->enabled());
        }
        // Every start ends with the sirens on and their dummies off.
        EXPECT_TRUE(g.allOn(gm.Police_Sirens, true));
        EXPECT_TRUE(g.allOn(gm.DummySirens, false));
    }
}

// Both ways are run because the reset belongs to the load itself and must come before the choice.
// Done after a hand-over, it would wipe the Ambiguity flag that the restarted task has just
// raised.
TEST(GameManagerStart, EveryLoadResetsWhatOneVisitCountsBeforeAHandOver) {
    for (bool handOver : {false, true}) {
        SCOPED_TRACE(handOver ? "a restarted task" : "free roam");
        TaskScene g;
        eng::Settings& s = g.settings;
        // 3 is neither the reset value 0 nor the raised value 1, so an untouched key can't pass
        // for either.
        for (eng::IntKey k :
             {keys::CivilliansDied, keys::Ambiguity, keys::Etron_Done, keys::Range_Done, keys::Turismo_Done})
            s.set(k, 3);
        if (handOver) {
            s.set(keys::RestartTask, 1);
            s.set(keys::TaskRestarted, 4);
        }
        g.world.setTimeScale(0);
        GameManager& gm = g.laterVisit();

        EXPECT_TRUE(g.log.has("Doneeeee"));
        EXPECT_EQ(GameManager::instance->get(), &gm);
        EXPECT_EQ(g.world.timeScale(), 1);
        for (eng::IntKey k : {keys::CivilliansDied, keys::Etron_Done, keys::Range_Done, keys::Turismo_Done})
            EXPECT_EQ(s.get(k), 0) << k.name;
        // The restarted task raises the flag again for itself.
        EXPECT_EQ(s.get(keys::Ambiguity), handOver ? 1 : 0);
        EXPECT_EQ(gm.DeadCivils->text, "0");
        EXPECT_FALSE(g.on(gm.AbortTask));
        EXPECT_FALSE(gm.Missionskiptoggle);
    }
}

TEST(GameManagerStart, BackToCityWaitsForTheNextFreeRoam) {
    GameScene g;
    g.settings.set(keys::BacktoCity, 1);
    g.settings.set(keys::Restart, 1);
    g.settings.set(keys::CDay, 2);
    g.laterVisit();
    EXPECT_EQ(g.key(keys::BacktoCity), 1);  // a hand-over does not read it

    // The first visit used up the restart key, so this one has no mission to begin and falls
    // through to free roam.
    g.visit();
    EXPECT_TRUE(g.playerAt(kBackToCityPoint));
    EXPECT_EQ(g.key(keys::BacktoCity), 0);
    EXPECT_NEAR(g.gm().Police_Player->transform().eulerAngles().y, 90, 0.01);

    g.visit();
    EXPECT_TRUE(g.playerAt(kStartPoint));
}

TEST(GameManagerIntro, TheFirstFreeRoamOfARunPlaysIt) {
    GameScene g;
    GameManager& gm = g.visit();
    EXPECT_EQ(g.key(keys::Firsttime), 1);
    EXPECT_TRUE(g.on(gm.SkipBT));
    EXPECT_TRUE(g.on(gm.StartCutContainer));
    EXPECT_FALSE(g.on(gm.GameUI));
    EXPECT_TRUE(g.on(gm.BorderArea) && g.on(gm.ENVExtension));  // the sequence shows them again for the cut
    EXPECT_FALSE(g.on(gm.TrafficParent));
    EXPECT_FALSE(gm.BG_Sound->isPlaying());
    EXPECT_EQ(g.sky(), gm.night);

    // The two waits bracket the end of the cut, which falls between 66.5 and 67.5 s after the
    // visit; free roam starts only then.
    g.seconds(66.5);
    EXPECT_TRUE(g.on(gm.StartCutContainer));
    EXPECT_FALSE(g.playerAt(kStartPoint));

    g.seconds(1);
    EXPECT_FALSE(g.on(gm.StartCutContainer));
    EXPECT_FALSE(g.on(gm.SkipBT));
    EXPECT_TRUE(g.on(gm.GameUI));
    EXPECT_TRUE(g.on(gm.TrafficParent));
    EXPECT_TRUE(g.playerAt(kStartPoint));
    EXPECT_TRUE(gm.BG_Sound->isPlaying());
    EXPECT_EQ(g.sky(), gm.night);  // nothing in free roam sets the day back

    // A later visit of the run plays no intro.
    GameManager& later = g.visit();
    EXPECT_FALSE(g.on(later.StartCutContainer));
    EXPECT_FALSE(g.on(later.SkipBT));
    EXPECT_TRUE(g.on(later.GameUI));
    EXPECT_TRUE(g.playerAt(kStartPoint));
}

TEST(GameManagerIntro, ASkipBeginsFreeRoamOnceAtAnyMoment) {
    for (double skipAt : {0.0, 10.0, 66.9}) {
        SCOPED_TRACE(skipAt);
        GameScene g;
        GameManager& gm = g.visit();
        g.seconds(skipAt);
        gm.Skip_StartScene();
        EXPECT_EQ(g.key(keys::Skipped), 1);
        EXPECT_FALSE(g.on(gm.StartCutContainer));
        EXPECT_FALSE(g.on(gm.SkipBT));
        EXPECT_TRUE(g.playerAt(kStartPoint));

        // The waiting cut wakes and must not begin free roam again.
        gm.Police_Player->transform().setPosition({1, 2, 3});
        // A second free-roam start would leave two traces: it would move the player off the odd
        // position and clear this key. Raising the key after the skip keeps the skip's own start
        // from using it up.
        g.settings.set(keys::BacktoCity, 1);
        // 70 s outlasts the whole cut, even for the skip at 0, which has all of it still to run.
        g.seconds(70);
        EXPECT_TRUE(g.playerAt({1, 2, 3}));
        EXPECT_EQ(g.key(keys::BacktoCity), 1);
    }
}

TEST(GameManagerFreeRoam, TheMenuSwitchesDecideTheSounds) {
    struct Case {
        int soundOff, musicOff;
        std::optional<bool> click, music;  // none: as the scene set it
    };
    // 0 turns a source on and 1 turns it off, each switch for itself. The other numbers tried, 2
    // and -1, leave the scene's setting alone.
    const Case cases[] = {
        {0, 0, true, true}, {1, 0, false, true}, {0, 1, true, false}, {1, 1, false, false}, {2, -1, {}, {}},
    };
    for (const Case& c : cases) {
        for (bool sceneOn : {true, false}) {
            SCOPED_TRACE(testing::Message() << c.soundOff << "/" << c.musicOff << " scene " << sceneOn);
            GameScene g;
            g.settings.set(keys::SoundOFF, c.soundOff);
            g.settings.set(keys::MusicOFF, c.musicOff);
            g.settings.set(keys::Firsttime, 1);
            // The load and the first frame are kept apart so that the sources can be changed
            // between them: the start runs in that frame and must find the scene's values in
            // place. Firsttime at 1 keeps the intro, which silences the music, out of the way.
            g.world.loadSceneNow("GamePlay");
            GameManager& gm = g.gm();
            gm.BT_Click->setEnabled(sceneOn);
            gm.BG_Sound->setEnabled(sceneOn);
            g.frames(1);
            EXPECT_EQ(gm.BT_Click->enabled(), c.click.value_or(sceneOn));
            EXPECT_EQ(gm.BG_Sound->enabled(), c.music.value_or(sceneOn));
            // The music plays before the switches apply, so only a source the scene left on is heard.
            if (sceneOn) {
                EXPECT_EQ(gm.BG_Sound->isPlaying(), c.music.value_or(true));
            }
        }
    }
}

TEST(GameManagerFreeRoam, TheWorldComesBackAndTheGangBossOncePerRun) {
    GameScene g;
    g.settings.set(keys::Coins, 120);
    GameManager& gm = g.laterVisit();
    EXPECT_TRUE(g.allOn(gm.Day_Particles, true));
    EXPECT_TRUE(g.allOn(gm.StartingGameObjects, true));
    EXPECT_TRUE(g.on(gm.MonsterVerse) && g.on(gm.Daynight_BT) && g.on(gm.MainPlayer));
    EXPECT_EQ(gm.Cash->text, "120");

    // The waits of 1.9 and 0.2 s bracket a delay of about 2 s. The key is still 0 just before, so
    // it is the boss's appearance that records him as passed.
    g.seconds(1.9);
    EXPECT_FALSE(g.on(gm.GangstaBoss));
    EXPECT_EQ(g.key(keys::GangsterhasPassed), 0);
    g.seconds(0.2);
    EXPECT_TRUE(g.on(gm.GangstaBoss));
    EXPECT_EQ(g.key(keys::GangsterhasPassed), 1);

    GameManager& later = g.visit();
    g.seconds(5);
    EXPECT_FALSE(g.on(later.GangstaBoss));
}

TEST(GameManagerFreeRoam, StaticsLastTheRunAndTheInstanceGoesWithItsScene) {
    {
        GameScene g;
        g.laterVisit();
        GameManager::val = 1;
        GameManager::fightButtonsRemote = 3;
        g.world.loadSceneNow("Menu");
        EXPECT_FALSE(*GameManager::instance);
        EXPECT_EQ(*GameManager::val, 1);
    }
    // A new GameScene counts as a new run, so the statics that outlived the change to the menu are
    // back at 0. The inner scope above ends the first run before this one is built.
    GameScene next;
    EXPECT_EQ(*GameManager::val, 0);
    EXPECT_EQ(*GameManager::fightButtonsRemote, 0);
    EXPECT_FALSE(*GameManager::instance);
}
