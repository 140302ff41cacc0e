/*
 * Drives the ad units by hand: a test builds a unit from a list of identifiers, calls LoadAd or
 * ShowAd, raises the network's callbacks itself, and reads back the recorded loads, shows and log
 * lines. A unit reacts to a failed or closed ad only after a delay, so tests step the clock with
 * seconds() before looking for the next request. The order of the identifiers matters throughout:
 * a failure moves a unit one place on, and closing an ad sends it back to the first.
 */
#include <gtest/gtest.h>

#include "Ads/EventSystem/AdEvents.h"
#include "Ads/EventSystem/EventManager.h"
#include "Ads/Managers/HybridAdManager.h"
#include "Ads/units/MaxAppOpenHi.h"
#include "Ads/units/MaxBanner.h"
#include "Ads/units/MaxInterstitialHi.h"
#include "Ads/units/MaxInterstitialLo.h"
#include "Ads/units/MaxMRec.h"
#include "Ads/units/MaxRewardedHi.h"
#include "Ads/units/MaxRewardedLo.h"
#include "UnitsFakes.h"

namespace {

class UnitsMax : public ::testing::Test, public UnitsWorld {
protected:
    // Reaches interstitial units only. The message is fixed because the walking test expects it
    // word for word in the log.
    void failLoad(const std::string& id) { b->interstitial.loadFailed.raise(id, {1, "no fill"}); }
};

// Counts the reward events on the bus.
struct RewardListener : eng::Component {
    int heard = 0;
    void onReward(const RewardedVideoCompletedEvent&) { ++heard; }
};

}  // namespace

// Three identifiers give exactly three requests: id0, then id1 and id2, each once the delay after
// a failure has run out. The third failure finds no fourth entry, so the count stays at 3.
TEST_F(UnitsMax, AFailingListIsWalkedInOrderAfterTheDelayThenStopsForTheRun) {
    auto& lo = unit<MaxInterstitialLo>({"id0", "id1", "id2"});
    // The steps of 0.4 and 0.2 seconds below fall on either side of this delay: nothing may happen
    // at 0.4, and the retry must have run by 0.6.
    lo.nextAdLoadDelay = 0.5f;
    lo.LoadAd();
    for (const char* id : {"id0", "id1", "id2"}) {
        ASSERT_EQ(b->loads.back(), id);
        failLoad(id);
        // The flag stays up while a retry is pending, even after the last identifier fails. It
        // drops only when that last retry finds the list used up.
        EXPECT_TRUE(lo.LoadingCycleRunning);
        seconds(0.4);
        EXPECT_EQ(b->loads.back(), id) << "the retry waits for the delay";
        seconds(0.2);
    }
    EXPECT_EQ(b->loads.size(), 3u);
    EXPECT_FALSE(lo.LoadingCycleRunning);
    EXPECT_TRUE(log.has("Failed to load AppLovinMax Interstitial Lo ad: id1, Error: no fill"));
    EXPECT_TRUE(log.has("No more AppLovinMax Interstitial Lo IDs to try."));
    // The place in the list is not reset by asking again: this call sends no request and only logs
    // the end of the list a second time.
    lo.LoadAd();
    EXPECT_EQ(b->loads.size(), 3u);
    EXPECT_EQ(log.count("No more AppLovinMax Interstitial Lo IDs to try."), 2);
}

TEST_F(UnitsMax, EventsOfOtherIdentifiersAreIgnored) {
    auto& lo = unit<MaxInterstitialLo>({"id0"});
    lo.LoadAd();
    // An event reaches the unit whatever identifier it carries, so the unit has to compare it with
    // its own before believing that its ad has loaded.
    b->interstitial.loaded.raise("someone-else", {});
    EXPECT_FALSE(lo.AdReady);
    b->interstitial.loaded.raise("id0", {});
    EXPECT_TRUE(lo.AdReady);
    EXPECT_FALSE(lo.LoadingCycleRunning);
    EXPECT_TRUE(log.has("AppLovinMax Interstitial Lo ad loaded with response : id0"));
}

// Both units are created and refused while their switches are unset. The second pair of calls
// succeeds on the same objects, so the switch can't be read once at creation, and a refusal must
// not leave a unit unable to load later.
TEST_F(UnitsMax, TheHighUnitsReadTheirRemoteSwitchAtEveryLoad) {
    auto& inter = unit<MaxInterstitialHi>({"i0"});
    auto& rewarded = unit<MaxRewardedHi>({"r0"});
    inter.LoadAd();
    rewarded.LoadAd();
    EXPECT_TRUE(b->loads.empty());
    EXPECT_TRUE(log.has("Interstitial AppLovinMax Hi Can Not Load Due to Remote Config."));
    EXPECT_TRUE(log.has("RewardedVideo AppLovinMax Hi Can Not Load Due to Remote Config."));
    remote->bools["High_Interstitial_MultiAdUnit"] = true;
    remote->bools["High_Rewarded_MultiAdUnit"] = true;
    inter.LoadAd();
    rewarded.LoadAd();
    EXPECT_EQ(b->loads, (std::vector<std::string>{"i0", "r0"}));
    EXPECT_TRUE(log.has("Loading the AppLovinMax Interstitial Hi."));
    EXPECT_TRUE(log.has("Trying to load Rewarded ad: r0"));
}

