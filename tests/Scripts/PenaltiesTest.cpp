/*
 * Follows the penalties for shooting civilians: a warning call at the fifth kill, an arrest at the
 * seventh, then a choice between bribe and jail. PenaltyScene builds one visit of the game scene
 * with the screens and cut scenes hidden, and tests drive the GameManager through its button
 * methods while simulated time runs. Most checks come in pairs just before and just after a cut
 * scene should end. Progress is read from the active objects and from settings keys, which outlast
 * the visit when a bribe reloads the scene.
 */
#include <string>
#include <vector>

#include "Ads/Managers/HybridAdManager.h"
#include "Ads/units/AbstractAd.h"
#include "Engine/animation/Timeline.h"
#include "GameManagerFixture.h"

namespace {

// Stands in for a video and just counts how often it is shown. It never reports a reward, so a
// test that wants one must call RewardedVideoCompleted on the manager itself.
class RewardedUnit : public AbstractAd {
public:
    int shows = 0;
    void InitializeAd() override {}
    void LoadAd() override {}
    void ShowAd() override { ++shows; }
    void UpdateScript() override {}
};

// A visit of the game scene with the penalty chain's screens and cut scenes, each hidden as the scene holds it.
struct PenaltyScene : GameScene {
    GameManager* gm = nullptr;

    // `ads` readies a network-B rewarded video in the persistent manager before the visit.
    explicit PenaltyScene(RewardedUnit** ads = nullptr, HybridAdManager** manager = nullptr) {
        // The manager and its unit must exist before laterVisit starts the scene. Both out
        // pointers are written here, so a caller that passes ads must pass manager too.
        if (ads) {
            eng::World::BuildScope scope(world);
            eng::Object& o = world.create("HybridAdManager");
            *manager = &o.add<HybridAdManager>();
            *ads = &world.create("MaxRewardedHi", &o).add<RewardedUnit>();
            (*ads)->AdReady = true;
            (*manager)->RewardedDictionary[AdPriority::Hi] = *ads;
        }
        gm = &laterVisit();
        // Makes a child of the manager's object, hidden unless told otherwise. The garages start
        // visible because the tests watch them being hidden.
        auto obj = [&](const char* name, bool active = false) {
            eng::Object& o = world.create(name, &gm->object());
            o.setActive(active);
            return eng::Ref<eng::Object>(o);
        };
        gm->IGCall_Pop = obj("IGCall_Pop"), gm->IG_Calling = obj("IG_Calling"), gm->CivilTCPanel = obj("CivilTCPanel");
        gm->PoliceArrest = obj("PoliceArrest"), gm->BribePanel = obj("BribePanel");
        gm->NotEnoughforBribe = obj("NotEnoughforBribe"), gm->GojailCut = obj("GojailCut");
        gm->DeafeatEmbarrasCut = obj("DeafeatEmbarrasCut"), gm->GarageParent = obj("GarageParent", true);
        gm->Garage_Data = {obj("Garage0", true), obj("Garage1", true)};
        for (auto field : {&GameManager::BribeCanvas, &GameManager::BribeCut, &GameManager::GotinJail_Screen})
            (gm->*field)->setActive(false);
        eng::Timeline& bribe = gm->BribeCut->add<eng::Timeline>();
        // Long enough that the longest bribe, 28 s from the panel, ends well before the timeline
        // does.
        bribe.duration = 80;
        gm->BribeDirector = bribe;
        gm->VP = gm->MainPlayer->get<VehiclePicker>();
        frames(1);
    }

    void kill(int n) {
        // The kills come back to back, with no frame run between them.
        for (int i = 0; i < n; ++i) gm->CivillianGotShot();
    }
    // Runs the arrest on to its bribe panel.
    void arrestToPanel() {
        // The panel is up by 38.3 s. A failed ASSERT leaves just this helper, and the calling test
        // runs on.
        kill(7);
        seconds(38.4);
        ASSERT_TRUE(on(gm->BribePanel));
    }
    std::string shown() const { return gm->DeadCivils->text; }
};

}  // namespace

