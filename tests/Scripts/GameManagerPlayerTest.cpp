#include "GameManagerFixture.h"

namespace {

// Ads allowed, with the place's value one that shows nothing, so each placement leaves one line in the log.
void adsAllowedButNotShown(eng::Settings& s) {
    s.set(keys::AdVanish, "False");
    for (eng::IntKey k : keys::InterPlacements) s.set(k, 2);
}

}  // namespace

TEST(GameManagerPause, HoldsTheGameUntilResumed) {
    GameScene g;
    GameManager& gm = g.laterVisit();
    gm.PlayerDeadFailed();
    gm.Pause_Func();
    EXPECT_EQ(g.world.timeScale(), 0);
    EXPECT_TRUE(g.on(gm.Pause_Screen));
    EXPECT_FALSE(g.on(gm.OpenInventory_BT));

    g.seconds(10);
    EXPECT_FALSE(g.on(gm.Failed_Screen));  // timed calls wait with the game

    gm.Resume_Func();
    EXPECT_EQ(g.world.timeScale(), 1);
    EXPECT_FALSE(g.on(gm.Pause_Screen));
    EXPECT_TRUE(g.on(gm.OpenInventory_BT));
    g.seconds(5.1);
    EXPECT_TRUE(g.on(gm.Failed_Screen));

    gm.Pause_Func();
    gm.TimeScale1Setter();
    EXPECT_EQ(g.world.timeScale(), 1);
    EXPECT_TRUE(g.on(gm.Pause_Screen));
}

TEST(GameManagerDeath, TheFailedScreenFiveSecondsLaterAndTheRespawnPlaceOnly) {
    GameScene g;
    adsAllowedButNotShown(g.settings);
    GameManager& gm = g.laterVisit();
    gm.PlayerDeadFailed();
    g.seconds(4.9);
    EXPECT_TRUE(g.on(gm.MainPlayer));
    EXPECT_TRUE(gm.BG_Sound->isPlaying());
    g.log.clear();

    g.seconds(0.2);
    EXPECT_FALSE(g.on(gm.MainPlayer));
    EXPECT_TRUE(g.on(gm.Failed_Screen));
    EXPECT_FALSE(gm.BG_Sound->isPlaying());
    EXPECT_TRUE(gm.LossMusic->isPlaying());
    EXPECT_EQ(g.log.count("Ads is Not going to Show !"), 1);

    gm.PlayerReSpawn();
    EXPECT_TRUE(g.playerAt(kBackToCityPoint));
    EXPECT_TRUE(g.on(gm.Failed_Screen));  // the button's other handlers hide it
    EXPECT_FALSE(g.on(gm.MainPlayer));
    EXPECT_EQ(g.log.count("Ads is Not going to Show !"), 2);

    gm.PlayerPos_PostCut();
    EXPECT_TRUE(g.playerAt(kPostCutPoint));
}

TEST(GameManagerDayNight, EachPressTogglesTheSkyFromDay) {
    GameScene g;
    GameManager& gm = g.visit();  // the intro leaves the night sky
    gm.Skip_StartScene();
    EXPECT_EQ(g.sky(), gm.night);

    gm.DayNight();
    EXPECT_EQ(g.sky(), gm.Day);
    EXPECT_EQ(gm.ClickWeather, 1);
    gm.DayNight();
    EXPECT_EQ(g.sky(), gm.night);
    EXPECT_EQ(gm.ClickWeather, 0);
    EXPECT_FALSE(g.log.has("Ads is Not going to Show !"));  // ads not allowed: no placement at all

    adsAllowedButNotShown(g.settings);
    gm.DayNight();
    EXPECT_TRUE(g.log.has("Ads is Not going to Show !"));
}
