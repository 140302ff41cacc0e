/*
 * Takes the five story days from being chosen in free roam to being won or lost. Choosing a day
 * clears free roam and starts its cut scene; the cut scene's end, by itself or by a skip, moves
 * the player to the day's start and opens the objective screen, and the OK there brings on the
 * day's own objects. Settings keys carry the chosen day and the won days, so they are set before
 * the call or visit that reads them. Days count from 1, while the manager's lists are read at day
 * - 1.
 */
#include <chrono>

#include "GameManagerFixture.h"
#include "Scripts/missions/Day5_Trigger.h"
#include "Scripts/missions/InspectCollider.h"

namespace {

// A free-roam visit from which day `day` is chosen, as the offers choose it.
GameManager& chooseDay(GameScene& g, int day) {
    // The key has to be set before Day_Selector runs, as that is where the day number is read.
    g.settings.set(keys::CDay, day);
    GameManager& gm = g.laterVisit();
    gm.Day_Selector();
    return gm;
}

// With ads allowed and no ad layer running, a placement says which place it skipped.
std::string skippedAd(const char* place) {
    // The tests search the log for this text, so a change to the logged message has to be made
    // here as well.
    return std::string("No ShowAdsController has started; the ") + place + " placement is skipped";
}

}  // namespace

TEST(GameManagerDays, TheDaysAtAGlance) {
    struct Case {
        int day;
        int slot;
        double cut;                                  // seconds until the day goes on by itself
        eng::Ref<eng::Object> GameManager::*played;  // what the objective's OK brings on besides the day's data
    };
    // The slot is what IncomingMission holds, and it differs from the day number for most days:
    // day 3 is slot 10 and day 5 is slot 4. The next-mission cases further down feed these two
    // back in and get the same days.
    const Case cases[] = {
        {1, 9, 76.5, &GameManager::Day1_init},       {2, 2, 36, &GameManager::Day2initializer},
        {3, 10, 0.1, &GameManager::Day2initializer}, {4, 7, 0.1, &GameManager::Day4_init},
        {5, 4, 70, &GameManager::Day5_Buttons},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "day " << c.day);
        GameScene g;
        GameManager& gm = chooseDay(g, c.day);
        const size_t entry = size_t(c.day - 1);

        EXPECT_EQ(gm.CurrentDay, c.day);
        EXPECT_EQ(g.key(keys::IncomingMission), c.slot);
        EXPECT_EQ(g.key(keys::Flipper), 1);
        EXPECT_EQ(g.key(keys::OnRoad), 1);
        EXPECT_TRUE(g.on(gm.CutScene[entry]));
        EXPECT_TRUE(g.on(gm.SkipMStart_BT));
        EXPECT_TRUE(g.playerAt(kDayRestPoint));
        EXPECT_EQ(gm.Game_Objective->text, gm.Objective_text[entry]);
        EXPECT_FALSE(gm.MainPlayer->get<VehiclePicker>()->enabled());

        // Looks 0.05 s before the cut scene's end and 0.05 s after it. For day 1 that is 76.45 s
        // and 76.55 s; for days 3 and 4, whose wait is 0.1 s, it is 0.05 s and 0.15 s. Until then
        // the player stays at the rest point.
        g.seconds(c.cut - 0.05);
        EXPECT_FALSE(g.on(gm.Objective_Screen));
        EXPECT_TRUE(g.playerAt(kDayRestPoint));
        g.seconds(0.1);
        EXPECT_TRUE(g.on(gm.Objective_Screen));
        EXPECT_TRUE(g.playerAt(kDayStartPoints[entry]));
        EXPECT_FALSE(g.on(gm.CutScene[entry]));  // day 3's too
        EXPECT_FALSE(g.on(gm.SkipMStart_BT));
        EXPECT_TRUE(g.allOn(gm.MainCharacter, true));
        EXPECT_TRUE(gm.MI->enabled());
        EXPECT_TRUE(gm.PlayerCanvas->enabled());
        EXPECT_FALSE(gm.PlayerCanvas2->enabled());
        EXPECT_EQ(gm.ObjPlayer->clip, gm.ObjSound[entry]);

        // The OK button comes 3 s after the objective screen.
        EXPECT_FALSE(g.on(gm.Objective_OKBTN));
        // The objective screen has been up for about 0.05 s already, so this step ends just past
        // the button's 3 s.
        g.seconds(3);
        EXPECT_TRUE(g.on(gm.Objective_OKBTN));
        gm.Objective_OK();
        EXPECT_FALSE(g.on(gm.Objective_Screen));
        EXPECT_TRUE(g.on(gm.DayData[entry]));
        EXPECT_TRUE(g.on(gm.*c.played));
        EXPECT_TRUE(g.on(gm.AbortMission_BT));
        EXPECT_TRUE(g.on(gm.Daynight_BT));
        EXPECT_FALSE(g.on(gm.VSpawn));
        // Only the chosen day's data is on.
        for (size_t other = 0; other < 5; ++other)
            if (other != entry) {
                EXPECT_FALSE(g.on(gm.DayData[other])) << "day data " << other + 1;
            }
    }
}

