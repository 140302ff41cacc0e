// The analytics bridge: the set-up and its scene load, the gate on every event, the "ad_impression" event, and the
// attribution SDK's start and impression records.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Ads/analytics/FirebaseSetup.h"
#include "Ads/analytics/SolarEngineSetup.h"
#include "Ads/units/ImpressionReports.h"
#include "Engine/scene/WorldFixture.h"
#include "LogCapture.h"
#include "Services/ServiceHub.h"
#include "Settings/Keys.h"

namespace {

using services::DependencyStatus;
using services::Parameter;

// Records what it is asked instead of sending anything, so a test reads the traffic back from the
// vectors in call order.
struct FakeAnalytics : services::Analytics {
    struct Sent {
        std::string name;
        std::vector<Parameter> parameters;
    };
    // Callbacks are stored uncalled, which holds the set-up between question and answer until a
    // test calls checks[0] with the status it wants.
    std::vector<std::function<void(DependencyStatus)>> checks;
    // A list rather than one flag, so "never switched" (empty) differs from "switched on once"
    // ({true}).
    std::vector<bool> collectionSwitches;
    std::vector<Sent> events;

    void checkAndFixDependencies(std::function<void(DependencyStatus)> done) override {
        checks.push_back(std::move(done));
    }
    void setCollectionEnabled(bool on) override { collectionSwitches.push_back(on); }
    void logEvent(std::string_view name, std::vector<Parameter> parameters) override {
        events.push_back({std::string(name), std::move(parameters)});
    }
    // Adds 1 for each exact, case-sensitive name match; the comparison's bool converts to 0 or 1.
    int count(std::string_view name) const {
        int n = 0;
        for (auto& e : events) n += e.name == name;
        return n;
    }
};

// Keys are kept as lists, so one comparison proves both the value and that the call came exactly
// once. The config is kept with its callbacks, which lets a test play the SDK and answer later.
struct FakeAttribution : services::Attribution {
    std::vector<std::string> preInitKeys, initKeys;
    services::AttributionConfig config;
    services::AttributionRemoteConfig remote;
    std::vector<services::AdImpression> records;

    void preInitialize(const std::string& appKey) override { preInitKeys.push_back(appKey); }
    void initialize(const std::string& appKey, services::AttributionConfig c,
                    services::AttributionRemoteConfig r) override {
        initKeys.push_back(appKey);
        config = std::move(c);
        remote = r;
    }
    void trackAdImpression(const services::AdImpression& record) override { records.push_back(record); }
};

// Puts both fakes into the world's service hub and starts in "Launch". The hub owns the fakes; the
// two raw pointers only observe them.
struct AnalyticsBridge : WorldFixture, ::testing::Test {
    FakeAnalytics* analytics;
    FakeAttribution* attribution;
    LogCapture log;

    AnalyticsBridge() {
        auto a = std::make_unique<FakeAnalytics>();
        auto b = std::make_unique<FakeAttribution>();
        // The pointers have to be taken before the moves below, which leave a and b null.
        analytics = a.get();
        attribution = b.get();
        services::hub(world).install(std::move(a));
        services::hub(world).install(std::move(b));
        // Both scenes are built empty because the tests look only at the scene name.
        catalog.add("Launch", [](eng::World&) {});
        catalog.add("Consent", [](eng::World&) {});
        world.loadSceneNow("Launch");
    }

    // The set-up as the scene data places it: run it, and load "Consent" afterwards.
    FirebaseSetup& setUp() {
        // The flag and the scene name must be set before the frame runs, because that frame starts
        // the component and it reads them there. With isInit left as it is, no check is requested
        // at all.
        auto& f = world.create("FirebaseSetup").add<FirebaseSetup>();
        f.isInit = false;
        f.nextSceneName = "Consent";
        frames(1);
        return f;
    }

