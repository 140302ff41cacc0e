/*
 * Checks the controller's power buttons, their unlocking by rewarded video, the banner offer and
 * the interstitial buttons. PowerScene sets the game scene beside an ad manager whose units count
 * shows instead of showing, and a test plays the network's part by calling pay or closeEarly. What
 * was unlocked is read back in two ways, from the settings and from the button forms on screen.
 * The forms are worked out afresh from the live controller, so they stay valid over a reload.
 */
#include <memory>
#include <string>
#include <vector>

#include "Ads/Managers/HybridAdManager.h"
#include "Ads/units/AbstractAd.h"
#include "Ads/units/AdmobBanner.h"
#include "GameManagerFixture.h"

namespace {

// Counts shows and reports nothing back, so a video stays open until the test itself calls the
// manager's callback. LoadAd does nothing either, which is why AdReady is set by hand.
class CountingUnit : public AbstractAd {
public:
    int shows = 0;
    void InitializeAd() override {}
    void LoadAd() override {}
    void ShowAd() override { ++shows; }
    void UpdateScript() override {}
};

class FakeBannerView : public services::BannerView {
public:
    int destroys = 0;
    void load() override {}
    void show() override {}
    void hide() override {}
    void destroy() override { ++destroys; }
    services::ResponseInfo responseInfo() const override { return {}; }
};

// A game scene beside a persistent ad manager whose network-B rewarded video and interstitial are ready.
struct PowerScene : GameScene {
    HybridAdManager* manager = nullptr;
    CountingUnit* rewarded = nullptr;
    CountingUnit* interstitial = nullptr;

    PowerScene() {
        eng::World::BuildScope scope(world);
        eng::Object& o = world.create("HybridAdManager");
        manager = &o.add<HybridAdManager>();
        auto unit = [&](const char* name) {
            CountingUnit& u = world.create(name, &o).add<CountingUnit>();
            u.AdReady = true;
            return &u;
        };
        rewarded = unit("MaxRewardedHi");
        interstitial = unit("MaxInterstitialHi");
        manager->RewardedDictionary[AdPriority::Hi] = rewarded;
        manager->InterstitialDictionary[AdPriority::Hi] = interstitial;
    }

    // Completes the video with empty reward data; which power it unlocks therefore does not come
    // from the arguments.
    void pay() { manager->RewardedVideoCompleted({}); }
    void closeEarly() { manager->RewardedVideoNotCompleted({}); }
};

enum class Form { Place, Locked, Unlocked };

// Reads one power's state from its button lists at index i, for power i + 1. Place is what remains
// when neither the locked nor the unlocked button is on. The remote twins have no place list and
// pass null, so there Place can also mean that no button shows at all.
Form formOf(GameScene& g, const eng::RefList<eng::Object>& locked, const eng::RefList<eng::Object>& unlocked, size_t i,
            const eng::RefList<eng::Object>* place) {
    const bool l = g.on(locked[i]), u = g.on(unlocked[i]);
    EXPECT_FALSE(l && u) << "power " << i + 1 << " shows both forms";
    if (u) return Form::Unlocked;
    if (l) return Form::Locked;
    if (place) {
        EXPECT_TRUE(g.on((*place)[i])) << "power " << i + 1 << " shows no button";
    }
    return Form::Place;
}

std::vector<Form> forms(GameScene& g) {
    GameManager& gm = g.gm();
    std::vector<Form> f;
    for (size_t i = 0; i < 6; ++i) f.push_back(formOf(g, gm.LockedPower_BT, gm.UnlockedPower_BT, i, &gm.placePowerBT));
    return f;
}
std::vector<Form> remoteForms(GameScene& g) {
    GameManager& gm = g.gm();
    std::vector<Form> f;
    for (size_t i = 0; i < 6; ++i)
        f.push_back(formOf(g, gm.LockedPower_BT_Remote, gm.UnlockedPower_BT_Remote, i, nullptr));
    return f;
}

using enum Form;
const std::vector<Form> kFresh(6, Place);
const std::vector<Form> kCageUnlocked{Place, Unlocked, Place, Place, Place, Place};

std::string skipped(const char* place) {
    return std::string("No ShowAdsController has started; the ") + place + " placement is skipped";
}

}  // namespace