TEST(GameManagerDays, ADayStartClearsFreeRoam) {
    for (const char* remote : {"True", "False", ""}) {
        SCOPED_TRACE(remote);
        GameScene g;
        g.settings.set(keys::powerByRemote, remote);
        // Set to 1 first, so that finding the keys gone afterwards shows that the day start
        // deletes them, not that they were never there.
        for (eng::IntKey tick : {keys::Nothing, keys::PassPort, keys::Drug, keys::DP, keys::Explosive})
            g.settings.set(tick, 1);
        GameManager& gm = chooseDay(g, 2);

        for (auto field : {&GameManager::Car, &GameManager::CarBar, &GameManager::SpawnCarrier, &GameManager::RespawnBT,
                           &GameManager::AimCanvasX, &GameManager::TaskOpener_Holder, &GameManager::DeadCounter,
                           &GameManager::PlayerInventory, &GameManager::ExitVehicle, &GameManager::VSpawn,
                           &GameManager::MobileScreen, &GameManager::Daynight_BT, &GameManager::PauseBt,
                           &GameManager::CashBar, &GameManager::PoliceDog})
            EXPECT_FALSE(g.on(gm.*field));
        EXPECT_TRUE(g.allOn(gm.Armorthings, false));
        EXPECT_TRUE(g.allOn(gm.Day_Particles, false));
        EXPECT_TRUE(g.allOn(gm.FightButtons, false));
        // Entry 0 is chosen by the enable hook; the day leaves the other remote twins alone unless they are in use.
        for (size_t i = 1; i < gm.FightButtonsRemote.size(); ++i)
            EXPECT_EQ(g.on(gm.FightButtonsRemote[i]), std::string_view(remote) != "True");
        EXPECT_TRUE(g.allOn(gm.MainCharacter, false));
        EXPECT_FALSE(gm.MI->enabled());
        EXPECT_FALSE(gm.PlayerCanvas->enabled());
        EXPECT_FALSE(gm.PlayerCanvas2->enabled());
        EXPECT_TRUE(gm.BGPlayer->isPlaying());
        EXPECT_EQ(gm.BGPlayer->clip, gm.BGSound);
        EXPECT_FALSE(gm.BG_Sound->isPlaying());
        // The checkpost report starts empty.
        for (eng::IntKey tick : {keys::Nothing, keys::PassPort, keys::Drug, keys::DP, keys::Explosive})
            EXPECT_FALSE(g.settings.has(tick)) << tick.name;
    }
}