// The fifth kill takes the counter from 4 to 6, and the seventh brings it to 8, where further
// kills leave it. The text on screen must match the stored key each time.
TEST(Penalties, EachKillRaisesTheCounterWhichSkipsSixAndStopsAtTheArrest) {
    PenaltyScene s;
    const int expected[] = {1, 2, 3, 4, 6, 7, 8, 8, 8};
    for (int i = 0; i < int(std::size(expected)); ++i) {
        SCOPED_TRACE(i + 1);
        s.kill(1);
        EXPECT_EQ(s.key(keys::CivilliansDied), expected[i]);
        EXPECT_EQ(s.shown(), std::to_string(expected[i]));
    }
}

// The call lasts 37 s from being picked up: still on at 36.9, closed at 37.1. Its panel gives back
// the controls, but both keys stay at 1 until CivilTCReset answers it.
TEST(Penalties, TheFifthKillOpensTheWarningCallWhichEndsOnItsPanelAndReleasesThePlayer) {
    PenaltyScene s;
    GameManager& gm = *s.gm;
    s.kill(4);
    EXPECT_FALSE(s.on(gm.IGCall_Pop));
    s.kill(1);
    EXPECT_TRUE(s.on(gm.IGCall_Pop));
    EXPECT_FALSE(s.on(gm.GameUI));
    EXPECT_FALSE(gm.PlayerCanvas->enabled());
    EXPECT_EQ(s.key(keys::INMISSION), 1);
    EXPECT_EQ(s.key(keys::Ambiguity), 1);

    gm.PickIG_Call();
    EXPECT_FALSE(s.on(gm.IGCall_Pop));
    EXPECT_TRUE(s.on(gm.IG_Calling));
    EXPECT_TRUE(s.allOn(gm.MainCharacter, false));
    s.seconds(36.9);
    EXPECT_TRUE(s.on(gm.IG_Calling));
    s.seconds(0.2);
    EXPECT_FALSE(s.on(gm.IG_Calling));
    EXPECT_TRUE(s.on(gm.CivilTCPanel));
    EXPECT_TRUE(s.on(gm.GameUI));
    EXPECT_TRUE(s.allOn(gm.MainCharacter, true));
    EXPECT_TRUE(gm.PlayerCanvas->enabled() && gm.PlayerCanvas2->enabled() && gm.MI->enabled());
    EXPECT_EQ(s.key(keys::INMISSION), 1);  // still busy until the panel is answered

    gm.CivilTCReset();
    EXPECT_EQ(s.key(keys::INMISSION), 0);
    EXPECT_EQ(s.key(keys::Ambiguity), 0);
}

// The player stays in place for the first 5 s, then the arrest scene takes over. By 34.1 s it has
// given way to the bribe cut scene, and by 38.3 s the panel is up with the timeline paused behind
// it.
TEST(Penalties, TheSeventhKillArrestsThePlayerAndTheBribePanelComes38sLater) {
    PenaltyScene s;
    GameManager& gm = *s.gm;
    s.kill(7);
    EXPECT_FALSE(s.on(gm.CashBar));
    EXPECT_EQ(s.key(keys::INMISSION), 1);
    EXPECT_TRUE(s.on(gm.MainPlayer));
    s.seconds(5.1);
    EXPECT_FALSE(s.on(gm.MainPlayer));
    EXPECT_FALSE(s.on(gm.TrafficParent));
    EXPECT_TRUE(s.on(gm.PoliceArrest));
    EXPECT_TRUE(s.allOn(gm.Garage_Data, false));
    s.seconds(29);
    EXPECT_FALSE(s.on(gm.PoliceArrest));
    EXPECT_FALSE(s.on(gm.GameUI));
    EXPECT_TRUE(s.on(gm.BribeCut));
    EXPECT_FALSE(s.on(gm.BribePanel));
    s.seconds(4.2);
    EXPECT_TRUE(s.on(gm.BribePanel));
    EXPECT_TRUE(s.on(gm.BribeCanvas));
    EXPECT_TRUE(gm.BribeDirector->isPaused());
}

