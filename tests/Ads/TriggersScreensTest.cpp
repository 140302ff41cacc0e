// The per-screen ad triggers, over network A's real banner units and a network that only counts: what each screen
// shows, hides and loads, when, and what it asks for.

#include <gtest/gtest.h>

#include "Ads/EventSystem/EventManager.h"
#include "Ads/Managers/ShowAdsController.h"
#include "Ads/triggers/AdsCalling.h"
#include "Ads/triggers/BigBanner.h"
#include "Ads/triggers/DailyRewardBanner.h"
#include "Ads/triggers/JobOpenIntersititial.h"
#include "Ads/triggers/LoadAdvertisement.h"
#include "Ads/triggers/LoadNextSceneToAds.h"
#include "Ads/triggers/LoadingAD.h"
#include "Ads/triggers/SingleBig.h"
#include "Ads/triggers/SplashBanners.h"
#include "Ads/triggers/TaskLoadIntersititial.h"
#include "Ads/units/AdMobMRec.h"
#include "Ads/units/AdmobBanner.h"
#include "Ads/units/AdmobBigBannerLight.h"
#include "ManagersFakes.h"
#include "UnitsFakes.h"

namespace {

// A world with the top banner already loaded and the two rectangle units still without views. The
// tests read the views' counters to see what a screen did.
struct Triggers : UnitsWorld, ::testing::Test {
    AdmobBanner* banner;
    AdMobMRec* mrec;
    AdmobBigBannerLight* big;

