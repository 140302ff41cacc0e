/*
 * Checks network A, where a load hands over an ad object with its own events that can be shown
 * once, and where a banner view is an object that draws only after it has loaded. Answers to
 * starts and loads arrive on a later frame, so the tests advance the fixture between a request and
 * its check. A full-screen ad puts the game in the background, and the return to the foreground is
 * heard before the ad's close.
 */
#include <gtest/gtest.h>

#include "ServiceFixture.h"
#include "Services/local/LocalBannerView.h"

using namespace services;

TEST(NetworkA, StartsWithAdapterStatesOnALaterFrame) {
    ServiceFixture f;
    std::optional<InitializationStatus> status;
    bool called = false;
    f.hub.networkA().initialize([&](const std::optional<InitializationStatus>& s) {
        called = true;
        status = s;
    });
    EXPECT_FALSE(called);
    f.frames(1);
    ASSERT_TRUE(called);
    // A failed start also calls back, but with an empty status, so being called and having a
    // status are checked apart.
    ASSERT_TRUE(status);
    EXPECT_FALSE(status->empty());
}

TEST(NetworkA, ARewardedAdPaysOnlyWhenWatchedAndTheForegroundComesBeforeTheClose) {
    for (bool watch : {false, true}) {
        SCOPED_TRACE(watch ? "watched" : "closed early");
        ServiceFixture f;
        AdNetworkA& a = f.hub.networkA();
        std::vector<std::string> seen;
        // App-state changes of the network and events of the ad go into one list, which makes the
        // order between the two sources testable.
        a.appStateChanged.add([&](AppState s) { seen.push_back(std::string(name(s))); });
        std::shared_ptr<RewardedAd> ad;
        a.loadRewarded("a.rewarded.main-1", [&](std::shared_ptr<RewardedAd> got, std::optional<AdError>) { ad = got; });
        f.frames(1);
        // Asserted, not expected, because the lines below dereference the ad.
        ASSERT_TRUE(ad && ad->canShow());
        ad->closed.add([&] { seen.push_back("closed"); });
        ad->paid.add([&](const AdValue& v) {
            EXPECT_GT(v.valueMicros, 0);
            seen.push_back("paid");
        });
        ad->show([&](const AdReward&) { seen.push_back("reward"); });
        EXPECT_TRUE(f.app.inBackground());
        // The ad is used up as soon as show is called, not when it closes.
        EXPECT_FALSE(ad->canShow());
        f.seconds(watch ? AdScreen::kRewardedSeconds + 0.1 : 1);
        EXPECT_TRUE(f.tapClose());
        f.frames(1);
        // Payment for the impression comes in both runs; the reward comes only in the watched one,
        // and before the foreground event.
        std::vector<std::string> expected{"Background", "paid"};
        if (watch) expected.push_back("reward");
        expected.push_back("Foreground");
        expected.push_back("closed");
        EXPECT_EQ(seen, expected);
    }
}

TEST(NetworkA, AnAdShownTwiceFailsTheSecondTime) {
    ServiceFixture f;
    std::shared_ptr<InterstitialAd> ad;
    f.hub.networkA().loadInterstitial("a.inter.main-1",
                                      [&](std::shared_ptr<InterstitialAd> got, std::optional<AdError>) { ad = got; });
    f.frames(1);
    ASSERT_TRUE(ad);
    int failures = 0;
    ad->failedToShow.add([&](const AdError&) { ++failures; });
    ad->show();
    f.seconds(AdScreen::kFullScreenSeconds + 0.1);
    EXPECT_TRUE(f.tapClose());
    // The ad object is still held but already spent: this show must report a failure and open
    // nothing. The count of 1 also proves that the first show did not fail.
    ad->show();
    f.frames(1);
    EXPECT_EQ(failures, 1);
    EXPECT_FALSE(f.fullScreenAd());
}

TEST(NetworkA, ABannerViewIsDrawnOnceLoadedUntilHiddenOrDestroyed) {
    ServiceFixture f;
    auto view = f.hub.networkA().createBannerView("a.banner.menu-1", AdSize::Banner, AdPosition::Bottom);
    auto* local = static_cast<LocalBannerView*>(view.get());
    int loaded = 0;
    view->loaded.add([&] { ++loaded; });
    EXPECT_FALSE(local->drawn());
    view->load();
    f.frames(1);
    EXPECT_EQ(loaded, 1);
    EXPECT_TRUE(local->drawn());
    view->hide();
    // Hiding and showing a loaded view take effect at once, with no frame in between.
    EXPECT_FALSE(local->drawn());
    view->show();
    EXPECT_TRUE(local->drawn());
    view->destroy();
    // Showing a destroyed view is allowed and has no effect.
    view->show();
    EXPECT_FALSE(local->drawn());

    // A view that failed to fill stays, and draws nothing.
    f.hub.localNetworkA()->setBehaviour(Behaviour::NoFill);
    auto empty = f.hub.networkA().createBannerView("a.mrec.screens-1", AdSize::MediumRectangle, AdPosition::TopRight);
    int failed = 0;
    empty->loadFailed.add([&](const AdError&) { ++failed; });
    empty->load();
    f.frames(1);
    EXPECT_EQ(failed, 1);
    EXPECT_FALSE(static_cast<LocalBannerView*>(empty.get())->drawn());
}
