/*
 * Runs the network A units against a fake whose loads and views answer only when a test says so. A
 * test loads a unit, answers with an ad or with kNoFill, moves game time past the retry delay, and
 * then reads which ids were requested and what happened to the views. The unit walks through its
 * id list one failure at a time and goes back to the first id for the next load. Settings and
 * remote switches live in the shared world, so a test can change them between two calls on the
 * same unit.
 */
#include <gtest/gtest.h>

#include "Ads/Managers/HybridAdManager.h"
#include "Ads/units/AdMobAppOpenHi.h"
#include "Ads/units/AdMobAppOpenLo.h"
#include "Ads/units/AdMobMRec.h"
#include "Ads/units/AdmobBanner.h"
#include "Ads/units/AdmobBigBannerLight.h"
#include "Ads/units/Admob_Rewarded.h"
#include "UnitsFakes.h"

namespace {
class UnitsAdmob : public ::testing::Test, public UnitsWorld {};
// Its message ends up in the units' log lines, so the expected texts depend on it.
const services::AdError kNoFill{3, "no fill"};
}  // namespace

TEST_F(UnitsAdmob, AppOpenStartsAgainFromItsFirstIdAtTheNextLoad) {
    auto& lo = unit<AdMobAppOpenLo>({"a0", "a1"});
    lo.LoadAd();
    a->appOpenDone.back()(nullptr, kNoFill);
    EXPECT_TRUE(log.has("Priority 0 : Admob Splash Lo Admob App OpenLo ad failed to load an ad with error:no fill"));
    seconds(0.2);
    ASSERT_EQ(a->appOpenLoads, (std::vector<std::string>{"a0", "a1"}));
    a->appOpenDone.back()(nullptr, kNoFill);
    // Five times the 0.2 s in which the first retry came, so a third request would have been seen.
    seconds(1);
    EXPECT_EQ(a->appOpenLoads.size(), 2u) << "no retry past the end of the list";
    EXPECT_EQ(lo.Priority, 0);
    EXPECT_FALSE(lo.LoadingCycleRunning);
    lo.LoadAd();
    EXPECT_EQ(a->appOpenLoads.back(), "a0");
}

TEST_F(UnitsAdmob, AppOpenHighReadsItsSwitchAtEveryLoadAndClearsTheFlagOnClose) {
    // Made before the unit shows anything, so the test can watch the flag that a show sets and a
    // close clears.
    auto& manager = HybridAdManager::Instance(world);
    auto& hi = unit<AdMobAppOpenHi>({"h0"});
    hi.LoadAd();
    EXPECT_TRUE(log.has("Splash Admob Hi Can Not Load Due to Remote Config."));
    EXPECT_TRUE(a->appOpenLoads.empty());
    // The same unit accepts the next load without being set up again, so the switch is read at
    // each load and not kept.
    remote->bools["High_AppOpen_MultiAdUnit"] = true;
    hi.LoadAd();
    auto ad = std::make_shared<FakeAppOpen>();
    a->appOpenDone.back()(ad, std::nullopt);
    EXPECT_TRUE(hi.AdReady);
    hi.ShowAd();
    EXPECT_TRUE(ad->shown);
    EXPECT_TRUE(manager.IsAppInBackgroundForShowingAds);
    EXPECT_FALSE(hi.AdReady);
    ad->closed.raise();
    EXPECT_FALSE(manager.IsAppInBackgroundForShowingAds);
    EXPECT_TRUE(log.has("Admob Splash Hi ad full screen content closed."));
    // The refused load never reached the network, so the two requests are the accepted one and the
    // reload after closing.
    EXPECT_EQ(a->appOpenLoads.size(), 2u) << "a closed ad reloads at once";
    EXPECT_TRUE(ad->destroyed);
}

TEST_F(UnitsAdmob, BannerKeepsItsFailedViewOnceEveryIdHasFailed) {
    auto& banner = unit<AdmobBanner>({"b0", "b1"});
    banner.ShowAd();
    EXPECT_TRUE(log.has("Admob Banner is not ready yet."));
    banner.LoadAd();
    a->views.back()->loadFailed.raise(kNoFill);
    // A failed view is destroyed only while another id remains. b0 makes way for b1, but b1 is the
    // last id, so its view stays and can still be shown.
    EXPECT_EQ(a->views[0]->destroys, 1);
    seconds(0.2);
    ASSERT_EQ(a->views.size(), 2u);
    EXPECT_EQ(a->views[1]->id, "b1");
    a->views[1]->loadFailed.raise(kNoFill);
    seconds(1);
    EXPECT_EQ(a->views.size(), 2u);
    EXPECT_TRUE(banner.hasView());
    EXPECT_EQ(banner.Priority, 0);
    banner.ShowAd();
    EXPECT_EQ(a->views[1]->shows, 1);
    banner.DestroyAd();
    EXPECT_TRUE(log.has("Destroying banner ad."));
    banner.LoadAd();
    EXPECT_EQ(a->views.back()->id, "b0");
}

