/*
 * Drives the manager through its public requests and checks which units it shows or loads, and
 * what becomes of the reward delegate. Tests set AdReady and LoadingCycleRunning by hand, make a
 * request, then read the counters, the log and the settings. The fake units raise no events, so a
 * test reports the outcome of a video itself through the static EventManager.
 */
#include <gtest/gtest.h>

#include "Ads/EventSystem/EventManager.h"
#include "LogCapture.h"
#include "ManagersFakes.h"

namespace {

struct Requests : ::testing::Test {
    ManagerWorld w;
    LogCapture log;
    // The log is a member and so already listening when this runs, which means start-up lines are
    // captured too.
    Requests() { w.manager->InitializedAds(); }
};

// Stands for the object that asked for a reward and may be destroyed before it arrives.
struct Requester : eng::Component {
    int rewards = 0;
};

}  // namespace

TEST_F(Requests, TheInterstitialWaterfallShowsTheFirstReadyUnitAndLoadsThoseItPasses) {
    w.interLo->AdReady = true;
    w.manager->ShowInterstitial();
    // The Hi unit is not ready, so it is told to load on the way past, and the ready Lo unit is
    // shown in the same request.
    EXPECT_EQ(w.interHi->loads, 1);
    EXPECT_TRUE(log.has("Interstitial Hi Load Called from Show.LoadingCycleRunning Status : False"));
    EXPECT_EQ(w.interLo->shows, 1);
    EXPECT_TRUE(log.has("Interstitial Show Called."));

    // Both units are ready now. Hi comes first, so Lo stays at one show.
    w.interHi->AdReady = true;
    w.manager->ShowInterstitial();
    EXPECT_EQ(w.interHi->shows, 1);
    EXPECT_EQ(w.interLo->shows, 1);
    EXPECT_TRUE(log.has("Interstitial Hi Show Called."));
}

TEST_F(Requests, WithNothingReadyOnNetworkBTheInterstitialFallsToNetworkA) {
    w.interHi->LoadingCycleRunning = true;
    w.manager->ShowInterstitial();
    EXPECT_EQ(w.interHi->loads, 0);  // already in a load cycle
    EXPECT_EQ(w.interLo->loads, 1);
    EXPECT_EQ(w.interHi->shows + w.interLo->shows, 0);
    // No network-A unit in this scene: the last step is skipped with a warning.
    EXPECT_EQ(log.warnings(), 1);
}

TEST_F(Requests, ARewardGoesOnceToTheLatestDelegate) {
    w.startBothNetworks();
    w.rewardedHi->AdReady = true;
    EXPECT_TRUE(w.manager->IsRewardedReady());
    std::vector<int> ran;
    int extra = 0;
    // This hook stays in place and runs for each completed event, hence 2. The delegate given to
    // ShowRewarded is replaced by a newer request and cleared once used, so only the second one
    // runs, and only once.
    w.manager->OnRewardedVideoCompleted = [&] { ++extra; };
    w.manager->ShowRewarded([&] { ran.push_back(1); });
    w.manager->ShowRewarded([&] { ran.push_back(2); });
    EXPECT_EQ(w.rewardedHi->shows, 2);
    EXPECT_TRUE(log.has("Rewarded Hi Show Called."));

    EventManager::RaiseEvent(AdEvents::RewardedVideoCompletedEvent);
    EventManager::RaiseEvent(AdEvents::RewardedVideoCompletedEvent);
    EXPECT_EQ(ran, std::vector<int>{2});
    EXPECT_EQ(extra, 2);
}

TEST_F(Requests, AVideoClosedWithoutARewardKeepsTheDelegateForTheNextReward) {
    w.startBothNetworks();
    w.rewardedLo->AdReady = true;
    int ran = 0;
    w.manager->ShowRewarded([&] { ++ran; });
    EXPECT_TRUE(log.has("Rewarded Lo Show Called."));
    // Closed early: no event at all. The next granted reward still runs it.
    EventManager::RaiseEvent(AdEvents::RewardedVideoCompletedEvent);
    EXPECT_EQ(ran, 1);

    w.manager->ShowRewarded([&] { ++ran; });
    // The not-completed event discards the delegate, so the reward raised after it leaves ran at
    // 1.
    EventManager::RaiseEvent(AdEvents::RewardedVideoNotCompletedEvent);
    EventManager::RaiseEvent(AdEvents::RewardedVideoCompletedEvent);
    EXPECT_EQ(ran, 1);
}

TEST_F(Requests, WithNoRewardedReadyTheDelegateIsDroppedAndTheUnitsLoad) {
    w.startBothNetworks();
    // Clears the loads made during start-up, so the 2 below counts only what ShowRewarded caused.
    w.rewardedHi->loads = w.rewardedLo->loads = 0;
    EXPECT_FALSE(w.manager->IsRewardedReady());
    int ran = 0;
    w.manager->ShowRewarded([&] { ++ran; });
    EXPECT_TRUE(log.has("No Rewarded Found and Called."));
    // Kept, this delegate would be paid out by a later reward that belongs to another request.
    EXPECT_FALSE(w.manager->_rewardedAdCompletedCallBackDelegate);
    EXPECT_EQ(w.rewardedHi->loads + w.rewardedLo->loads, 2);
    EventManager::RaiseEvent(AdEvents::RewardedVideoCompletedEvent);
    EXPECT_EQ(ran, 0);
}

