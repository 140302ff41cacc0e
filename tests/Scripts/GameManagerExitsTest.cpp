/*
 * Plays the controller's ways out of a running scene and checks what they leave in the settings,
 * when the load comes and what the next start makes of it. The tests prepare the settings, run a
 * visit, call the exit as a button would and step game time just short of the due moment and then
 * past it; the last one shuts the world down instead. Settings outlive a reload while the scene
 * and its controller are built anew, so a controller fetched before a load must not be used after
 * it.
 */
#include <optional>
#include <string>

#include "TaskFlowFixture.h"

TEST(GameManagerExits, EachWritesItsKeyAndLoadsAfterItsDelay) {
    struct Case {
        const char* what;
        void (GameManager::*press)();
        std::optional<eng::IntKey> key;  // written at once
        int value;
        double delay;
        const char* scene;
        bool unpauses, showsLoading;
    };
    const Case cases[] = {
        {"restart", &GameManager::Restart_Func, keys::Restart, 1, 5, "GamePlay", false, true},
        {"home", &GameManager::Home_Func, {}, 0, 5, "GamePlay", true, true},
        {"back to the city", &GameManager::BacktoCity_Func, keys::BacktoCity, 1, 9, "GamePlay", true, true},
        {"menu", &GameManager::Menu_Func, keys::BacktoMenu, 1, 9, "Menu", true, true},
        {"lose all", &GameManager::LoseAll, keys::Coins, 0, 5, "Menu", true, true},
        {"straight to the menu", &GameManager::BacktoMenu, keys::PrivacyDone, 1, 0, "Menu", false, false},
        {"next", &GameManager::Next_Func, {}, 0, 0, "GamePlay", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameScene g;
        // Coins start above zero so that the 0 expected of the lose-all row proves a write.
        g.settings.set(keys::Coins, 80);
        g.settings.set(keys::CDay, 2);
        GameManager& gm = g.laterVisit();
        gm.Pause_Screen->setActive(true);
        // Only rows that must unpause start frozen. The restart row is not expected to unpause, so
        // at time scale 0 its five-second wait would not end.
        if (c.unpauses) g.world.setTimeScale(0);
        const uint64_t loads = g.world.sceneLoads();

        (gm.*c.press)();
        if (c.key) {
            EXPECT_EQ(g.key(*c.key), c.value);
        }
        if (c.unpauses) {
            EXPECT_EQ(g.world.timeScale(), 1);
            EXPECT_TRUE(g.on(gm.GameUI));
            EXPECT_FALSE(g.on(gm.BribeCanvas));
        }
        EXPECT_EQ(g.on(gm.LoadingPanel), c.showsLoading);
        if (c.delay > 0) {
            // For a delay of 9 this stops at 8.9 s with no load yet, and the next 0.2 s reach 9.1
            // s, past the due moment.
            g.seconds(c.delay - 0.1);
            EXPECT_EQ(g.world.sceneLoads(), loads);
            g.seconds(0.2);
        } else {
            g.frames(1);
        }
        EXPECT_EQ(g.world.sceneLoads(), loads + 1);
        EXPECT_EQ(g.world.sceneName(), c.scene);
        if (std::string(c.scene) == "Menu") {
            EXPECT_EQ(g.key(keys::PrivacyDone), 1);
        }
    }
}

TEST(GameManagerExits, TheNextStartReadsWhatTheExitLeft) {
    GameScene g;
    g.settings.set(keys::CDay, 4);
    g.laterVisit().Restart_Func();
    g.seconds(5.1);
    EXPECT_EQ(g.key(keys::Restart), 0);
    EXPECT_FALSE(g.on(g.gm().VSpawn));  // the day restarts instead of free roam

    g.gm().BacktoCity_Func();
    g.seconds(9.1);
    EXPECT_TRUE(g.playerAt(kBackToCityPoint));

    g.gm().Home_Func();
    g.seconds(5.1);
    EXPECT_TRUE(g.playerAt(kStartPoint));
}

TEST(GameManagerExits, NextMovesOnFromDayOneOnly) {
    for (int day : {0, 1, 2, 5}) {
        SCOPED_TRACE(day);
        GameScene g;
        g.settings.set(keys::CDay, 1);
        GameManager& gm = g.laterVisit();
        // Set on the controller after its start, so it differs from the saved CDay of 1 in three
        // of the four rounds; the press goes by this field.
        gm.CurrentDay = day;
        gm.Next_Func();
        EXPECT_EQ(g.key(keys::CDay), day == 1 ? 2 : 1);
        g.frames(1);
        EXPECT_TRUE(g.on(g.gm().VSpawn));  // the reload carries no key: free roam
    }
}

TEST(GameManagerExits, TheNextMissionIsTheOneAfterTheFinishedOneInTheCycle) {
    struct Case {
        // Flipper 1 makes the finished mission come from cday, 2 from task, and 0 uses neither. So
        // row five, with flipper 2 and task 4, writes 6 although cday is 2.
        int flipper, cday, task, incoming;
        // written is the slot right after the press, advanced the slot a second later. The slot
        // counts up by one, 10 goes round to 0, and 12 stays 12.
        int written, advanced;
        int cdayAfter;
    };
    const Case cases[] = {
        {1, 1, 0, 4, 9, 10, 3},    // day 1, then day 3
        {1, 3, 0, 0, 10, 0, 3},    // day 3 wraps to task 1
        {1, 5, 0, 0, 4, 5, 5},     // day 5, then task 6
        {1, 7, 0, 3, 3, 4, 5},     // a day that is none leaves the slot
        {2, 2, 4, 0, 6, 7, 4},     // task 4, then day 4
        {2, 0, 6, 2, 5, 6, 0},     // task 6, then task 4
        {0, 1, 1, 8, 8, 9, 1},     // no mission ran: the slot stays and moves on
        {2, 0, 0, 12, 12, 12, 0},  // past the cycle: stays, and the next start begins nothing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "flipper " << c.flipper << " day " << c.cday << " task " << c.task);
        TaskScene g;
        eng::Settings& s = g.settings;
        s.set(keys::Flipper, c.flipper);
        s.set(keys::CDay, c.cday);
        s.set(keys::IncomingMission, c.incoming);
        GameManager& gm = g.laterVisit();
        gm.CurrentTask = c.task;
        // The screen and both sounds start in the opposite state, so the checks on them below show
        // a change.
        gm.Success_Screen->setActive(true);
        gm.WinMusic->play();
        gm.BG_Sound->stop();

        gm.NextMission_Pressed();
        EXPECT_EQ(s.get(keys::IncomingMission), c.written);
        g.seconds(0.9);
        EXPECT_EQ(s.get(keys::NextMissionActive), 0);

        g.seconds(0.2);
        EXPECT_EQ(s.get(keys::NextMissionActive), 1);
        EXPECT_EQ(s.get(keys::IncomingMission), c.advanced);
        EXPECT_FALSE(g.on(gm.Success_Screen));
        EXPECT_TRUE(g.on(gm.LoadingPanel));
        EXPECT_TRUE(gm.BG_Sound->isPlaying());
        EXPECT_FALSE(gm.WinMusic->isPlaying());

        const uint64_t loads = g.world.sceneLoads();
        // The clock stands at 1.1 s after the press, so this reaches 9.9 s and the next step 10.1
        // s: the load is due ten seconds after the press.
        g.seconds(8.8);
        EXPECT_EQ(g.world.sceneLoads(), loads);
        g.seconds(0.2);
        EXPECT_EQ(g.world.sceneLoads(), loads + 1);
        EXPECT_EQ(s.get(keys::NextMissionActive), 0);
        EXPECT_EQ(s.get(keys::CDay), c.cdayAfter);
        EXPECT_FALSE(g.on(g.gm().VSpawn));  // a hand-over, whatever the slot
    }
}

TEST(GameManagerExits, TheQuitHookClearsWhatOneRunRemembers) {
    GameScene g;
    g.laterVisit();
    const eng::IntKey cleared[] = {keys::Firsttime, keys::Skipped, keys::GangsterhasPassed, keys::NextMissionActive,
                                   keys::Restart};
    const eng::IntKey kept[] = {keys::RestartTask, keys::BacktoCity, keys::BacktoMenu};
    // Set after the visit, since a start clears Restart itself and the 0 has to come from the
    // shutdown.
    for (eng::IntKey k : cleared) g.settings.set(k, 1);
    for (eng::IntKey k : kept) g.settings.set(k, 1);
    g.world.shutdown();
    for (eng::IntKey k : cleared) EXPECT_EQ(g.key(k), 0) << k.name;
    for (eng::IntKey k : kept) EXPECT_EQ(g.key(k), 1) << k.name;
}