TEST_F(UnitsAdmob, MediumRectangleLinesAndRemovedAds) {
    auto& mrec = unit<AdMobMRec>({"m0"});
    mrec.LoadAd();
    EXPECT_TRUE(log.has("Creating Admob MREC view"));
    a->views.back()->loaded.raise();
    EXPECT_TRUE(log.has(" Admob MREC loaded an ad with response : view of m0"));
    // Set after the view has loaded. Showing is then refused, but hiding still reaches the view,
    // so a visible rectangle can be taken down.
    settings.set(keys::removeAds, 1);
    mrec.ShowAd();
    EXPECT_TRUE(log.has("Admob MREC Show Called But Returned."));
    mrec.HideAd();
    EXPECT_TRUE(log.has("Hiding Admob MREC None ad."));
    EXPECT_EQ(a->views.back()->hides, 1);
}

TEST_F(UnitsAdmob, BigBannerNeverRetriesAFailedView) {
    auto& big = world.create("big").add<AdmobBigBannerLight>();
    frames(1);
    big.LoadBigBannerAd();
    ASSERT_EQ(a->views.size(), 1u);
    a->views[0]->loadFailed.raise(kNoFill);
    seconds(1);
    // The failed view still counts as present, so this load does nothing. Only destroying it lets
    // the next load create a second view.
    big.LoadBigBannerAd();
    EXPECT_EQ(a->views.size(), 1u);
    EXPECT_EQ(a->views[0]->loads, 1);
    big.ShowBigBannerAd();
    EXPECT_EQ(a->views[0]->shows, 0) << "ShowBothBig is not True";
    big.DestroyBigBannerAd();
    big.LoadBigBannerAd();
    EXPECT_EQ(a->views.size(), 2u);
}

TEST_F(UnitsAdmob, ARewardWhoseRequesterIsGoneStillRunsItsActionAndTouchesNothingDead) {
    auto& rewarded = world.create("rewarded").add<Admob_Rewarded>();
    frames(1);
    rewarded.Rewarded_IDS = {"r0", "r1"};
    rewarded.LoadRewardedAd();
    auto ad = std::make_shared<FakeFullScreen>();
    a->rewardedDone.back()(ad, std::nullopt);
    auto& requester = world.create("requester");
    eng::Ref<eng::Object> requesterRef(&requester);
    int coinsBefore = settings.get(keys::Coins);
    // The reference is tested before use because the requester may be gone when the reward
    // arrives. Here it is, so the name is left alone while the coins still rise by 50.
    rewarded.ShowRewardedAd([&, requesterRef] {
        settings.set(keys::Coins, settings.get(keys::Coins) + 50);
        if (requesterRef) requesterRef->name = "touched";
    });
    ASSERT_TRUE(ad->shown);
    requester.destroy();
    rewarded.object().destroy();
    // Completes both destructions, so the reward below arrives with neither the unit nor the
    // requester alive.
    frames(1);
    ad->onReward({"coins", 50});
    EXPECT_EQ(settings.get(keys::Coins), coinsBefore + 50);
    EXPECT_TRUE(log.has("Reward earned: 50"));
    EXPECT_EQ(world.hookErrors(), 0u);
}

TEST_F(UnitsAdmob, ARewardedShowWithNothingReadyDropsTheActionAndLoads) {
    auto& rewarded = world.create("rewarded").add<Admob_Rewarded>();
    frames(1);
    rewarded.Rewarded_IDS = {"r0", "r1"};
    bool ran = false;
    rewarded.ShowRewardedAd([&] { ran = true; });
    EXPECT_TRUE(log.has("Ad not ready. Loading a new one."));
    ASSERT_EQ(a->rewardedLoads.size(), 1u);
    auto ad = std::make_shared<FakeFullScreen>();
    a->rewardedDone.back()(ad, std::nullopt);
    // The load that the refused show started has now finished, and the action still has not run:
    // it was dropped, not queued.
    EXPECT_FALSE(ran);
    settings.set(keys::AdVanish, "");
    rewarded.ShowRewardedAd([&] { ran = true; });
    EXPECT_FALSE(ad->shown) << "an absent AdVanish refuses the show";
}