TEST(GameManagerPowers, TheSceneStartShowsEachPowerFromItsSavedFlags) {
    struct Case {
        const char* what;
        std::vector<eng::IntKey> saved;
        const char* remote;
        // normal is expected whatever the remote switch says; remote_ departs from kFresh only
        // when the switch is "True". The unlock flag beats the counter flag: both saved give
        // Unlocked, and the counter alone gives Locked.
        std::vector<Form> normal, remote_;
    };
    const Case cases[] = {
        {"nothing saved", {}, "True", kFresh, kFresh},
        {"counted", {keys::FireUnlockCounter}, "False", {Place, Place, Locked, Place, Place, Place}, kFresh},
        {"counted and unlocked",
         {keys::CageUnlockCounter, keys::CageUnlock},
         "",
         {Place, Unlocked, Place, Place, Place, Place},
         kFresh},
        {"the dog has no button", {keys::DogUnlock}, "True", kFresh, kFresh},
        {"remote twins follow",
         {keys::LaserUnlockCounter, keys::ElectricUnlock},
         "True",
         {Locked, Place, Place, Place, Place, Unlocked},
         {Locked, Place, Place, Place, Place, Unlocked}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameScene g;
        g.settings.set(keys::powerByRemote, c.remote);
        for (eng::IntKey k : c.saved) g.settings.set(k, 1);
        GameManager& gm = g.laterVisit();
        EXPECT_EQ(forms(g), c.normal);
        EXPECT_EQ(remoteForms(g), c.remote_);
        // Only one container shows: the remote one exactly while the switch reads "True".
        const bool remote = std::string(c.remote) == "True";
        EXPECT_EQ(g.on(gm.FightButtonsRemote[0]), remote);
        EXPECT_EQ(g.on(gm.FightButtons[0]), !remote);
    }
}

TEST(GameManagerPowers, AVideoUnlocksTheAskedPowerAtOnceOnlyWhenItPays) {
    for (bool pays : {true, false}) {
        SCOPED_TRACE(pays ? "pays" : "closed early");
        PowerScene g;
        GameManager& gm = g.laterVisit();
        gm.OpenVideoPanel(2);
        EXPECT_EQ(g.key(keys::CurrentPower), 2);
        EXPECT_TRUE(g.on(gm.AD_Panel));
        // The video is due at 1 s and the overlay's end at 2 s. The steps stop at 0.95, 1.05, 1.95
        // and 2.05 s, on either side of both.
        g.seconds(0.95);
        EXPECT_EQ(g.rewarded->shows, 0);
        g.seconds(0.1);
        EXPECT_EQ(g.rewarded->shows, 1);
        // The overlay keeps its own clock, whatever the video does.
        g.seconds(0.9);
        EXPECT_TRUE(g.on(gm.AD_Panel));
        g.seconds(0.1);
        EXPECT_FALSE(g.on(gm.AD_Panel));

        // The callback arrives after the overlay has gone, and the buttons are read with no reload
        // or frame in between: the unlock has to show within the call.
        pays ? g.pay() : g.closeEarly();
        EXPECT_EQ(g.key(keys::CageUnlock), pays ? 1 : 0);
        EXPECT_EQ(forms(g), pays ? kCageUnlocked : kFresh);
        EXPECT_EQ(g.key(keys::CurrentPower), 2);
    }
}

// The reward holds the store, not the controller that asked: it still unlocks, and the visit that is live shows it.
TEST(GameManagerPowers, AVideoThatPaysAfterAReloadUnlocksInTheNewVisit) {
    PowerScene g;
    g.laterVisit().OpenVideoPanel(4);
    g.seconds(1.1);
    ASSERT_EQ(g.rewarded->shows, 1);
    // The first controller goes with its scene here, while the video is still open. The payment
    // then has to reach the new buttons, where power 4 is index 3 of the forms.
    g.visit();
    g.pay();
    EXPECT_EQ(g.key(keys::BubbleUnlock), 1);
    EXPECT_EQ(forms(g), (std::vector<Form>{Place, Place, Place, Unlocked, Place, Place}));
}

TEST(GameManagerPowers, ALowEndDeviceAsksNetworkAEvenWithAVideoReady) {
    PowerScene g;
    g.settings.set(keys::ifLowEnd, 1);
    g.laterVisit().OpenVideoPanel(1);
    g.seconds(1.1);
    EXPECT_EQ(g.rewarded->shows, 0);
    EXPECT_TRUE(g.log.has("No Admob_Rewarded to show; no rewarded video shows"));
}

// The remote buttons keep their number across reloads; a claim before any of them asks for power 0.
TEST(GameManagerPowers, AClaimAsksForTheNumberTheRemoteButtonKept) {
    PowerScene g;
    GameManager* gm = &g.laterVisit();
    gm->Claim();
    EXPECT_EQ(g.key(keys::CurrentPower), 0);
    g.seconds(2.1);
    g.pay();
    for (eng::IntKey k : keys::PowerUnlock) EXPECT_EQ(g.key(k), 0) << k.name;

    // The remote button only notes its number: CurrentPower stays 0 and no overlay opens until
    // Claim is pressed.
    gm->OpenVideoPanelRemote(5);
    EXPECT_EQ(g.key(keys::CurrentPower), 0);
    EXPECT_FALSE(g.on(gm->AD_Panel));
    gm = &g.visit();
    gm->Claim();
    EXPECT_EQ(g.key(keys::CurrentPower), 5);
    g.seconds(1.1);
    g.pay();
    EXPECT_EQ(g.key(keys::BaloonUnlock), 1);
    EXPECT_TRUE(g.on(gm->UnlockedPower_BT[4]));
}

TEST(GameManagerPowers, TheSkillVideoButtonAsksForThePowerStoredLast) {
    PowerScene g;
    // Power 7 has a saved flag but no button, so a paid video shows in DogUnlock while the forms
    // stay fresh.
    g.settings.set(keys::CurrentPower, 7);
    GameManager& gm = g.laterVisit();
    gm.WatchVideo_Panel->setActive(true);
    gm.WatchVideo_SkillBT();
    EXPECT_FALSE(g.on(gm.WatchVideo_Panel));
    // No time has passed since the press: this button asks at once, where OpenVideoPanel waits a
    // second.
    EXPECT_EQ(g.rewarded->shows, 1);
    g.pay();
    EXPECT_EQ(g.key(keys::DogUnlock), 1);
    EXPECT_EQ(forms(g), kFresh);
}

TEST(GameManagerPowers, TheCounterButtonSetsItsFlagAndTheLockedFormShowsFromTheNextStart) {
    GameScene g;
    GameManager* gm = &g.laterVisit();
    // Numbers on both sides of 1 to 6 must write no flag. Further down, number 1 maps to entry 0
    // and number 6 to entry 5.
    for (int no : {0, 7, -1}) gm->OnClick_CounterWatch(no);
    for (eng::IntKey k : keys::UnlockCounter) EXPECT_EQ(g.key(k), 0) << k.name;
    for (int no = 1; no <= 6; ++no) {
        gm->OnClick_CounterWatch(no);
        EXPECT_EQ(g.key(keys::UnlockCounter[size_t(no - 1)]), 1);
    }
    EXPECT_EQ(forms(g), kFresh);
    g.visit();
    EXPECT_EQ(forms(g), std::vector<Form>(6, Locked));
}

TEST(GameManagerPowers, TheBannerOfferComes20sIntoAVisitOnlyWhileAllowed) {
    struct Case {
        const char* what;
        const char* adVanish;
        const char* offer;
        bool comes;
    };
    const Case cases[] = {
        {"allowed", "False", "True", true},
        {"ads vanished", "True", "True", false},
        {"no remote value", "", "True", false},
        {"offer switched off", "False", "False", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameScene g;
        g.settings.set(keys::AdVanish, c.adVanish);
        g.settings.set(keys::RB_MaximizeView, c.offer);
        GameManager& gm = g.laterVisit();
        // Stops at 19.9 and then at 20.1 s. The offer needs AdVanish to read "False" and its own
        // switch "True"; an empty AdVanish counts as not allowed.
        g.seconds(19.9);
        EXPECT_FALSE(g.on(gm.RB_MaximizeView));
        g.seconds(0.2);
        EXPECT_EQ(g.on(gm.RB_MaximizeView), c.comes);
    }
}

// The banner goes at once and the offer stays away for the run, whether or not the video pays; the video is asked of
// network B alone, even on a low-end device.
TEST(GameManagerPowers, TakingTheBannerOfferRemovesTheBannerAndTheOfferForTheRun) {
    PowerScene g;
    g.settings.set(keys::AdVanish, "False");
    g.settings.set(keys::RB_MaximizeView, "True");
    g.settings.set(keys::ifLowEnd, 1);
    // With power 3 stored, a reward handled as a power unlock would turn FireUnlock to 1, and the
    // check after pay expects 0.
    g.settings.set(keys::CurrentPower, 3);
    // The test keeps its own share of the view, so destroys can still be read after the banner has
    // let go of it.
    auto view = std::make_shared<FakeBannerView>();
    {
        eng::World::BuildScope scope(g.world);
        AdmobBanner& banner = g.world.create("AdmobBanner").add<AdmobBanner>();
        // Without this the banner would be removed by the first visit's scene load.
        g.world.makePersistent(banner.object());
        banner._bannerView = view;
    }
    GameManager* gm = &g.laterVisit();
    g.seconds(20.1);
    ASSERT_TRUE(g.on(gm->RB_MaximizeView));

    // Without the press the offer comes back with the next visit.
    gm = &g.visit();
    g.seconds(20.1);
    ASSERT_TRUE(g.on(gm->RB_MaximizeView));

    gm->Remove_RB_MaximizeView();
    EXPECT_EQ(view->destroys, 1);
    EXPECT_EQ(g.rewarded->shows, 1);
    g.pay();
    EXPECT_TRUE(g.log.has("Reward Givenss0"));
    EXPECT_EQ(g.key(keys::FireUnlock), 0);

    gm = &g.visit();
    g.seconds(25);
    EXPECT_FALSE(g.on(gm->RB_MaximizeView));
}

TEST(GameManagerPowers, TheInterstitialButtonsFollowTheGateAndTheirPlace) {
    struct Case {
        void (GameManager::*press)();
        const char* place;
    };
    const Case cases[] = {
        {&GameManager::ShowInterstatial_AD, "interPlacement_Others"},
        {&GameManager::ShowInterstatial, "interPlacement_Others"},
        {&GameManager::InterAD, "interPlacement_SkipCutScene"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.place);
        GameScene g;
        g.settings.set(keys::AdVanish, "False");
        GameManager& gm = g.laterVisit();
        (gm.*c.press)();
        // No ShowAdsController exists in this scene, so a press that passes the gate leaves this
        // line, and its text tells which place was asked for.
        EXPECT_EQ(g.log.count(skipped(c.place)), 1);
        // With ads removed the same press must add nothing, so the count stays at 1.
        g.settings.set(keys::removeAds, 1);
        (gm.*c.press)();
        EXPECT_EQ(g.log.count(skipped(c.place)), 1);
    }
}

// No gate: the manager's waterfall at once, even with ads removed; the overlay waits longer for an app-open ad.
TEST(GameManagerPowers, TheUngatedInterstitialShowsAtOnceAndHidesTheOverlayAfterItsWait) {
    for (const char* behind : {"True", "False"}) {
        SCOPED_TRACE(behind);
        PowerScene g;
        g.settings.set(keys::removeAds, 1);
        g.settings.set(keys::AppOpenBehind, behind);
        GameManager& gm = g.laterVisit();
        // Switched on by hand, so finding it off later shows that the call hid it.
        gm.AD_Panel->setActive(true);
        gm.Late_ShowInterstatial_AD();
        EXPECT_EQ(g.interstitial->shows, 1);
        // The overlay is checked at 1.95 and 2.05 s for "True", and at 0.75 and 0.85 s otherwise.
        const double wait = std::string(behind) == "True" ? 2 : 0.8;
        g.seconds(wait - 0.05);
        EXPECT_TRUE(g.on(gm.AD_Panel));
        g.seconds(0.1);
        EXPECT_FALSE(g.on(gm.AD_Panel));
    }
}