    // Only the network and the revenue vary between tests. The revenue is for a single impression,
    // so the default of 0.0025 is 2.5 per thousand.
    static services::AdInfo impression(std::string network, double revenue = 0.0025) {
        return {"b.inter.high-1", "INTER", std::move(network), "placement-7", "", revenue};
    }
};

TEST_F(AnalyticsBridge, SuccessfulCheckOpensTheGateAndLoadsTheNextSceneTwoSecondsLater) {
    FirebaseSetup& f = setUp();
    ASSERT_EQ(analytics->checks.size(), 1u);
    units::reportDisplayed(world);
    EXPECT_TRUE(analytics->events.empty()) << "nothing leaves before the check has passed";

    analytics->checks[0](DependencyStatus::Available);
    EXPECT_EQ(analytics->collectionSwitches, std::vector<bool>{true});
    EXPECT_TRUE(f.isInit);
    EXPECT_EQ(f._app, &services::hub(world).analytics());
    // The wait is tested from both sides: 1.9 s after the answer the old scene still stands, and
    // at 2.1 s the new one is loaded.
    seconds(1.9);
    EXPECT_EQ(world.sceneName(), "Launch");
    seconds(0.2);
    EXPECT_EQ(world.sceneName(), "Consent");

    units::reportDisplayed(world);
    // One displayed ad produces two events. A count of 1 for each also shows that the report made
    // before the check was dropped and not queued, since a queue would give 2.
    EXPECT_EQ(analytics->count("Inter_Rewarded_Impression"), 1);
    EXPECT_EQ(analytics->count("AppOpen_Inter_Rewarded_Impression"), 1);
}

TEST_F(AnalyticsBridge, FailedCheckDropsEveryEventForTheRunAndStillLoadsTheScene) {
    FirebaseSetup& f = setUp();
    analytics->checks[0](DependencyStatus::UnavailableMissing);
    // Collection is switched on after a failed check too, so it is isInit that holds the events
    // back, not this switch.
    EXPECT_EQ(analytics->collectionSwitches, std::vector<bool>{true});
    EXPECT_FALSE(f.isInit);
    EXPECT_TRUE(log.has("Could not resolve all analytics dependencies: UnavailableMissing"));
    seconds(2.1);
    EXPECT_EQ(world.sceneName(), "Consent");

    units::reportDisplayed(world);
    units::reportRevenue(world, impression("Cedar Media"));
    // Covers both ways of passing a parameter, as name and text or as a ready Parameter; the gate
    // has to stop each of them.
    f.LogEvent("Main", "screen", "menu");
    f.LogEvent("Main", Parameter{"coins", 5.0});
    EXPECT_TRUE(analytics->events.empty());
}

TEST_F(AnalyticsBridge, InitFlagFromTheSceneSkipsTheSetUpAndLetsEventsThrough) {
    auto& f = world.create("FirebaseSetup").add<FirebaseSetup>();
    frames(1);
    // Three seconds is longer than the two-second wait, so a scene load started by mistake would
    // show up here.
    seconds(3);
    EXPECT_TRUE(analytics->checks.empty());
    EXPECT_TRUE(analytics->collectionSwitches.empty());
    EXPECT_EQ(world.sceneName(), "Launch");
    f.LogEvent("Inter_Rewarded_Impression");
    f.LogEvent("Choice", "country", "Peru");
    // These sizes are asserted rather than expected, because the lines after them index into the
    // vectors and must not run on shorter ones.
    ASSERT_EQ(analytics->events.size(), 2u);
    ASSERT_EQ(analytics->events[1].parameters.size(), 1u);
    EXPECT_EQ(analytics->events[1].parameters[0].name, "country");
    EXPECT_EQ(std::get<std::string>(analytics->events[1].parameters[0].value), "Peru");
}

TEST_F(AnalyticsBridge, AdImpressionCarriesSixParametersInOrder) {
    world.create("FirebaseSetup").add<FirebaseSetup>();
    frames(1);
    units::reportRevenue(world, impression("Cedar Media"));
    ASSERT_EQ(analytics->count("ad_impression"), 1);
    const auto& p = analytics->events.back().parameters;
    ASSERT_EQ(p.size(), 6u);
    // Variant equality compares the held type as well as the value, so a revenue sent as text
    // "0.0025" would fail against the double.
    const std::vector<std::pair<std::string, std::variant<std::string, double>>> expected{
        {"ad_platform", std::string("AppLovin")},
        {"ad_source", std::string("Cedar Media")},
        {"ad_unit_name", std::string("b.inter.high-1")},
        {"ad_format", std::string("INTER")},
        {"value", 0.0025},
        {"currency", std::string("USD")}};
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(p[i].name, expected[i].first) << i;
        EXPECT_EQ(p[i].value, expected[i].second) << i;
    }
}

TEST_F(AnalyticsBridge, NetworkAsOwnImpressionsSendNoAdImpression) {
    world.create("FirebaseSetup").add<FirebaseSetup>();
    frames(1);
    struct Case {
        const char* network;
        bool sent;
    };
    // Letter case is ignored, and the whole name must be "admob" or "ad_mob". A longer name
    // ("admob2"), a space for the underscore or an empty name still sends the event.
    for (Case c : {Case{"admob", false}, Case{"AdMob", false}, Case{"ADMOB", false}, Case{"ad_mob", false},
                   Case{"Ad_Mob", false}, Case{"admob2", true}, Case{"ad mob", true}, Case{"", true},
                   Case{"Cedar Media", true}}) {
        // Without clearing, events from earlier cases would add up and the expected 0 or 1 would
        // no longer hold.
        analytics->events.clear();
        units::reportRevenue(world, impression(c.network));
        EXPECT_EQ(analytics->count("ad_impression"), c.sent ? 1 : 0) << c.network;
    }
}

