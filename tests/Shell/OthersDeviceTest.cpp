// The device tier against the remote threshold, and the offline watchdog: its checks in real time, the panel, and a
// pause of the game's own that outlives going offline and coming back.

#include <gtest/gtest.h>

#include "OthersFakes.h"
#include "Settings/Keys.h"
#include "Shell/Others/DeviceRAMManager.h"
#include "Shell/Others/InternetClap.h"
#include "Shell/Others/NoINTERs.h"

namespace {

// Runs one start of DeviceRAMManager per launch. Quality 1 is set first because it is neither
// expected result (0 for low end, 2 otherwise), so a matching value proves that the component
// wrote it.
struct DeviceTier : RemoteWorld, ::testing::Test {
    void launch(int memoryMB) {
        app.setSystemMemoryMB(memoryMB);
        app.setTargetFrameRate(60);
        app.setQualityLevel(1);
        auto& o = world.create("Tier");
        o.add<DeviceRAMManager>();
        frames(1);
        // Destroying the object and stepping a frame lets the next launch of the same test begin
        // with a new component. Settings and remote values stay, which the test of the lowered
        // threshold depends on.
        o.destroy();
        frames(1);
    }
};

TEST_F(DeviceTier, AtOrBelowTheThresholdIsLowEnd) {
    struct Case {
        int memory;
        std::optional<int> targetRam;
        bool lowEnd;
    };
    // The threshold itself counts as low end. With no remote value the limit is 2500, so 2500 is
    // low and 2501 is not. A remote targetRam replaces it: 3000 MB is low at 3000 but not at 2999.
    for (Case c : {Case{2500, {}, true}, Case{2501, {}, false}, Case{1024, {}, true}, Case{3000, 3000, true},
                   Case{3000, 2999, false}}) {
        // A stored low-end flag outlives a launch, so without this the 1 from the first case would
        // still stand in the second, which expects 0.
        settings.clear();
        remote->values.erase("targetRam");
        if (c.targetRam) remote->values["targetRam"] = *c.targetRam;
        launch(c.memory);
        EXPECT_EQ(settings.get(keys::ifLowEnd), c.lowEnd ? 1 : 0) << c.memory;
        // Shows that the tier is really stored when it is 0, not merely read as the default of a
        // missing key.
        EXPECT_TRUE(settings.has(keys::ifLowEnd));
        EXPECT_EQ(app.qualityLevel(), c.lowEnd ? 0 : 2) << c.memory;
        EXPECT_EQ(app.targetFrameRate(), c.lowEnd ? 30 : 60) << c.memory;
    }
    EXPECT_TRUE(log.has("Device RAM: 2501 MB"));
    EXPECT_TRUE(log.has("Target Ram : 2500 MB"));
    EXPECT_TRUE(log.has("Target Ram : 2999 MB"));
    EXPECT_TRUE(log.has("Low Device RAM: "));
    EXPECT_TRUE(log.has("Medium Device RAM: "));
}

// At 2000 MB the first launch is below 2500 and stores 1. With the limit at 1000 the second launch
// is above it and sets quality 2, yet the stored flag keeps its 1.
TEST_F(DeviceTier, ALowEndDeviceStaysLowEndWhenTheThresholdIsLowered) {
    launch(2000);
    ASSERT_EQ(settings.get(keys::ifLowEnd), 1);
    remote->values["targetRam"] = 1000;
    launch(2000);
    EXPECT_EQ(settings.get(keys::ifLowEnd), 1);
    EXPECT_EQ(app.qualityLevel(), 2) << "the quality follows this launch's tier";
}

// Builds the watchdog with a hidden panel as its child and steps one frame, in which the first
// check runs. Reachability set before start is therefore seen at once; set afterwards, it waits
// for the next check.
struct Watchdog : RemoteWorld, ::testing::Test {
    eng::Object* panel;
    InternetClap* clap;
    void start() {
        auto& o = world.create("InternetClap");
        panel = &world.create("OfflinePanel", &o);
        panel->setActive(false);
        clap = &o.add<InternetClap>();
        clap->internetPanel = panel;
        frames(1);
    }
    void offline() { app.setReachability(eng::Reachability::NotReachable); }
    void online() { app.setReachability(eng::Reachability::LocalNetwork); }
    // Real seconds pass at scale 0 too; game time follows the scale.
    void realSeconds(double s) { seconds(s, 0.05f); }
};

TEST_F(Watchdog, ChecksAtOnceThenEveryFiveSecondsOfRealTime) {
    offline();
    start();
    EXPECT_EQ(world.timeScale(), 0) << "the first check comes before any wait";
    EXPECT_TRUE(panel->activeSelf());
    online();
    // Runs of 4.9 and 0.2 seconds lie on either side of the check due 5 seconds after the first,
    // so the test pins the interval from below and above.
    realSeconds(4.9);
    EXPECT_EQ(world.timeScale(), 0) << "held in game time, it still counts in real time";
    realSeconds(0.2);
    EXPECT_EQ(world.timeScale(), 1);
    EXPECT_FALSE(panel->activeSelf());
    offline();
    realSeconds(5);
    EXPECT_EQ(world.timeScale(), 0);
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_TRUE(clap->object().persistent());
}

TEST_F(Watchdog, AScaleSetBackWhileOfflineIsTakenAgainAtTheNextCheck) {
    start();
    offline();
    // Ends just past the check at 5 seconds. The later runs of 5 seconds then end at 10.1 and
    // 15.1, each taking in one more check.
    realSeconds(5.1);
    ASSERT_EQ(world.timeScale(), 0);
    world.setTimeScale(1);  // a game scene starting
    realSeconds(5);
    EXPECT_EQ(world.timeScale(), 0);
    online();
    realSeconds(5);
    EXPECT_EQ(world.timeScale(), 1);
}

TEST_F(Watchdog, AGamePauseSurvivesGoingOfflineAndComingBack) {
    start();
    world.setTimeScale(0);  // the pause screen
    // The second round shows that the first return leaves nothing behind that would make the
    // watchdog end the game's own pause later.
    for (int round = 0; round < 2; ++round) {
        offline();
        realSeconds(5);
        EXPECT_TRUE(panel->activeSelf());
        online();
        realSeconds(5);
        EXPECT_FALSE(panel->activeSelf());
        EXPECT_EQ(world.timeScale(), 0) << round;
        realSeconds(5);
        EXPECT_EQ(world.timeScale(), 0) << "online checks leave the pause alone";
    }
    world.setTimeScale(1);  // resumed
    offline();
    realSeconds(5);
    EXPECT_EQ(world.timeScale(), 0);
    online();
    realSeconds(5);
    EXPECT_EQ(world.timeScale(), 1);
}

TEST_F(Watchdog, APausePressedWhileOfflineSurvivesTheReturn) {
    start();
    offline();
    realSeconds(5);
    EXPECT_EQ(world.timeScale(), 0);
    // The scale is already 0 here, so this write changes no value. It is the sole difference from
    // a plain offline spell, which ends at scale 1, so the watchdog cannot decide by comparing
    // scales alone.
    world.setTimeScale(0);  // the player opens the pause screen under the offline panel
    online();
    realSeconds(5);
    EXPECT_EQ(world.timeScale(), 0);
    world.setTimeScale(1);  // resumed
    realSeconds(5);
    EXPECT_EQ(world.timeScale(), 1);
}

TEST_F(Watchdog, RemoteSwitchOffMeansNoWatchdog) {
    remote->values["InternetChecker"] = false;
    offline();
    start();
    // Long enough for the checks that would fall at 5 and 10 seconds. The line counted below must
    // still appear just once.
    realSeconds(11);
    EXPECT_EQ(world.timeScale(), 1);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_EQ(log.count("____________________________"), 1);
}

TEST(OfflinePanel, QuitButtonQuits) {
    WorldFixture f;
    auto& q = f.world.create("Quit").add<NoINTERs>();
    q.QuitNow();
    EXPECT_TRUE(f.app.quitRequested());
}

}  // namespace
