/*
 * Checks how the number stored for a placement decides what is shown: 0 asks the waterfall, 1
 * bypasses network B, and 2 shows nothing. PlacementRule is a free function that reaches its
 * controller through the static ShowAdsController::instance, so a controller must have started
 * before it is of use. Most steps watch the overlay and the units' counters just before and just
 * after a deadline.
 */
#include <gtest/gtest.h>

#include "Ads/Managers/PlacementRule.h"
#include "Ads/Managers/ShowAdsController.h"
#include "LogCapture.h"
#include "ManagersFakes.h"

namespace {

// A started placement helper with its overlay, beside a started manager.
struct Placement : ::testing::Test {
    ManagerWorld w;
    LogCapture log;
    ShowAdsController* controller;
    eng::Object* overlay;

    Placement() {
        w.manager->InitializedAds();
        auto& o = w.world.create("ShowAdsController");
        overlay = &w.world.create("LoadingAdvertisment", &o);
        // Hidden before the controller exists, so an active overlay later can only come from a
        // request.
        overlay->setActive(false);
        controller = &o.add<ShowAdsController>();
        controller->LoadingAdvertisment = eng::Ref<eng::Object>(overlay);
        // Lets the controller start, which is when it registers itself as the instance.
        w.frames(1);
    }
};

}  // namespace

TEST_F(Placement, ValueZeroAsksTheWaterfallHalfASecondAfterTheOverlayShows) {
    w.settings.set(keys::interPlacement_LevelWin, 0);
    w.interHi->AdReady = true;
    PlacementRule(w.settings, keys::interPlacement_LevelWin);
    EXPECT_TRUE(overlay->activeSelf());
    // The clock stands at 0.45 s and then 0.55 s, either side of the half second before the show.
    // Further down it stands at 1.95 s and 2.05 s, either side of the two seconds the overlay
    // stays.
    w.seconds(0.45, 0.01f);
    EXPECT_EQ(w.interHi->shows, 0);
    w.seconds(0.1, 0.01f);
    EXPECT_EQ(w.interHi->shows, 1);
    w.seconds(1.4, 0.01f);
    EXPECT_TRUE(overlay->activeSelf());
    w.seconds(0.1, 0.01f);
    EXPECT_FALSE(overlay->activeSelf());
}

TEST_F(Placement, ValueOneNeverConsultsNetworkB) {
    w.settings.set(keys::interPlacement_LevelWin, 1);
    w.interHi->AdReady = true;
    PlacementRule(w.settings, keys::interPlacement_LevelWin);
    w.seconds(2.1, 0.01f);
    EXPECT_EQ(w.interHi->shows + w.interHi->loads + w.interLo->loads, 0);
    EXPECT_EQ(log.warnings(), 1);  // no network-A interstitial in this scene
}

TEST_F(Placement, OtherValuesAndAClosedGateShowNothing) {
    w.settings.set(keys::interPlacement_LevelWin, 2);
    PlacementRule(w.settings, keys::interPlacement_LevelWin);
    EXPECT_TRUE(log.has("Ads is Not going to Show !"));
    EXPECT_FALSE(overlay->activeSelf());

    // The value 0 would show an ad, so here removeAds alone holds it back.
    w.settings.set(keys::interPlacement_LevelWin, 0);
    w.settings.set(keys::removeAds, 1);
    PlacementRule(w.settings, keys::interPlacement_LevelWin);
    EXPECT_FALSE(overlay->activeSelf());

    // The helper itself refuses while AdVanish is not "False", even for a caller that skipped the gate.
    w.settings.set(keys::AdVanish, "True");
    controller->ShowIntersitialAds(0);
    EXPECT_FALSE(overlay->activeSelf());
}

TEST_F(Placement, TwoRequestsOverlapAndThePauseHoldsTheRequest) {
    controller->ShowIntersitialAds(0);
    w.seconds(1, 0.01f);
    controller->ShowIntersitialAds(0);
    // The first request began at 0 s and the second at 1 s. At 2.05 s the first one hides the
    // overlay they share, although the second has not had its own two seconds.
    w.seconds(1.05, 0.01f);
    EXPECT_FALSE(overlay->activeSelf());  // the first sequence ended and took it away

    // The wait before the request runs on scaled time, so three seconds at scale 0 do not bring it
    // any nearer.
    w.world.setTimeScale(0);
    const int loads = w.interHi->loads;
    controller->ShowIntersitialAds(0);
    w.seconds(3, 0.01f);
    EXPECT_EQ(w.interHi->loads, loads + 0);
    w.world.setTimeScale(1);
    w.seconds(0.6, 0.01f);
    EXPECT_GT(w.interHi->loads + w.interLo->loads, loads);
}

TEST_F(Placement, OnlyTheFirstControllerServesAndItOutlivesItsScene) {
    EXPECT_EQ(ShowAdsController::instance->get(), controller);
    EXPECT_TRUE(controller->object().persistent());
    // A second controller neither takes over the instance nor is kept across scenes.
    auto& later = w.world.create("Later").add<ShowAdsController>();
    w.frames(1);
    EXPECT_EQ(ShowAdsController::instance->get(), controller);
    EXPECT_FALSE(later.object().persistent());
}

TEST(PlacementMissing, APlacementBeforeAnyControllerIsSkippedWithAWarning) {
    ManagerWorld w;
    LogCapture log;
    PlacementRule(w.settings, keys::interPlacement_LevelWin);
    EXPECT_EQ(log.warnings(), 1);
}