TEST_F(AnalyticsBridge, AttributionStartsWithTheStoredKeyAndNeverLogsIt) {
    const std::string key = "0f1e2d3c4b5a6978";
    settings.set(keys::SolarKey, key);
    world.create("SolarEngineSetup").add<SolarEngineSetup>();
    frames(1);
    EXPECT_EQ(attribution->preInitKeys, std::vector<std::string>{key});
    EXPECT_EQ(attribution->initKeys, std::vector<std::string>{key});
    const auto& c = attribution->config;
    EXPECT_TRUE(c.logEnabled);
    EXPECT_FALSE(c.debugMode || c.gdprArea || c.adPersonalization || c.adUserData || c.report2G || c.coppa ||
                 c.kidsApp || c.delayDeepLink);
    EXPECT_EQ(c.authorizationWaitingInterval, 0);
    EXPECT_TRUE(c.socialAppId.empty());
    EXPECT_TRUE(attribution->remote.enabled);
    EXPECT_EQ(attribution->remote.mergeType, 0);
    EXPECT_TRUE(attribution->remote.customIdProperties.empty());

    // The test now acts as the SDK. For attribution, code 0 logs the data as {key: value}, and
    // another code logs only the error number.
    c.onInitCompleted(0);
    c.onAttribution(0, {{"channel", "organic"}});
    c.onAttribution(7, {});
    EXPECT_TRUE(log.has("Attribution SDK initialised with code 0"));
    EXPECT_TRUE(log.has("Attribution data: {channel: organic}"));
    EXPECT_TRUE(log.has("Attribution failed with error code 7"));
    // Searches lines of every level, and comes after the callbacks so that what they log is
    // covered as well.
    for (auto& [level, line] : log.lines) EXPECT_EQ(line.find(key), std::string::npos) << line;
}

TEST_F(AnalyticsBridge, AttributionCallbacksAfterTheSetUpIsGoneAreDropped) {
    auto& s = world.create("SolarEngineSetup").add<SolarEngineSetup>();
    frames(1);
    EXPECT_EQ(attribution->initKeys, std::vector<std::string>{""}) << "an unseeded key goes as it is";
    s.object().destroy();
    // Lets the destruction take effect. The config held by the fake outlives the component, so its
    // callback can still be called and must then do nothing.
    frames(1);
    attribution->config.onInitCompleted(0);
    EXPECT_FALSE(log.has("Attribution SDK initialised with code 0"));
}

TEST_F(AnalyticsBridge, ImpressionRecordsForBothNetworks) {
    auto& s = world.create("SolarEngineSetup").add<SolarEngineSetup>();
    frames(1);
    units::reportAttribution(world, impression("Blue Kite", 0.0025), AdType::Interstitial);
    ASSERT_EQ(attribution->records.size(), 1u);
    // This reference points into the vector, so its checks come before the second record is added;
    // that push may move the elements.
    const services::AdImpression& r = attribution->records[0];
    EXPECT_EQ(r.ad_platform, "Blue Kite");
    EXPECT_EQ(r.mediation_platform, "max");
    EXPECT_EQ(r.ad_appid, "b.inter.high-1");
    EXPECT_EQ(r.ad_id, "placement-7");
    EXPECT_EQ(r.ad_type, 2);
    // Revenue per impression becomes revenue per thousand: 0.0025 * 1000 = 2.5.
    EXPECT_DOUBLE_EQ(r.ad_ecpm, 2.5);
    EXPECT_EQ(r.currency_type, "USD");
    EXPECT_TRUE(r.is_rendered);
    EXPECT_TRUE(r.customProperties.empty());
    EXPECT_TRUE(r.checkId.empty());

    s.LogAdImpressionForAdmob({"response", "Northwind", "source-3"}, {1250, "EUR"}, AdType::Splash);
    ASSERT_EQ(attribution->records.size(), 2u);
    const services::AdImpression& a = attribution->records[1];
    EXPECT_EQ(a.ad_platform, "Northwind");
    EXPECT_EQ(a.mediation_platform, "ad_mob");
    // For this network the app id comes from the project's ad settings, while the record above
    // carries the ad unit's id in the same field.
    EXPECT_EQ(a.ad_appid, services::AdConfig::project().setting("networkAAppId"));
    EXPECT_EQ(a.ad_id, "source-3");
    EXPECT_EQ(a.ad_type, 1);
    // The amount arrives in millionths of the currency: 1250 is 0.00125 per impression, and times
    // 1000 that gives 1.25. The currency is passed on as it came, not fixed to USD.
    EXPECT_DOUBLE_EQ(a.ad_ecpm, 1.25);
    EXPECT_EQ(a.currency_type, "EUR");
}

}  // namespace