TEST_F(UnitsMax, ARetryThatFindsTheDeviceOfflineStallsTheUnit) {
    auto& lo = unit<MaxInterstitialLo>({"id0", "id1"});
    lo.LoadAd();
    failLoad("id0");
    // The connection goes after the failure but before the retry is due, so the first request has
    // already gone out and it is the retry that meets the offline check.
    app.setReachability(eng::Reachability::NotReachable);
    seconds(0.2);
    EXPECT_TRUE(log.has("AppLovinMax Interstitial Lo Load Called But Internet Not Available"));
    EXPECT_TRUE(lo.LoadingCycleRunning) << "stalled: the manager never asks it to load again";
    EXPECT_EQ(b->loads.size(), 1u);
}

TEST_F(UnitsMax, AClosedInterstitialClearsTheFlagThenAsksForTheForegroundAndReloadsFromTheFirstId) {
    auto& manager = HybridAdManager::Instance(world);
    settings.set(keys::ShowAppopenAfterInter, "True");
    settings.set(keys::ShownOpen, "False");  // the foreground call then shows nothing of its own
    remote->bools["High_Interstitial_MultiAdUnit"] = true;
    auto& hi = unit<MaxInterstitialHi>({"id0", "id1"});
    hi.LoadAd();
    failLoad("id0");
    // Lets the retry run, so that the unit is on id1 when the events for id1 arrive.
    seconds(0.2);
    b->interstitial.loaded.raise("id1", {});
    // Showing needs both halves: the loaded event sets the unit's own AdReady, while this entry is
    // the network's answer at the moment of showing.
    b->ready["id1"] = true;
    hi.ShowAd();
    // Raised for as long as the ad covers the game, and lowered by the hidden event below before
    // the foreground call goes out.
    EXPECT_TRUE(manager.IsAppInBackgroundForShowingAds);
    EXPECT_EQ(b->shows, (std::vector<std::string>{"id1"}));
    b->interstitial.hidden.raise("id1", {});
    EXPECT_FALSE(manager.IsAppInBackgroundForShowingAds);
    EXPECT_TRUE(log.has("Hidden Appopn 1"));
    EXPECT_TRUE(log.has("Hidden Appopn 2"));
    // The flag was clear when the manager heard the foreground call, so it took it for a real return.
    EXPECT_TRUE(log.has("Splash Called From Foreground"));
    seconds(0.2);
    // The reload starts at id0 again, although id1 was the one that filled last time.
    EXPECT_EQ(b->loads.back(), "id0");
}

TEST_F(UnitsMax, ShowRefusalsAndANetworkWithNothingReady) {
    auto& inter = unit<MaxInterstitialLo>({"id0"});
    auto& rewarded = unit<MaxRewardedLo>({"r0"});
    inter.LoadAd();
    rewarded.LoadAd();
    b->interstitial.loaded.raise("id0", {});
    b->rewarded.loaded.raise("r0", {});
    inter.ShowAd();  // the network no longer has it
    EXPECT_TRUE(b->shows.empty());
    // A show that the network turns down leaves the unit's own flag as it was.
    EXPECT_TRUE(inter.AdReady);
    settings.set(keys::removeAds, 1);
    // With both ads ready at the network, the setting is the one thing left that can hold the
    // interstitial back.
    b->ready = {{"id0", true}, {"r0", true}};
    inter.ShowAd();
    EXPECT_TRUE(log.has("AppLovinMax Interstitial Lo Load Called But This Ad Is Disabled/Removed."));
    rewarded.ShowAd();  // removing ads does not stop a rewarded video
    EXPECT_EQ(b->shows, (std::vector<std::string>{"r0"}));
}

TEST_F(UnitsMax, AGrantedRewardIsRaisedOnTheBusOncePerUnitThatHoldsTheId) {
    auto& listener = world.create("listener").add<RewardListener>();
    EventManager::AddListener<RewardedVideoCompletedEvent>(listener, &RewardListener::onReward);
    remote->bools["High_Rewarded_MultiAdUnit"] = true;
    auto& hi = unit<MaxRewardedHi>({"shared"});
    auto& lo = unit<MaxRewardedLo>({"shared", "lo1"});
    hi.LoadAd();
    lo.LoadAd();
    b->rewarded.receivedReward.raise("other", {"coins", 1}, {});
    EXPECT_EQ(listener.heard, 0);
    // One network event, but both units have "shared" in their lists and each raises its own bus
    // event, so the listener hears 2. A listener that pays out per event would pay twice here.
    b->rewarded.receivedReward.raise("shared", {"coins", 1}, {});
    EXPECT_EQ(listener.heard, 2);
    // The two classes keep separate instances: creating the low unit after the high one does not
    // replace it.
    EXPECT_EQ(MaxRewardedHi::Instance->get(), &hi);
    EXPECT_EQ(MaxRewardedLo::Instance->get(), &lo);
    EventManager::RemoveListener<RewardedVideoCompletedEvent>(listener, &RewardListener::onReward);
}