// Kills at the arrest count, one inside the first 5 s and one after the choice, and a second complaint on top.
TEST(Penalties, TheArrestStartsOncePerVisitSoAChoiceIsNeverUndone) {
    PenaltyScene s;
    GameManager& gm = *s.gm;
    s.kill(7);
    s.seconds(2);
    // If this kill or the complaint after it started a second arrest, its panel would come about 2
    // s after the first and pause the timeline again.
    s.kill(1);
    gm.CallforArrest();
    s.seconds(36.5);
    ASSERT_TRUE(s.on(gm.BribePanel));
    gm.Choose_JailWithEnough();
    s.kill(1);
    gm.CallforArrest();
    // Longer than the 38.3 s a new arrest would need to reach its panel, yet short of the 42 s
    // jail cut scene, so that one must still be showing.
    s.seconds(40);
    EXPECT_FALSE(s.on(gm.BribeCanvas));
    EXPECT_FALSE(gm.BribeDirector->isPaused());
    EXPECT_TRUE(s.on(gm.GojailCut));
}

// No kills are needed: the complaint alone starts the arrest, and its panel is up after the same
// 38.4 s.
TEST(Penalties, ASecondComplaintArrestsAtOnce) {
    PenaltyScene s;
    GameManager& gm = *s.gm;
    gm.AbortTask->setActive(true);  // the fine task's own abort
    gm.CallforArrest();
    EXPECT_FALSE(s.on(gm.AbortTask));
    EXPECT_EQ(s.key(keys::Ambiguity), 1);
    EXPECT_TRUE(s.allOn(gm.MainCharacter, false));
    EXPECT_FALSE(gm.MI->enabled());
    EXPECT_FALSE(s.on(gm.CashBar));
    s.seconds(38.4);
    EXPECT_TRUE(s.on(gm.BribePanel));
}

// No ad unit is set up here, so the return to the city cannot depend on a video being watched. The
// key flips when the cut scene ends, and the 9 s after it leave room for exactly one reload.
TEST(Penalties, EachBribeReturnsToTheCityAfterItsCutScene) {
    struct Case {
        const char* what;
        void (GameManager::*choose)();
        double cut;
    };
    const Case cases[] = {
        {"rewarded bribe", &GameManager::GiveBribe, 23.7},
        {"video bribe", &GameManager::WatchVideoBribe, 28},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PenaltyScene s;
        GameManager& gm = *s.gm;
        s.arrestToPanel();
        gm.NotEnoughforBribe->setActive(true);
        const uint64_t loads = s.world.sceneLoads();
        (gm.*c.choose)();
        EXPECT_FALSE(s.on(gm.BribePanel));
        EXPECT_TRUE(s.on(gm.BribeCut));
        s.seconds(c.cut - 0.1);
        EXPECT_EQ(s.key(keys::BacktoCity), 0);
        s.seconds(0.2);
        EXPECT_EQ(s.key(keys::BacktoCity), 1);
        s.seconds(9);
        EXPECT_EQ(s.world.sceneLoads(), loads + 1);
        // The new visit places the player at the back-to-city point and starts the count again.
        EXPECT_TRUE(s.playerAt(kBackToCityPoint));
        EXPECT_EQ(s.key(keys::CivilliansDied), 0);
    }
}

// Power 3 maps to the fire key, and the cage key checks that no other power is unlocked with it.
// Closed early or not, the bribe ends in the city: 1 + 23 s is past the 23.7 s cut scene.
TEST(Penalties, TheRewardedBribeUnlocksTheAskedPowerOnlyWhenTheVideoPays) {
    for (bool pays : {true, false}) {
        SCOPED_TRACE(pays ? "pays" : "closed early");
        RewardedUnit* unit = nullptr;
        HybridAdManager* manager = nullptr;
        PenaltyScene s(&unit, &manager);
        s.settings.set(keys::CurrentPower, 3);
        s.arrestToPanel();
        s.gm->GiveBribe();
        EXPECT_EQ(unit->shows, 1);
        EXPECT_FALSE(s.gm->BribeDirector->isPaused());  // the cut scene plays on under the video
        s.seconds(1);
        if (pays) manager->RewardedVideoCompleted({});
        EXPECT_EQ(s.key(keys::FireUnlock), pays ? 1 : 0);
        EXPECT_EQ(s.key(keys::CageUnlock), 0);
        s.seconds(23);
        EXPECT_EQ(s.key(keys::BacktoCity), 1);
    }
}