TEST(GameManagerDays, ANumberThatIsNoDayLeavesFreeRoamAsItIs) {
    // The values lie just outside 1 to 5 at both ends, plus a negative one. Such a number must not
    // take the player's controls away, since no cut scene would follow to give them back.
    for (int day : {0, 6, -1}) {
        GameScene g;
        GameManager& gm = chooseDay(g, day);
        EXPECT_EQ(gm.CurrentDay, 0);
        EXPECT_TRUE(g.on(gm.VSpawn));
        EXPECT_TRUE(g.allOn(gm.MainCharacter, true));
        EXPECT_TRUE(gm.MainPlayer->get<VehiclePicker>()->enabled());
        EXPECT_EQ(g.key(keys::OnRoad), 0);
    }
}

TEST(GameManagerDays, TheOpeningCutSceneEndsOnceWhateverEndsIt) {
    GameScene g;
    GameManager& gm = chooseDay(g, 1);
    // This is 20 s into day 1's 76.5 s cut scene, so its own timed end is still to come after the
    // skip.
    g.seconds(20);
    gm.SkipMission_Start();
    EXPECT_TRUE(g.playerAt(kDayStartPoints[0]));
    EXPECT_TRUE(g.on(gm.Objective_Screen));

    // Neither a second skip nor the cut scene's own end runs it again.
    gm.Objective_OK();
    // The player is moved off the day's start point, so that a second arrival would show by
    // putting the player back there.
    gm.Police_Player->transform().setPosition(kStartPoint);
    gm.SkipMission_Start();
    // Brings the clock to 80 s, past the cut scene's own end at 76.5 s.
    g.seconds(60);
    EXPECT_TRUE(g.playerAt(kStartPoint));
    EXPECT_FALSE(g.on(gm.Objective_Screen));

    // A second day in the same visit skips the arrival too.
    g.settings.set(keys::CDay, 4);
    gm.Day_Selector();
    // As the first day of a visit, day 4 opens its objective screen after 0.1 s, so 1 s is enough
    // to show that the arrival did not run.
    g.seconds(1);
    EXPECT_FALSE(g.on(gm.Objective_Screen));
    EXPECT_TRUE(g.on(gm.CutScene[3]));
}

TEST(GameManagerDays, TheCheckpostDaysDressTheirCarsAndPassports) {
    struct Case {
        int day;
        size_t look;
        bool fake;
        bool dog;
    };
    // The look is the index into each texture list: 0 on day 1 and 1 on day 4. Day 1 comes with
    // fake passports and no dog, day 4 with real passports and the dog.
    for (const Case& c : {Case{1, 0, true, false}, Case{4, 1, false, true}}) {
        SCOPED_TRACE(testing::Message() << "day " << c.day);
        GameScene g;
        GameManager& gm = chooseDay(g, c.day);
        // This is a copy, taken before the OK, because day 4 puts its own cars into the same list.
        const auto firstCars = gm.SuspectCar;
        gm.SkipMission_Start();
        EXPECT_EQ(gm.CharacterMaterial[0]->texture, gm.Character1Texture[c.look]);
        EXPECT_EQ(gm.CharacterMaterial[2]->texture, gm.Character3Texture[c.look]);
        EXPECT_EQ(gm.CarMaterial[1]->texture, gm.Car2Texture[c.look]);
        EXPECT_TRUE(g.on(gm.CarStatusObject));
        EXPECT_EQ(g.on(gm.Day1CCount), c.day == 1);
        EXPECT_EQ(g.on(gm.Day4CCount), c.day == 4);
        EXPECT_EQ(g.on(gm.PoliceDog), c.dog);
        EXPECT_FALSE(g.on(gm.DogBT));
        EXPECT_TRUE(gm.BG_Sound->isPlaying());

        // Inspection stays off while the objective screen is up and is switched on by the OK.
        EXPECT_FALSE(gm.MainPlayer->get<InspectCollider>()->enabled());
        gm.Objective_OK();
        EXPECT_TRUE(gm.MainPlayer->get<InspectCollider>()->enabled());
        for (auto fake : {&GameManager::FakePassport1, &GameManager::FakePassport3, &GameManager::WrongImage})
            EXPECT_EQ(g.on(gm.*fake), c.fake);
        for (auto real : {&GameManager::RealPassport1, &GameManager::RealPassport3, &GameManager::RightImage})
            EXPECT_EQ(g.on(gm.*real), !c.fake);
        // Day 4 brings its own cars.
        for (size_t i = 0; i < 4; ++i)
            EXPECT_EQ(gm.SuspectCar[i], c.day == 4 ? gm.Day4SuspectCar[i] : firstCars[i]) << "car " << i + 1;
    }
}

