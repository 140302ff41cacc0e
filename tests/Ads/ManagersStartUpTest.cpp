/*
 * Drives the ad manager's start-up over fake networks and checks its timing, its stored settings
 * and the order of its loads. The start-up tests build a ManagerWorld, call InitializedAds and
 * step game time in 0.01 s frames past the one-second wait. A network then reports only when the
 * test calls networkA->pending or raises networkB->initialized, and the loads follow from that
 * report. The remaining tests cover how units are filed under their keys and how InternetChecker
 * answers.
 */
#include <gtest/gtest.h>

#include "Ads/EventSystem/EventManager.h"
#include "Ads/Managers/InternetChecker.h"
#include "LogCapture.h"
#include "ManagersFakes.h"

namespace {

// Keeps the game time of each event it hears, so the test can check both how often the event came
// and when. It points at the world, so it is declared after the ManagerWorld and goes first.
struct StartHeard : eng::Tracked {
    const eng::World* world;
    std::vector<double> at;
    explicit StartHeard(const eng::World& w) : world(&w) {}
    void heard(const AdManagerInitializedEvent&) { at.push_back(world->time().game); }
};

struct StartCase {
    // Becomes the end of the test's name, so it must be unique in the table and hold only letters,
    // digits and underscores.
    const char* what;
    eng::Reachability reach;
    int removeAds;
    const char* adVanish;
    // Whether both networks are initialised. It does not settle the event's time: with AdVanish
    // the networks stay off, yet the event still takes the long wait.
    bool networksStart;
    double eventAt;  // seconds after InitializedAds
    // The log check is skipped when this text is empty.
    const char* line;
};

}  // namespace

class StartUp : public ::testing::TestWithParam<StartCase> {};

TEST_P(StartUp, StartsTheNetworksAfterOneSecondAndRaisesTheEventAfterTheWait) {
    const StartCase& c = GetParam();
    ManagerWorld w;
    LogCapture log;
    w.app.setReachability(c.reach);
    w.settings.set(keys::removeAds, c.removeAds);
    w.settings.set(keys::AdVanish, c.adVanish);
    StartHeard listener(w.world);
    EventManager::AddListener<AdManagerInitializedEvent>(listener, &StartHeard::heard);

    // Event times are compared relative to this, so time already used by the world's set-up does
    // not count.
    const double t0 = w.world.time().game;
    w.manager->InitializedAds();
    // Stops just short of the one-second wait. The next step brings the total to 5.95 s, past the
    // latest expected event at 4 s.
    w.seconds(0.95, 0.01f);
    EXPECT_EQ(w.networkA->initCalls, 0);
    EXPECT_EQ(w.interHi->inits, 0);

    w.seconds(5, 0.01f);
    EXPECT_EQ(w.networkA->initCalls, c.networksStart ? 1 : 0);
    EXPECT_EQ(w.networkB->initCalls, c.networksStart ? 1 : 0);
    EXPECT_EQ(w.manager->isInit, c.networksStart);
    EXPECT_EQ(w.interHi->inits, c.networksStart ? 1 : 0);
    if (*c.line) {
        EXPECT_EQ(log.count(c.line), 1);
    }
    // Must stop the test on failure, because the next line reads the first element.
    ASSERT_EQ(listener.at.size(), 1u);
    // The margin is two frames of 0.01 s.
    EXPECT_NEAR(listener.at[0] - t0, c.eventAt, 0.02);
    // The seeds for the per-screen trigger.
    EXPECT_TRUE(w.settings.has(keys::WinIntersitial));
    EXPECT_TRUE(w.settings.has(keys::CloseInter));
}

