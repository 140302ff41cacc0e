/*
 * Checks network B, where ads are addressed by format and unit id and events are shared by the
 * units of a format. A Recorder puts these events and network A's app-state changes into one list,
 * so that their order can be compared. The usual path is initialize, a frame, load, a frame, then
 * show, because each step needs the answer to the one before. While a full-screen ad is up the
 * game world stands still, and the ad's events reach the game only after it closes.
 */
#include <gtest/gtest.h>

#include "ServiceFixture.h"

using namespace services;

namespace {

// Records every interstitial and rewarded event of network B, and network A's app-state events, in one order.
struct Recorder {
    std::vector<std::string> seen;
    // The handlers keep a pointer to this object, so it must not be copied or moved while the hub
    // can still raise events.
    explicit Recorder(ServiceHub& hub) {
        AdNetworkB& b = hub.networkB();
        // The cast gives both entries the same pointer type, which a braced list in a range-for
        // needs; the events used in the loop belong to that shared type.
        for (auto* e : {&b.interstitial, static_cast<AdNetworkB::FullScreenEvents*>(&b.rewarded)}) {
            const std::string tag = e == &b.interstitial ? "inter." : "rewarded.";
            // The tag is captured by value because the local string ends with each pass of the
            // loop, while the handlers live on.
            e->loaded.add([this, tag](const std::string&, const AdInfo&) { seen.push_back(tag + "loaded"); });
            e->loadFailed.add(
                [this, tag](const std::string&, const ErrorInfo&) { seen.push_back(tag + "loadFailed"); });
            e->displayed.add([this, tag](const std::string&, const AdInfo&) { seen.push_back(tag + "displayed"); });
            e->displayFailed.add([this, tag](const std::string&, const ErrorInfo&, const AdInfo&) {
                seen.push_back(tag + "displayFailed");
            });
            e->hidden.add([this, tag](const std::string&, const AdInfo&) { seen.push_back(tag + "hidden"); });
            e->revenuePaid.add([this, tag](const std::string&, const AdInfo& i) {
                EXPECT_GT(i.revenue, 0);
                seen.push_back(tag + "revenuePaid");
            });
        }
        // Added outside the loop, since the reward event is reached through the rewarded object's
        // own type.
        b.rewarded.receivedReward.add(
            [this](const std::string&, const Reward&, const AdInfo&) { seen.push_back("rewarded.reward"); });
        hub.networkA().appStateChanged.add([this](AppState s) { seen.push_back(std::string(name(s))); });
    }
    bool has(const std::string& s) const { return std::find(seen.begin(), seen.end(), s) != seen.end(); }
    // Index of the first occurrence. An event never seen gives seen.size(), which lies after every
    // real index: with three entries, a missing one is at 3. Use has() to tell whether an event
    // came at all.
    size_t at(const std::string& s) const { return size_t(std::find(seen.begin(), seen.end(), s) - seen.begin()); }
};

}  // namespace

TEST(NetworkB, FailsLoadsAndShowsBeforeItHasStarted) {
    ServiceFixture f;
    Recorder r(f.hub);
    AdNetworkB& b = f.hub.networkB();
    b.load(AdFormat::Interstitial, "b.inter.high-1");
    b.show(AdFormat::Interstitial, "b.inter.high-1");
    f.frames(1);
    // Requests made too early are answered by failure events on the next frame, in the order of
    // the calls, and are not dropped in silence.
    EXPECT_EQ(r.seen, (std::vector<std::string>{"inter.loadFailed", "inter.displayFailed"}));
    EXPECT_FALSE(f.fullScreenAd());

    b.initialize();
    f.frames(1);
    ASSERT_TRUE(b.isInitialized());
    b.load(AdFormat::Interstitial, "b.inter.high-1");
    EXPECT_FALSE(b.isReady(AdFormat::Interstitial, "b.inter.high-1"));  // not before the answer
    f.frames(1);
    EXPECT_TRUE(r.has("inter.loaded"));
    EXPECT_TRUE(b.isReady(AdFormat::Interstitial, "b.inter.high-1"));
    // Readiness belongs to one unit id: loading the first interstitial does not make the second
    // ready.
    EXPECT_FALSE(b.isReady(AdFormat::Interstitial, "b.inter.high-2"));
}