TEST_F(UnitsMax, AUnitDestroyedMidLoadHearsNothingMore) {
    auto& lo = unit<MaxInterstitialLo>({"id0"});
    lo.LoadAd();
    lo.object().destroy();
    // Lets the destruction go through before any event is raised.
    frames(1);
    failLoad("id0");
    // This is the telling event: a unit still listening would go back to id0 and load it again,
    // making two requests. The failure alone would find a list of one already used up.
    b->interstitial.hidden.raise("id0", {});
    seconds(0.5);
    EXPECT_EQ(b->loads.size(), 1u);
    EXPECT_EQ(world.hookErrors(), 0u);
}

TEST_F(UnitsMax, AppOpenHighUnitWalksWithoutARemoteSwitch) {
    auto& open = unit<MaxAppOpenHi>({"o0", "o1"});
    open.LoadAd();
    EXPECT_TRUE(log.has("Trying to load AppLovinMax Other Hi ad:o0"));
    // A failed display moves the unit on just as a failed load does: o0 breaks, and after the
    // delay o1 is requested.
    b->appOpen.displayFailed.raise("o0", {2, "broken"}, {});
    EXPECT_TRUE(log.has("Failed to display AppLovinMax Other Hi ad: o0, Error: broken"));
    seconds(0.2);
    EXPECT_EQ(b->loads.back(), "o1");
    EXPECT_EQ(open.object().name, "AppLovinMax_Other_Hi");
}

// The banner shows itself once loaded at its bottom-centre place; the medium rectangle waits at the top centre. A
// failure walks to the next identifier whoever it was meant for, and reaches only the views of its format.
TEST_F(UnitsMax, NetworkBViewsLoadAtTheirPlacesAndOnlyTheBannerShowsItself) {
    auto& banner = unit<MaxBanner>({"b0", "b1"});
    auto& mrec = unit<MaxMRec>({"m0", "m1"});
    banner.LoadAd();
    mrec.LoadAd();
    EXPECT_EQ(b->viewPositions, (std::vector{services::AdPosition::Bottom, services::AdPosition::Top}));

    // The identifier is not compared on a failure, so this stray one still moves the rectangle
    // from m0 to m1.
    b->mrec.loadFailed.raise("not-mine", {3, "no fill"});
    EXPECT_TRUE(log.has("Failed to load AppLovinMax MREC : not-mine, Error: no fill"));
    seconds(0.2);
    EXPECT_EQ(b->loads.back(), "m1");
    EXPECT_EQ(banner.Priority, 0) << "the banner does not hear the medium rectangle's events";

    b->banner.loaded.raise("b0", {});
    b->mrec.loaded.raise("m1", {});
    EXPECT_EQ(b->viewShows, (std::vector<std::string>{"b0"}));
    EXPECT_TRUE(log.has("Banner ad loaded successfully: b0"));
    EXPECT_TRUE(log.has("MREC ad loaded successfully: m1"));
    EXPECT_TRUE(banner.AdReady && mrec.AdReady);
}

// Each family's handlers reach their own steps: a click or a displayed ad changes nothing, a load makes the unit
// ready, and a close sends it back to its first identifier.
TEST_F(UnitsMax, EveryFullScreenFamilyHearsItsEventsInTheirPlaces) {
    struct Case {
        const char* name;
        services::AdNetworkB::FullScreenEvents& events;
        MaxFullscreenAd& unit;
    };
    // All three units are alive together, so each must answer to its own family's events alone.
    const Case cases[] = {
        {"interstitial", b->interstitial, unit<MaxInterstitialLo>({"i0", "i1"})},
        {"rewarded", b->rewarded, unit<MaxRewardedLo>({"r0", "r1"})},
        {"app-open", b->appOpen, unit<MaxAppOpenHi>({"o0", "o1"})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string first = c.unit.adIds[0], second = c.unit.adIds[1];
        // Starting on the second identifier makes the return visible: from 0, a close that forgot
        // to reset Priority would look the same as one that did.
        c.unit.Priority = 1;
        c.unit.LoadAd();
        c.events.clicked.raise(second, {});
        c.events.displayed.raise(second, {});
        c.events.revenuePaid.raise("not-mine", {});
        EXPECT_FALSE(c.unit.AdReady);
        EXPECT_TRUE(c.unit.LoadingCycleRunning);
        c.events.loaded.raise(second, {});
        EXPECT_TRUE(c.unit.AdReady);
        EXPECT_FALSE(c.unit.LoadingCycleRunning);
        c.events.hidden.raise(second, {});
        EXPECT_FALSE(c.unit.AdReady);
        EXPECT_EQ(c.unit.Priority, 0);
        seconds(0.2);
        // For the interstitial, i1 was loaded and closed, and the delayed reload asks for i0.
        EXPECT_EQ(b->loads.back(), first);
    }
}