// The reward may come once the bribe's reload has ended the visit.
TEST(Penalties, AVideoThatPaysAfterTheReloadStillUnlocks) {
    RewardedUnit* unit = nullptr;
    HybridAdManager* manager = nullptr;
    PenaltyScene s(&unit, &manager);
    s.settings.set(keys::CurrentPower, 7);
    s.arrestToPanel();
    s.gm->GiveBribe();
    // Past the 23.7 s cut scene and the reload after it. The manager was made outside the visit
    // and still takes the reward, with power 7 unlocking the dog key.
    s.seconds(34);
    manager->RewardedVideoCompleted({});
    EXPECT_EQ(s.key(keys::DogUnlock), 1);
}

// The ready unit must stay unshown when the low-end key is set, and the bribe still returns to the
// city on time.
TEST(Penalties, OnALowEndDeviceTheRewardedBribeAsksNetworkADirectly) {
    RewardedUnit* unit = nullptr;
    HybridAdManager* manager = nullptr;
    PenaltyScene s(&unit, &manager);
    s.settings.set(keys::ifLowEnd, 1);
    s.arrestToPanel();
    s.gm->GiveBribe();
    EXPECT_EQ(unit->shows, 0);
    s.seconds(23.8);
    EXPECT_EQ(s.key(keys::BacktoCity), 1);
}

// From the panel the bribe cut scene holds for 5 s before jail begins; the other choice goes there
// at once. The jail cut scene then runs 42 s, hides the garage meanwhile, and ends on its own
// screen with BacktoCity still 0.
TEST(Penalties, JailTakesThePlayerAwayAndEndsOnTheJailScreen) {
    struct Case {
        const char* what;
        void (GameManager::*choose)();
        double refusal;  // how long the bribe cut scene holds first
    };
    const Case cases[] = {
        {"from the bribe panel", &GameManager::Choose_Jail, 5},
        {"with not enough for a bribe", &GameManager::Choose_JailWithEnough, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PenaltyScene s;
        GameManager& gm = *s.gm;
        s.arrestToPanel();
        gm.NotEnoughforBribe->setActive(true);
        (gm.*c.choose)();
        if (c.refusal > 0) {
            s.seconds(c.refusal - 0.1);
            EXPECT_FALSE(s.on(gm.GojailCut));
            EXPECT_TRUE(s.on(gm.BribeCanvas));
            s.seconds(0.2);
        }
        EXPECT_TRUE(s.on(gm.GojailCut));
        EXPECT_FALSE(s.on(gm.BribeCanvas));
        EXPECT_FALSE(s.on(gm.BribeCut));
        EXPECT_FALSE(s.on(gm.NotEnoughforBribe));
        EXPECT_FALSE(s.on(gm.GarageParent));
        // Neither playing nor paused means the bribe timeline was stopped outright, so it cannot
        // resume under the jail scene.
        EXPECT_FALSE(gm.BribeDirector->isPlaying() || gm.BribeDirector->isPaused());
        s.seconds(41.8);
        EXPECT_FALSE(s.on(gm.GotinJail_Screen));
        s.seconds(0.3);
        EXPECT_FALSE(s.on(gm.GojailCut));
        EXPECT_TRUE(s.on(gm.GarageParent));
        EXPECT_TRUE(s.on(gm.GotinJail_Screen));
        EXPECT_TRUE(s.on(gm.DeafeatEmbarrasCut));
        EXPECT_EQ(s.key(keys::BacktoCity), 0);
    }
}