TEST(NetworkB, AFullScreenAdSendsTheGameAwayAndReturnsItBeforeTheClose) {
    ServiceFixture f;
    Recorder r(f.hub);
    AdNetworkB& b = f.hub.networkB();
    b.initialize();
    f.frames(1);
    b.load(AdFormat::Interstitial, "b.inter.low-1");
    f.frames(1);
    b.show(AdFormat::Interstitial, "b.inter.low-1");
    // True straight after the call, before any further frame has run.
    EXPECT_TRUE(f.app.inBackground());
    ASSERT_TRUE(f.fullScreenAd());
    EXPECT_FALSE(b.isReady(AdFormat::Interstitial, "b.inter.low-1"));  // shown once

    // The game stands still while the ad shows, and hears nothing yet; the overlay runs on.
    const double gameTime = f.world.time().game;
    EXPECT_FALSE(f.tapClose());  // not before its countdown
    EXPECT_TRUE(f.fullScreenAd());
    f.seconds(AdScreen::kFullScreenSeconds + 0.2);
    // Compared exactly, without a tolerance, because game time must not advance at all while the
    // ad is up.
    EXPECT_EQ(f.world.time().game, gameTime);
    EXPECT_FALSE(r.has("inter.displayed"));
    EXPECT_TRUE(f.fullScreenAd());

    EXPECT_TRUE(f.tapClose());
    // The tap ends the background state at once, but the events held back during the ad need the
    // next frame to be delivered.
    EXPECT_FALSE(f.app.inBackground());
    f.frames(1);
    EXPECT_FALSE(f.fullScreenAd());
    ASSERT_TRUE(r.has("inter.hidden"));
    EXPECT_LT(r.at("inter.displayed"), r.at("inter.revenuePaid"));
    EXPECT_LT(r.at("Background"), r.at("Foreground"));
    EXPECT_LT(r.at("Foreground"), r.at("inter.hidden"));
    EXPECT_GT(f.world.time().game, gameTime);
}

TEST(NetworkB, ARewardedVideoPaysOnlyWhenWatchedToItsEnd) {
    struct Case {
        const char* what;
        double watch;
        bool paid;
    };
    const Case cases[] = {
        {"closed at once", 0, false},
        {"closed a second early", AdScreen::kRewardedSeconds - 1, false},
        {"watched to the end", AdScreen::kRewardedSeconds + 0.1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ServiceFixture f;
        Recorder r(f.hub);
        AdNetworkB& b = f.hub.networkB();
        b.initialize();
        f.frames(1);
        b.load(AdFormat::Rewarded, "b.rewarded.low-1");
        f.frames(1);
        b.show(AdFormat::Rewarded, "b.rewarded.low-1");
        f.seconds(c.watch);
        EXPECT_TRUE(f.tapClose());  // a rewarded video may always close
        f.frames(1);
        EXPECT_TRUE(r.has("rewarded.hidden"));
        // The hidden event comes in all three cases, so it says nothing about the reward; only the
        // third case may pay.
        EXPECT_EQ(r.has("rewarded.reward"), c.paid);
        if (c.paid) {
            // The reward has to arrive first, so that a game acting on the close already knows
            // whether to pay out.
            EXPECT_LT(r.at("rewarded.reward"), r.at("rewarded.hidden"));
        }
    }
}

TEST(NetworkB, ViewsAreDrawnOnlyOnceLoadedAndShown) {
    ServiceFixture f;
    AdNetworkB& b = f.hub.networkB();
    int loaded = 0;
    b.banner.loaded.add([&](const std::string&, const AdInfo&) { ++loaded; });
    b.initialize();
    f.frames(1);
    // Creating a view also loads it: there is no load call here, and the loaded event still comes
    // once.
    b.createView(AdFormat::Banner, "b.banner.main-1", AdPosition::Bottom);
    f.frames(2);
    EXPECT_EQ(loaded, 1);
    // Counts the active direct children of the overlay's "AdOverlay" object; each true adds 1 to
    // n.
    auto drawnViews = [&] {
        int n = 0;
        for (eng::Object* o : f.overlay().findByName("AdOverlay")->children()) n += o->activeInHierarchy();
        return n;
    };
    // Loaded but not yet shown, so nothing is drawn.
    EXPECT_EQ(drawnViews(), 0);
    b.showView(AdFormat::Banner, "b.banner.main-1");
    EXPECT_EQ(drawnViews(), 1);
    b.hideView(AdFormat::Banner, "b.banner.main-1");
    EXPECT_EQ(drawnViews(), 0);
    b.destroyView(AdFormat::Banner, "b.banner.main-1");
    // Showing a view after its destroy must not bring it back.
    b.showView(AdFormat::Banner, "b.banner.main-1");
    f.frames(1);
    EXPECT_EQ(drawnViews(), 0);
}

TEST(NetworkB, TheTestScreenOpensAndCloses) {
    ServiceFixture f;
    auto* b = f.hub.localNetworkB();
    b->showTestScreen();
    EXPECT_TRUE(b->testScreenShown());
    // Unlike a full-screen ad, the test screen leaves the game in the foreground.
    EXPECT_FALSE(f.app.inBackground());
    auto& ui = f.overlay().system<eng::UISystem>();
    eng::Button* close = ui.findButton("CloseTestScreen");
    ASSERT_TRUE(close);
    f.frames(1);
    EXPECT_TRUE(ui.tap(*close));
    f.frames(2);
    EXPECT_FALSE(b->testScreenShown());
}