    Triggers() {
        // Without this the big banner unit refuses to show its view.
        settings.set(keys::ShowBothBig, "True");
        banner = &unit<AdmobBanner>({"top"});
        mrec = &unit<AdMobMRec>({"rect"});
        big = &world.create("big").add<AdmobBigBannerLight>();
        frames(1);
        // Creates the top view, so top() is not null when a test reads its counters.
        banner->LoadAd();  // the menu has shown the top banner
    }
    // Searches from the newest view back, because the network keeps replaced views in its list
    // too. After the big banner starts afresh, two views share an id and this returns the second.
    // The result is null if no view with that id was ever created.
    FakeView* view(std::string_view id) const {
        for (auto it = a->views.rbegin(); it != a->views.rend(); ++it)
            if ((*it)->id == id) return it->get();
        return nullptr;
    }
    FakeView* rect() const { return view("rect"); }
    FakeView* side() const { return view(big->_BigbanneradUnitId); }
    FakeView* top() const { return view("top"); }
    template <class T>
    T& screen() {
        // The frame lets the new screen's hooks run before the test looks. The object stays active
        // until the test switches it off, so screens from several calls can run side by side.
        T& t = world.create("screen").add<T>();
        frames(1);
        return t;
    }
};

TEST_F(Triggers, LoadingScreenSwapsBannersThenAsksItsPlace) {
    settings.set(keys::interPlacement_LoadingScreen, 7);
    auto& loading = screen<LoadingAD>();
    EXPECT_EQ(top()->hides, 1);
    ASSERT_TRUE(rect() && side()) << "both rectangles load the first time";
    EXPECT_EQ(rect()->loads, 1);
    // The swap back is due at about six seconds: nothing at 5.9 s, everything done at 6.1 s. The
    // later 1.5 s step reaches 7.6 s, just past the moment the place is asked.
    seconds(5.9);
    EXPECT_EQ(top()->shows, 0);
    seconds(0.2);
    EXPECT_TRUE(loading.offBigBannerCalled);
    EXPECT_EQ(top()->shows, 1);
    EXPECT_EQ(rect()->hides, 1);
    EXPECT_EQ(side()->hides, 1);
    EXPECT_FALSE(log.has("Ads is Not going to Show !"));
    seconds(1.5);
    EXPECT_TRUE(log.has("Ads is Not going to Show !")) << "the LoadingScreen place asked at 7.5 s";

    // Shown again, the screen finds the views and shows them instead of loading new ones.
    const size_t views = a->views.size();
    loading.object().setActive(false);
    EXPECT_EQ(top()->shows, 1) << "the banner came back already";
    // Switching the same object on again starts a new round: the flag is reset, and the existing
    // views get a show each while the number of views stays the same.
    loading.object().setActive(true);
    EXPECT_FALSE(loading.offBigBannerCalled);
    EXPECT_EQ(a->views.size(), views);
    EXPECT_EQ(rect()->shows, 1);
    EXPECT_EQ(side()->shows, 1);
}

TEST_F(Triggers, LoadingScreenLeftEarlyBringsTheBannerBackOnlyForLoadingAD) {
    auto& loading = screen<LoadingAD>();
    auto& calling = screen<AdsCalling>();
    // About half of the loading screen's six-second wait, so its timed swap has not brought the
    // banner back yet.
    seconds(3);
    // Taken as a baseline, so the checks below count only what switching off each screen adds.
    const int shown = top()->shows;
    calling.object().setActive(false);
    EXPECT_EQ(top()->shows, shown);
    loading.object().setActive(false);
    EXPECT_EQ(top()->shows, shown + 1);
    // At least one, since two screens were using the same rectangle.
    EXPECT_GE(rect()->hides, 1);
}

TEST_F(Triggers, LoadingScreensDoNothingWhileAdsAreNotAllowed) {
    // Each pass has just one of the two settings refusing ads, which shows that either is enough
    // alone.
    for (auto [removeAds, adVanish] : {std::pair{1, "False"}, std::pair{0, "True"}}) {
        settings.set(keys::removeAds, removeAds);
        settings.set(keys::AdVanish, adVanish);
        settings.set(keys::interPlacement_LoadingScreen, 7);
        auto& first = screen<LoadingAD>();
        big->LoadBigBannerAd();  // only without AdVanish
        auto& second = screen<LoadingAD>();
        screen<AdsCalling>();
        // Past both the swap at six seconds and the question at 7.5 s, so a step that was only
        // delayed would be caught.
        seconds(8);
        EXPECT_EQ(top()->hides, 0);
        EXPECT_EQ(rect(), nullptr);
        EXPECT_FALSE(log.has("Ads is Not going to Show !"));
        // Removes these two screens before the settings change for the next pass.
        first.object().destroy();
        second.object().destroy();
        frames(1);
    }
    settings.set(keys::removeAds, 0);
    settings.set(keys::AdVanish, "False");
    big->LoadBigBannerAd();
    // Stays valid after the unit drops the view, because the network's list shares ownership. That
    // is why its destroy count can be read below.
    FakeView* kept = side();
    ASSERT_NE(kept, nullptr);
    settings.set(keys::AdVanish, "True");
    screen<LoadingAD>();
    EXPECT_EQ(kept->destroys, 0) << "a loading screen that allows no ads keeps the big banner";
    settings.set(keys::AdVanish, "False");
    screen<LoadingAD>();
    EXPECT_EQ(kept->destroys, 1) << "each new loading screen starts the big banner afresh";
    EXPECT_NE(side(), kept);
}

TEST_F(Triggers, MediumRectanglePanels) {
    // The counts run on through the whole test. The first panel creates the view and loads it;
    // later panels find it and add a show instead, so SingleBig brings shows to 1 and the daily
    // reward brings them to 2.
    auto& bigBanner = screen<BigBanner>();
    EXPECT_EQ(rect()->loads, 1);
    bigBanner.object().setActive(false);
    EXPECT_EQ(rect()->hides, 1);
    auto& single = screen<SingleBig>();
    EXPECT_TRUE(log.has("Banner Adsd1"));
    EXPECT_EQ(rect()->shows, 1);
    single.object().setActive(false);
    EXPECT_EQ(rect()->hides, 2);

    // The daily reward asks only about removed ads.
    settings.set(keys::AdVanish, "True");
    auto& daily = screen<DailyRewardBanner>();
    EXPECT_EQ(rect()->shows, 2);
    daily.object().setActive(false);
    EXPECT_EQ(rect()->hides, 3);
    // With AdVanish set this panel adds no show, so the count stays at the 2 the daily reward
    // left.
    screen<BigBanner>();
    EXPECT_EQ(rect()->shows, 2);
    settings.set(keys::removeAds, 1);
    // With ads removed, even closing the panel leaves the rectangle alone, so hides stay at 3.
    screen<DailyRewardBanner>().object().setActive(false);
    EXPECT_EQ(rect()->hides, 3);
}

TEST_F(Triggers, SplashScreenOnlyWhenTheRemoteSwitchIsOn) {
    auto& off = screen<SplashBanners>();
    // Longer than the 11 s or so after which the screen would load its rectangles, so the switch
    // is what stops it and not the wait.
    seconds(12);
    off.object().setActive(false);
    EXPECT_EQ(rect(), nullptr);
    EXPECT_EQ(a->appOpenLoads.size(), 0u);

    settings.set(keys::ShowAdsOnSplash, "True");
    auto& on = screen<SplashBanners>();
    // Together with the next step this brackets the wait between 10.9 s and 11.1 s.
    seconds(10.9);
    EXPECT_EQ(rect(), nullptr);
    seconds(0.2);
    ASSERT_NE(rect(), nullptr);
    ASSERT_NE(side(), nullptr);
    on.object().setActive(false);
    EXPECT_EQ(rect()->hides, 1);
    EXPECT_EQ(side()->hides, 1);
}

TEST_F(Triggers, JobAndTaskScreensAskTheirPlacesAfterTwoSeconds) {
    world.create("ShowAdsController").add<ShowAdsController>();
    frames(1);
    settings.set(keys::interPlacement_Jobs_Open, 3);
    settings.set(keys::interPlacement_Task_Load, 0);
    screen<JobOpenIntersititial>();
    seconds(1.9);
    EXPECT_FALSE(log.has("Ads is Not going to Show !"));
    seconds(0.2);
    EXPECT_EQ(log.count("Ads is Not going to Show !"), 1);
    settings.set(keys::interPlacement_Task_Load, 5);
    screen<TaskLoadIntersititial>();
    seconds(2.1);
    // The job screen is still active during this second wait, so a total of 2 also shows that it
    // asked only once.
    EXPECT_EQ(log.count("Ads is Not going to Show !"), 2);
}

TEST_F(Triggers, MissingUnitSkipsItsStepWithAWarningAndTheRestGoesOn) {
    mrec->object().destroy();
    // Lets the destruction finish before the screen looks for the unit.
    frames(1);
    screen<LoadingAD>();
    EXPECT_EQ(top()->hides, 1);
    EXPECT_NE(side(), nullptr);
    EXPECT_EQ(log.warnings(), 1);
    EXPECT_EQ(world.hookErrors(), 0u);
}

TEST_F(Triggers, LoadNextSceneToAdsReportsAnEmptyNameWhileEnabled) {
    auto& listener = screen<LoadNextSceneToAds>();
    EventManager::RaiseEvent(AdEvents::AdManagerInitializedEvent);
    // Raised twice to show that the listener stays registered after it has answered once.
    EventManager::RaiseEvent(AdEvents::AdManagerInitializedEvent);
    EXPECT_EQ(log.count("Scene name is empty."), 2);
    listener.object().setActive(false);
    EventManager::RaiseEvent(AdEvents::AdManagerInitializedEvent);
    EXPECT_EQ(log.count("Scene name is empty."), 2);
    listener.object().setActive(true);
    // With a name set the event passes without a report, and no scene load follows either.
    listener.nextSceneName = "Menu";
    EventManager::RaiseEvent(AdEvents::AdManagerInitializedEvent);
    EXPECT_EQ(log.count("Scene name is empty."), 2);
    EXPECT_EQ(world.sceneLoads(), 0u) << "it loads no scene";
}

// The overlay and the direct interstitial, through the manager's real waterfall.
struct Overlay : ManagerWorld, ::testing::Test {
    // In place before the constructor's body runs, so it also hears the networks start. A test
    // that expects one warning in total relies on that start giving none.
    LogCapture log;
    eng::Object* loadingOverlay;
    Overlay() {
        startBothNetworks();
        eng::Object& buttons = world.create("SkipButtons");
        buttons.tag = "SkipButtons";
        world.create("Skip", &buttons);
        loadingOverlay = &world.create("LoadingAdvertisment", &buttons);
        loadingOverlay->setActive(false);
        // Gives the waterfall a unit that can show, so a missing show points to the trigger and
        // not to an absent ad.
        interHi->AdReady = true;
    }
};

TEST_F(Overlay, ShowsTheOverlayAndAsksForAnInterstitialEvenWithAdsRemoved) {
    settings.set(keys::removeAds, 1);
    settings.set(keys::WinIntersitial, 1);
    auto& trigger = world.create("trigger").add<LoadAdvertisement>();
    frames(1);
    EXPECT_EQ(trigger.LoadingAdvertisment.get(), loadingOverlay);
    EXPECT_TRUE(loadingOverlay->activeSelf());
    // The request comes about one second after the trigger wakes, and the overlay is hidden again
    // by about three seconds: 0.9 + 0.2 + 1.9 = 3.0.
    seconds(0.9);
    EXPECT_EQ(interHi->shows, 0);
    seconds(0.2);
    EXPECT_EQ(interHi->shows, 1) << "no gate and no place: the units' own tests decide";
    EXPECT_EQ(settings.get(keys::WinIntersitial), 0);
    seconds(1.9);
    EXPECT_TRUE(log.has("Check"));
    EXPECT_FALSE(loadingOverlay->activeSelf());

    // The second round uses the other seed key. The show resets it to 0 just as it did
    // WinIntersitial.
    settings.set(keys::CloseInter, 1);
    trigger.object().setActive(false);
    trigger.object().setActive(true);
    seconds(1.1);
    EXPECT_EQ(interHi->shows, 2);
    EXPECT_EQ(settings.get(keys::CloseInter), 0);
}

TEST_F(Overlay, WithoutTheTaggedObjectTheInterstitialStillComes) {
    world.findByTag("SkipButtons")->destroy();
    // The tagged object must be gone before the trigger wakes and looks for it.
    frames(1);
    world.create("trigger").add<LoadAdvertisement>();
    seconds(3.1);
    EXPECT_EQ(interHi->shows, 1);
    EXPECT_EQ(log.warnings(), 1);
    EXPECT_EQ(world.hookErrors(), 0u);
}

}  // namespace