// Being offline or having ads removed shortens the wait to 1.25 s. The other cases raise the event
// at 4 s, whether or not the networks started.
INSTANTIATE_TEST_SUITE_P(
    Cases, StartUp,
    ::testing::Values(StartCase{"online", eng::Reachability::LocalNetwork, 0, "False", true, 4.0, "Remove Ads Not"},
                      StartCase{"mobileData", eng::Reachability::CarrierData, 0, "False", true, 4.0, ""},
                      StartCase{"offline", eng::Reachability::NotReachable, 0, "False", false, 1.25, ""},
                      StartCase{"adsRemoved", eng::Reachability::LocalNetwork, 1, "False", false, 1.25, ""},
                      StartCase{"adVanish", eng::Reachability::LocalNetwork, 0, "True", false, 4.0, "Remove Ads yes"}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(StartUpLowEnd, RewritesThePlacesOtherThanTheThreeKeptOnesAndLeavesNetworkBAlone) {
    ManagerWorld w;
    for (eng::IntKey k : keys::InterPlacements) w.settings.set(k, 0);
    // Others starts at 2 and must still be 2 afterwards, while the other places outside the kept
    // three go from 0 to 1.
    w.settings.set(keys::interPlacement_Others, 2);
    w.settings.set(keys::ifLowEnd, 1);

    w.manager->InitializedAds();
    w.seconds(1.1, 0.01f);

    for (eng::IntKey k : keys::InterPlacements) {
        const bool kept = k.name == keys::interPlacement_Task_Load.name ||
                          k.name == keys::interPlacement_Jobs_Open.name ||
                          k.name == keys::interPlacement_SkipCutScene.name;
        const int expected = k.name == keys::interPlacement_Others.name ? 2 : kept ? 0 : 1;
        EXPECT_EQ(w.settings.get(k), expected) << k.name;
    }
    EXPECT_EQ(w.networkA->initCalls, 1);
    EXPECT_EQ(w.networkB->initCalls, 0);
}

TEST(StartUpLowEnd, ADeviceThatIsNotLowEndKeepsItsPlacements) {
    ManagerWorld w;
    w.manager->InitializedAds();
    // Asks whether the key exists instead of reading it, so a default value cannot pass for a
    // stored one.
    for (eng::IntKey k : keys::InterPlacements) EXPECT_FALSE(w.settings.has(k)) << k.name;
}

TEST(StartUpNetworkA, LoadsTheAppOpenPairOnceTheNetworkReportsItsAdapters) {
    ManagerWorld w;
    LogCapture log;
    w.manager->InitializedAds();
    w.seconds(1.05, 0.01f);
    // The callback handed over at initialisation waits here. Nothing may load before it is called.
    ASSERT_TRUE(w.networkA->pending);
    EXPECT_EQ(w.splashHi->loads, 0);

    // One adapter that is not ready does not hold up the start: both app open units still load.
    w.networkA->pending(services::InitializationStatus{{"Local", services::AdapterState::Ready},
                                                       {"Mock", services::AdapterState::NotReady}});
    EXPECT_TRUE(w.manager->isInitAdmob);
    EXPECT_TRUE(w.networkA->mainThread);
    EXPECT_TRUE(log.has("Adapter: Local is initialized."));
    EXPECT_TRUE(log.has("Adapter: Mock not ready."));
    EXPECT_EQ(w.splashHi->loads, 1);
    EXPECT_EQ(w.splashLo->loads, 1);
    EXPECT_EQ(w.interHi->loads, 0);  // network B's units wait for network B
    EXPECT_TRUE(log.has("Ad Manager Init Completed.Now Starting To Load AdMob Ads"));
}

TEST(StartUpNetworkA, AFailedStartLoadsNothing) {
    ManagerWorld w;
    LogCapture log;
    w.manager->InitializedAds();
    w.seconds(1.05, 0.01f);
    // An empty status stands for a failed start.
    w.networkA->pending(std::nullopt);
    EXPECT_FALSE(w.manager->isInitAdmob);
    EXPECT_EQ(w.splashHi->loads + w.splashLo->loads, 0);
    EXPECT_FALSE(log.has("Ad Manager Init Completed.Now Starting To Load AdMob Ads"));
}

TEST(StartUpNetworkB, LoadsInterstitialsThenRewardedThenTheHighAppOpenAndThenListensForRewards) {
    ManagerWorld w;
    w.manager->InitializedAds();
    w.seconds(1.05, 0.01f);
    // The interstitials load inside this call. The rewarded units follow within 0.11 s and the
    // high app open unit within a further 0.51 s; the reward listeners are absent until that last
    // stage.
    w.networkB->initialized.raise(true);

    EXPECT_TRUE(w.manager->isInitAppLovinMax);
    EXPECT_EQ(w.interHi->loads + w.interLo->loads, 2);
    EXPECT_EQ(w.rewardedHi->loads, 0);
    w.seconds(0.11, 0.01f);
    EXPECT_EQ(w.rewardedHi->loads + w.rewardedLo->loads, 2);
    EXPECT_EQ(w.maxOpenHi->loads, 0);
    EXPECT_EQ(EventManager::listenerCount<RewardedVideoCompletedEvent>(), 0u);
    w.seconds(0.51, 0.01f);
    EXPECT_EQ(w.maxOpenHi->loads, 1);
    EXPECT_EQ(w.maxOpenLo->loads, 0);
    EXPECT_EQ(EventManager::listenerCount<RewardedVideoCompletedEvent>(), 1u);
    EXPECT_EQ(EventManager::listenerCount<RewardedVideoNotCompletedEvent>(), 1u);
}

TEST(StartUpNetworkB, AFailedStartLoadsNothingAndNeverListens) {
    ManagerWorld w;
    w.manager->InitializedAds();
    w.seconds(1.05, 0.01f);
    w.networkB->initialized.raise(false);
    // Longer than the 0.62 s a good start needs for all its stages, so a load that was merely late
    // would show up here.
    w.seconds(1, 0.01f);
    EXPECT_FALSE(w.manager->isInitAppLovinMax);
    EXPECT_EQ(w.interHi->loads + w.rewardedHi->loads + w.maxOpenHi->loads, 0);
    EXPECT_EQ(EventManager::listenerCount<RewardedVideoCompletedEvent>(), 0u);
}

TEST(StartUpNetworkB, AMissingUnitSkipsOnlyItsOwnLoad) {
    // Names the units to leave out of the manager. Their objects still exist, so their counters
    // can be read, and each gap costs one warning.
    ManagerWorld w({{AdType::Interstitial, AdPriority::Hi}, {AdType::Other, AdPriority::Hi}});
    LogCapture log;
    w.startBothNetworks();
    EXPECT_EQ(w.interHi->loads, 0);
    EXPECT_EQ(w.interLo->loads, 1);
    EXPECT_EQ(w.rewardedHi->loads + w.rewardedLo->loads, 2);
    EXPECT_EQ(log.warnings(), 2);
    EXPECT_EQ(EventManager::listenerCount<RewardedVideoCompletedEvent>(), 1u);
}

TEST(StartUpFiling, TheUnitListedLastWinsASharedKeyAndOtherTypesAreNotFiled) {
    ManagerWorld w;
    auto& late = w.world.create("late", &w.manager->object()).add<CountingUnit>();
    late.adType = AdType::Interstitial;
    late.adPriority = AdPriority::Hi;
    auto& native = w.world.create("native", &w.manager->object()).add<CountingUnit>();
    native.adType = AdType::Native;
    // Goes to the end of the list, behind the unit with the same type and priority, so filing in
    // list order overwrites the earlier one. Both additions must be in the list before
    // InitializedAds, which does the filing.
    w.manager->allAds.push_back(eng::Ref<AbstractAd>(&late));
    w.manager->allAds.push_back(eng::Ref<AbstractAd>(&native));
    w.manager->InitializedAds();

    EXPECT_EQ(w.manager->InterstitialDictionary[AdPriority::Hi].get(), &late);
    EXPECT_EQ(w.manager->BannersDictionary[MediationNetwork::Admob].get(), w.admobBanner);
    EXPECT_EQ(w.manager->MRecDictionary[MediationNetwork::AppLovinMax].get(), w.maxMRec);
    EXPECT_EQ(w.manager->SplashDictionary.size() + w.manager->AppOpenMaxDictionary.size(), 4u);
}

struct ReachCase {
    eng::Reachability reach;
    bool available;
    const char* line;
};

TEST(InternetCheckerTest, AnswersByReachabilityAndLogsOnlyWhenAskedTo) {
    for (const ReachCase& c : {ReachCase{eng::Reachability::LocalNetwork, true, "Connected via Wi-Fi."},
                               ReachCase{eng::Reachability::CarrierData, true, "Connected via Mobile Data."},
                               ReachCase{eng::Reachability::NotReachable, false, "No internet connection."}}) {
        // A new world for each case makes Instance create a new checker with debug off, and the
        // new log holds no line from the case before.
        WorldFixture fx;
        LogCapture log;
        fx.app.setReachability(c.reach);
        InternetChecker& checker = InternetChecker::Instance(fx.world);
        EXPECT_EQ(checker.object().name, "InternetChecker");
        EXPECT_EQ(checker.IsInternetAvailable(), c.available);
        EXPECT_FALSE(log.has(c.line));
        checker.debug = true;
        checker.IsInternetAvailable();
        EXPECT_TRUE(log.has(c.line));
    }
}