TEST_F(Requests, ARewardWhoseRequesterIsGoneStillGrantsWhatIsSavedAndBreaksNothing) {
    w.startBothNetworks();
    w.rewardedHi->AdReady = true;
    auto& requester = w.world.create("Requester").add<Requester>();
    eng::Ref<Requester> ref(&requester);
    // A careless delegate reaches for the requester after granting the coins.
    w.manager->ShowRewarded([&s = w.settings, ref] {
        // The coins are saved before the dead reference is touched, so a failure on the next line
        // cannot take them back.
        s.set(keys::Coins, s.get(keys::Coins) + 50);
        ref->rewards++;
    });
    requester.object().destroy();
    // The destruction takes effect with the frame; the assertion then confirms that the reference
    // really is dead.
    w.frames(1);
    ASSERT_FALSE(ref);

    EXPECT_NO_THROW(EventManager::RaiseEvent(AdEvents::RewardedVideoCompletedEvent));
    EXPECT_EQ(w.settings.get(keys::Coins), 50);
    EXPECT_FALSE(w.manager->_rewardedAdCompletedCallBackDelegate);
    // Together with EXPECT_NO_THROW this shows that the delegate's failure neither escapes the
    // raise nor counts as a hook error.
    EXPECT_EQ(w.world.hookErrors(), 0u);
}

TEST_F(Requests, AReturnToTheForegroundAfterTheLayersOwnAdOnlyClearsTheFlag) {
    w.splashHi->AdReady = true;
    // Marks the coming trip to the background as caused by the layer's own ad. The splash unit is
    // ready, so zero shows can only be due to this flag.
    w.manager->IsAppInBackgroundForShowingAds = true;
    w.manager->OnAppStateChanged(services::AppState::Background);
    w.manager->OnAppStateChanged(services::AppState::Foreground);
    EXPECT_FALSE(w.manager->IsAppInBackgroundForShowingAds);
    EXPECT_EQ(w.splashHi->shows, 0);
    EXPECT_TRUE(log.has("App State changed to : Background"));

    // Any later return asks for an app-open ad; an absent ShownOpen does not block it.
    w.manager->OnAppStateChanged(services::AppState::Foreground);
    EXPECT_TRUE(log.has("Splash Called From Foreground"));
    EXPECT_EQ(w.splashHi->shows, 1);
    EXPECT_TRUE(log.has("Splash Hi Show Called."));

    // A stored "False" blocks the app-open ad, while the missing setting above did not.
    w.settings.set(keys::ShownOpen, "False");
    w.manager->OnAppStateChanged(services::AppState::Foreground);
    EXPECT_EQ(w.splashHi->shows, 1);
}

TEST_F(Requests, AClosedAppOpenAdBeforeTheForegroundLetsItsPartnerShow) {
    w.splashLo->AdReady = true;
    // A unit in its load cycle is passed over, and Lo is shown in the same call.
    w.splashHi->LoadingCycleRunning = true;  // just closed, reloading
    w.manager->OnAppStateChanged(services::AppState::Foreground);
    EXPECT_EQ(w.splashLo->shows, 1);
    EXPECT_TRUE(log.has("Splash Show Called."));
}

TEST_F(Requests, NetworkBsAppOpenDeclinesWhileTheFlagIsSet) {
    w.maxOpenHi->AdReady = true;
    w.manager->IsAppInBackgroundForShowingAds = true;
    w.manager->ShowAppopenMax();
    // The line is logged before the decision and ends with the flag's value, so "Show Called.True"
    // here means that the ad was declined.
    EXPECT_TRUE(log.has("ShowAppopenMax Hi Show Called.True"));
    EXPECT_EQ(w.maxOpenHi->shows, 0);
    w.manager->IsAppInBackgroundForShowingAds = false;
    w.settings.set(keys::ShownOpen, "False");  // not consulted here
    w.manager->ShowAppopenMax();
    EXPECT_EQ(w.maxOpenHi->shows, 1);
}

TEST_F(Requests, TheBannerSwitchDrivesNetworkAsViewsOnly) {
    w.manager->HandleBanner(BannerFunctionToExecute::Show);
    w.manager->HandleBanner(BannerFunctionToExecute::Hide);
    // 7 is neither Show nor Hide and is ignored; both counters stay at 1.
    w.manager->HandleBanner(BannerFunctionToExecute(7));
    w.manager->HandleMRec(BannerFunctionToExecute::Show);
    EXPECT_EQ(w.admobBanner->shows, 1);
    EXPECT_EQ(w.admobBanner->hides, 1);
    EXPECT_EQ(w.admobMRec->shows, 1);
    EXPECT_EQ(w.maxBanner->shows + w.maxMRec->shows, 0);

    w.manager->RemoveAds();
    EXPECT_EQ(w.admobBanner->destroys, 1);
    EXPECT_EQ(w.admobMRec->destroys, 1);
    // The purchase is stored twice, as the number 1 and as the text "True", because the gates read
    // different settings.
    EXPECT_EQ(w.settings.get(keys::removeAds), 1);
    EXPECT_EQ(w.settings.get(keys::AdVanish), "True");
}

TEST(RequestsMissing, AMissingBannerIsSkippedWithAWarning) {
    // Takes the banners of both networks off the manager's list. RemoveAds must then warn once and
    // still destroy the MREC and save the setting.
    ManagerWorld w({{AdType::Banner, AdPriority::None}});
    LogCapture log;
    w.manager->InitializedAds();
    w.manager->RemoveAds();
    EXPECT_EQ(log.warnings(), 1);
    EXPECT_EQ(w.admobMRec->destroys, 1);
    EXPECT_EQ(w.settings.get(keys::removeAds), 1);
}