TEST(GameManagerDays, TheDrivingDaysShowTheirRouteAndTheNightDayItsBar) {
    struct Case {
        int day;
        eng::Ref<eng::Object> GameManager::*route;
    };
    for (const Case& c : {Case{2, &GameManager::Day2_Route}, Case{3, &GameManager::Day3_Route1}}) {
        GameScene g;
        GameManager& gm = chooseDay(g, c.day);
        gm.SkipMission_Start();
        EXPECT_TRUE(g.on(gm.*c.route));
        EXPECT_FALSE(g.on(gm.NitroBooster));
        EXPECT_FALSE(g.on(gm.Day3_Route2));
        EXPECT_TRUE(g.on(gm.TrafficParent));
        EXPECT_TRUE(gm.BG_Sound->isPlaying());
    }

    GameScene g;
    GameManager& gm = chooseDay(g, 5);
    // The night day is dressed as soon as it is chosen: the sky, its own music and its data are on
    // before the skip. The civilians come only with the arrival.
    EXPECT_EQ(g.sky(), gm.night);
    EXPECT_TRUE(gm.BG_5->isPlaying());
    EXPECT_TRUE(g.on(gm.DayData[4]));
    EXPECT_FALSE(g.on(gm.Day5_Civils));
    EXPECT_TRUE(gm.MainPlayer->get<Day5_suspectScript>()->enabled());
    gm.SkipMission_Start();
    EXPECT_FALSE(g.on(gm.TrafficParent));
    EXPECT_TRUE(g.on(gm.Day5_Civils) && g.on(gm.Day5_init) && g.on(gm.Day5_Buttons));
    EXPECT_TRUE(gm.BG_5->isPlaying());
    EXPECT_FALSE(gm.BG_Sound->isPlaying());
}

TEST(GameManagerDays, TheMissionCarOfDaysTwoAndThree) {
    GameScene g;
    GameManager& gm = g.laterVisit();
    // Each setter also turns the other car and its map off, so a switch needs one call and leaves
    // one car on.
    gm.SetJeep();
    EXPECT_TRUE(g.on(gm.Jeep) && g.on(gm.JeepMap));
    EXPECT_FALSE(g.on(gm.Lambo) || g.on(gm.LamboMap));
    gm.SetLambo();
    EXPECT_TRUE(g.on(gm.Lambo) && g.on(gm.LamboMap));
    EXPECT_FALSE(g.on(gm.Jeep) || g.on(gm.JeepMap));
}

TEST(GameManagerDays, AWonDayIsKeptAndItsMarkerHiddenAtTheNextDrive) {
    for (int day = 1; day <= 5; ++day) {
        SCOPED_TRACE(testing::Message() << "day " << day);
        GameScene g;
        // Ads have to be allowed, or the skipped placement would not be logged. That log line is
        // how the test sees that the win reached its ad.
        g.settings.set(keys::AdVanish, "False");
        GameManager& gm = chooseDay(g, day);
        gm.SkipMission_Start();
        gm.Mission_Success();
        EXPECT_TRUE(g.on(gm.Success_Screen));
        EXPECT_FALSE(g.on(gm.ITEMS) || g.on(gm.PassOpenerBT));
        EXPECT_TRUE(gm.WinMusic->isPlaying());
        EXPECT_FALSE(gm.BG_Sound->isPlaying());
        EXPECT_TRUE(g.log.has(skippedAd("interPlacement_LevelWin")));
        for (int d = 1; d <= 5; ++d) EXPECT_EQ(g.key(keys::DayCompleted[size_t(d - 1)]), d == day ? 1 : 0);

        // The next free roam shows every marker again, and the next drive hides the won day's.
        g.settings.set(keys::Firsttime, 1);
        g.visit();
        GameManager& next = g.gm();
        EXPECT_TRUE(g.allOn(next.Day_Particles, true));
        // The hiding is done here and not by the visit: every marker is on until this call, which
        // then turns off the day whose completed key is 1.
        next.DayCheck();
        for (int d = 1; d <= 5; ++d) EXPECT_EQ(g.on(next.Day_Particles[size_t(d - 1)]), d != day);
        EXPECT_EQ(g.key(keys::DayCompleted[size_t(day - 1)]), 1);
    }
}

TEST(GameManagerDays, ALostDayPlaysTheDefeatThenShowsTheFailedScreen) {
    GameScene g;
    g.settings.set(keys::AdVanish, "False");
    GameManager& gm = chooseDay(g, 4);
    gm.SkipMission_Start();
    gm.Objective_OK();
    // The passport is opened so that the checks below can show the defeat closing it.
    gm.PassPort_Open();
    gm.Mission_Failed();
    EXPECT_FALSE(g.on(gm.ITEMS));
    EXPECT_TRUE(g.on(gm.DeafeatCut));
    EXPECT_FALSE(g.on(gm.MainPlayer));
    EXPECT_FALSE(g.on(gm.AbortMission_BT) || g.on(gm.PauseBt) || g.on(gm.CarStatusObject));
    EXPECT_FALSE(g.on(gm.PassOpenerBT) || g.on(gm.Passport1));
    EXPECT_TRUE(gm.LossMusic->isPlaying());
    EXPECT_FALSE(gm.BG_Sound->isPlaying());
    EXPECT_EQ(g.key(keys::D4Completed), 0);

    // The failed screen and its ad come together, between 11.4 s and 11.6 s after the defeat
    // starts. Until then the log must not hold the ad's line either.
    g.seconds(11.4);
    EXPECT_FALSE(g.on(gm.Failed_Screen));
    EXPECT_FALSE(g.log.has(skippedAd("interPlacement_LevelFailed")));
    g.seconds(0.2);
    EXPECT_TRUE(g.on(gm.Failed_Screen));
    EXPECT_TRUE(g.log.has(skippedAd("interPlacement_LevelFailed")));
}

TEST(GameManagerDays, ARestartAndTheNextMissionBeginTheDayAtOnce) {
    struct Case {
        const char* what;
        eng::IntKey key;
        // A restart takes its day from cday, and the next mission takes it from incoming, which
        // holds a slot: 10 gives day 3 and 4 gives day 5. The value not used is 0 in each case.
        int cday, incoming, day;
    };
    const Case cases[] = {
        {"restart", keys::Restart, 4, 0, 4},
        {"next mission", keys::NextMissionActive, 0, 10, 3},
        {"next mission", keys::NextMissionActive, 0, 4, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameScene g;
        g.settings.set(c.key, 1);
        g.settings.set(keys::CDay, c.cday);
        g.settings.set(keys::IncomingMission, c.incoming);
        // No Day_Selector call follows, because the visit itself starts the day when it finds the
        // key set.
        GameManager& gm = g.laterVisit();
        EXPECT_EQ(gm.CurrentDay, c.day);
        EXPECT_TRUE(g.on(gm.CutScene[size_t(c.day - 1)]));
        // Long enough for each case: day 5's cut scene ends after 70 s, those of days 3 and 4
        // after 0.1 s.
        g.seconds(71);
        EXPECT_TRUE(g.playerAt(kDayStartPoints[c.day - 1]));
        EXPECT_TRUE(g.on(gm.Objective_Screen));
    }
}
