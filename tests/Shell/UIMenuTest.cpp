/*
 * Checks the main menu's panels, banner, scene change and links, and the list that snaps to its
 * entries. Menu builds the manager inside a scope, so its enable hook has already chosen the
 * panels when the constructor returns, while the start hook waits for the first frame; tests use
 * that gap to tell the two apart. The flags come from settings written before the menu is built.
 * SwipeList drives the list with a scrollbar value and, where needed, a held pointer, then reads
 * back positions and scales.
 */
#include <gtest/gtest.h>

#include "Ads/Managers/HybridAdManager.h"
#include "Ads/units/AdmobBanner.h"
#include "Engine/scene/Transform.h"
#include "Engine/ui/Label.h"
#include "Engine/ui/Scrollbar.h"
#include "Engine/ui/UISystem.h"
#include "Services/AdConfig.h"
#include "Settings/Keys.h"
#include "Shell/UI/MenuManager.h"
#include "Shell/UI/swipe_menu.h"
#include "UIFixture.h"

namespace {

// Counts the calls that reach it, so a test can tell a banner being shown from one being loaded.
class CountingBanner : public AbstractAd {
public:
    int loads = 0, shows = 0;
    void InitializeAd() override {}
    void LoadAd() override { ++loads; }
    void ShowAd() override { ++shows; }
    void UpdateScript() override {}
};

// The menu scene's manager with its panels, all active as the scene leaves them until the hooks decide; `before`
// sets the store and the persistent objects up before the menu is built.
struct Menu {
    UIWorld w;
    UILog log;
    MenuManager* menu = nullptr;

    template <class F>
    explicit Menu(F&& before) {
        before(w);
        // Open until the references below are set; the enable hook needs them to switch the
        // panels.
        eng::World::BuildScope scope(w.world);
        eng::Object& o = w.object("MenuManager");
        menu = &o.add<MenuManager>();
        menu->Loading = w.object("Loading", &o, false);
        menu->Cash = w.object("Cash", &o).add<eng::Label>();
        menu->DailyReward = w.object("DailyReward", &o);
        menu->ACPanel = w.object("ACPanel", &o);
        menu->RoyalPass = w.object("RoyalPass", &o);
        menu->sceneName = "GamePlay";
    }
    Menu() : Menu([](UIWorld&) {}) {}

    bool on(const eng::Ref<eng::Object>& o) const { return o->activeSelf(); }
};

// The flags are the texts "True" and "False", not bools, so a flag can also be neither of them.
void remoteFlags(eng::Settings& s, const char* royalPass, const char* acPanel, const char* reward) {
    s.set(keys::RoyalPass, royalPass);
    s.set(keys::ACPanel, acPanel);
    s.set(keys::Reward_Unlock_Everything, reward);
}

}  // namespace

TEST(MainMenu, TheRemoteFlagsDecideWhichPanelsShow) {
    struct Case {
        const char *royalPass, *acPanel, *reward;
        int country, avatar;
        bool royalOn, acOn, rewardOn;
    };
    // ACPanel shows while its flag is "True" and the country step is 0, or is 1 with the avatar
    // step still 0; 1 with 1, or 2, hides it. With RoyalPass "True" the hook does not touch it, so
    // it stays on even though its own flag is "False".
    const Case cases[] = {
        {"False", "False", "False", 0, 0, false, false, false},  // the defaults in code
        {"False", "True", "True", 0, 0, false, true, true},
        {"False", "True", "False", 1, 0, false, true, false},  // the avatar step is still open
        {"False", "True", "False", 1, 1, false, false, false},
        {"False", "True", "False", 2, 0, false, false, false},
        {"True", "False", "False", 0, 0, true, true, false},  // the scene's state of ACPanel is left alone
        {"", "True", "", 0, 0, false, true, false},           // an unset flag is neither "True" nor "False"
    };
    // No frame is stepped in this loop, so the results come from the enable hook alone.
    for (const Case& c : cases) {
        Menu m([&](UIWorld& w) {
            eng::Settings& s = w.settings;
            remoteFlags(s, c.royalPass, c.acPanel, c.reward);
            s.set(keys::CountryPanel, c.country);
            s.set(keys::AvatarPanel, c.avatar);
        });
        const std::string label = std::string(c.royalPass) + "/" + c.acPanel + "/" + c.reward;
        EXPECT_EQ(m.on(m.menu->RoyalPass), c.royalOn) << label;
        EXPECT_EQ(m.on(m.menu->ACPanel), c.acOn) << label << " " << c.country << c.avatar;
        EXPECT_EQ(m.on(m.menu->DailyReward), c.rewardOn) << label;
    }
}

TEST(MainMenu, WithRoyalPassTheCountryPanelComesTwoSecondsAfterItsInterstitialPlace) {
    Menu m([](UIWorld& w) {
        eng::Settings& s = w.settings;
        remoteFlags(s, "True", "True", "False");
        s.set(keys::AdVanish, "False");
        s.set(keys::interPlacement_RoyalPass, 5);
    });
    // With RoyalPass on, the enable hook leaves this panel active as the scene has it, so it must
    // be hidden by hand for its later appearance to mean anything.
    m.menu->ACPanel->setActive(false);
    m.w.frames(1);
    m.menu->showInterRoyalPass();
    EXPECT_TRUE(m.log.has(eng::LogLevel::Info, "Ads is Not going to Show !"));
    // Runs of 1.9 and 0.2 seconds enclose the two-second delay. The panel comes even though the
    // log line above says that no ad is shown.
    m.w.run(1.9);
    EXPECT_FALSE(m.on(m.menu->ACPanel));
    m.w.run(0.2);
    EXPECT_TRUE(m.on(m.menu->ACPanel));
}

TEST(MainMenu, TheStartSendsItsEventShowsTheCoinsAndHidesTheRewardAfterAReturnFromTheGame) {
    Menu m([](UIWorld& w) {
        eng::Settings& s = w.settings;
        remoteFlags(s, "False", "False", "True");
        s.set(keys::Coins, 270);
        s.set(keys::BacktoMenu, 1);
    });
    EXPECT_TRUE(m.on(m.menu->DailyReward));  // the enable hook ran before the start
    m.w.frames(1);
    EXPECT_EQ(m.w.analytics->events, std::vector<std::string>{"Main Menu Start"});
    EXPECT_EQ(m.menu->Cash->text, "270");
    EXPECT_FALSE(m.on(m.menu->DailyReward));
    // The start hook uses the flag up, so one return from the game hides the reward for one start
    // of the menu.
    EXPECT_EQ(m.w.settings.get(keys::BacktoMenu), 0);
    // No banner unit is filed here: that step alone is skipped, with one warning.
    EXPECT_EQ(m.log.count(eng::LogLevel::Warning), 1);
    // The missing banner ends in a warning and not in a failed hook, so the rest of the start
    // still runs.
    EXPECT_EQ(m.w.world.hookErrors(), 0u);
}

TEST(MainMenu, TheStartShowsNetworkAsBannerWhenItHasAViewAndLoadsItOtherwise) {
    for (bool hasView : {false, true}) {
        CountingBanner* unit = nullptr;
        // The manager and its units outlive scene loads: they are there, started, before the menu.
        Menu m([&](UIWorld& w) {
            {
                eng::World::BuildScope scope(w.world);
                eng::Object& managerObject = w.object("HybridAdManager");
                HybridAdManager& manager = managerObject.add<HybridAdManager>();
                // This unit receives the manager's calls and counts them, while the separate
                // AdmobBanner below merely answers whether a view exists. Keeping them apart lets
                // the test vary the view without a real ad.
                unit = &w.object("AdmobBanner", &managerObject).add<CountingBanner>();
                manager.BannersDictionary[MediationNetwork::Admob] = unit;
                AdmobBanner& banner = w.object("banner unit", &managerObject).add<AdmobBanner>();
                banner.adIds = {"a.banner.menu-1"};
                if (hasView) banner.CreateBannerView();
            }
            w.frames(1);
        });
        m.w.frames(1);
        // Exactly one of the two calls is made: with a view the banner is shown and not loaded
        // again, without one it is loaded and not shown.
        EXPECT_EQ(unit->shows, hasView ? 1 : 0);
        EXPECT_EQ(unit->loads, hasView ? 0 : 1);
        EXPECT_TRUE(m.log.has(eng::LogLevel::Info, hasView ? "Show Loads>>>" : "Banners Loads>>>"));
    }
}

TEST(MainMenu, ThePlayButtonShowsTheLoadingScreenAndLoadsTheGameSceneAfterItsDelay) {
    Menu m;
    m.w.frames(1);
    m.menu->LoadGamePlay();
    EXPECT_TRUE(m.on(m.menu->Loading));
    m.w.world.setTimeScale(0);  // the offline watchdog's pause holds the wait
    // Twenty real seconds are more than the whole delay, so if the wait ran in real time the scene
    // would already have changed and the lower bound below would fail.
    m.w.run(20);
    m.w.world.setTimeScale(1);
    // The asynchronous load switches scenes a dozen frames after it begins.
    double waited = 0;
    // Steps of 0.01 seconds keep the measurement fine: a dozen frames of loading add about 0.12,
    // which fits under the upper bound of 9.2. The limit of 15 ends the loop if the scene never
    // changes.
    while (m.w.world.sceneName() != "GamePlay" && waited < 15) {
        m.w.frames(1, 0.01f);
        waited += 0.01;
    }
    EXPECT_GT(waited, 9.0);
    EXPECT_LT(waited, 9.2);
}

// The flag is set before the menu is built and must be cleared by the world's shutdown, so the
// next run finds it at 0.
TEST(MainMenu, TheQuitHookClearsPrivacyDone) {
    Menu m([](UIWorld& w) {
        eng::Settings& s = w.settings;
        s.set(keys::PrivacyDone, 1);
    });
    m.w.frames(1);
    m.w.world.shutdown();
    EXPECT_EQ(m.w.settings.get(keys::PrivacyDone), 0);
}

TEST(MainMenu, TheLinksOpenTheConfiguredPagesAndExitQuits) {
    Menu m;
    // Expected addresses are read from the same configuration that the project uses, so changing a
    // page there does not break this test.
    const auto& config = services::AdConfig::project();
    m.menu->Privacy();
    EXPECT_EQ(m.w.app.lastOpenedUrl(), config.setting("privacyPolicyUrl"));
    m.menu->RateUS();
    EXPECT_EQ(m.w.app.lastOpenedUrl(), config.setting("storePageUrl"));
    m.menu->ExitAPP();
    EXPECT_TRUE(m.w.app.quitRequested());
}

namespace {

// A list of `n` children under the swipe component, with its scrollbar.
struct SwipeList {
    UIWorld w;
    swipe_menu* swipe = nullptr;
    eng::Scrollbar* bar = nullptr;
    eng::Object* list = nullptr;

    explicit SwipeList(int n) {
        eng::World::BuildScope scope(w.world);
        bar = &w.object("Scrollbar").add<eng::Scrollbar>();
        list = &w.object("List");
        swipe = &list->add<swipe_menu>();
        swipe->scrollbar = bar->object();
        // The entries are added within the same scope as the component, so it finds its children
        // in place when its hooks run.
        for (int i = 0; i < n; ++i) w.object("Entry " + std::to_string(i), list);
    }
    eng::Vec3 scale(int i) const { return list->child(size_t(i))->transform().localScale(); }
};

}  // namespace

TEST(SwipeMenu, AReleaseEasesIntoTheNearestSlotAndGrowsItsEntry) {
    SwipeList s(3);
    s.bar->setValue(0.3f);
    // With no finger down the component does not read the bar for this, so the position of the
    // release has to be set by hand along with the bar's value.
    s.swipe->scroll_pos = 0.3f;  // where the finger left it
    s.w.frames(1);
    EXPECT_EQ(s.swipe->pos, (std::vector<float>{0, 0.5f, 1}));
    // Three entries put the slots at 0, 0.5 and 1. From 0.3 the nearest is 0.5, and one frame
    // covers a tenth of the way: 0.3 + 0.1 * 0.2 = 0.32. The other entries shrink from 1 towards
    // 0.8 at the same rate, to 0.98.
    EXPECT_NEAR(s.bar->value(), 0.32f, 1e-5f);
    EXPECT_NEAR(s.scale(1).x, 1.0f, 1e-5f);
    EXPECT_NEAR(s.scale(0).x, 0.98f, 1e-5f);
    EXPECT_NEAR(s.scale(2).y, 0.98f, 1e-5f);
    // Scaling works on x and y, and z ends at 0. Code that needs depth in these entries cannot
    // rely on it.
    EXPECT_EQ(s.scale(0).z, 0);
    // Each frame leaves nine tenths of the distance, so after 200 frames the rest is far below the
    // tolerance of 0.001.
    s.w.frames(200);
    EXPECT_NEAR(s.bar->value(), 0.5f, 1e-3f);
    EXPECT_NEAR(s.scale(0).x, 0.8f, 1e-3f);
}

TEST(SwipeMenu, WhileAFingerIsDownTheListFollowsTheScrollbar) {
    SwipeList s(3);
    // The pointer is never released in this test. Without it, the first frame would already ease
    // the bar from 0.9 towards the slot at 1, to 0.91.
    s.w.world.system<eng::UISystem>().pointerDown(0, {5, 5});
    s.bar->setValue(0.9f);
    s.w.frames(2);
    EXPECT_FLOAT_EQ(s.swipe->scroll_pos, 0.9f);
    EXPECT_FLOAT_EQ(s.bar->value(), 0.9f);  // no easing while held
    EXPECT_LT(s.scale(1).x, 1.0f);          // the last slot grows instead
    EXPECT_FLOAT_EQ(s.scale(2).x, 1.0f);
}

// Slots lie 1 / (n - 1) apart, 0.5 for three entries, which has no meaning for a single one. The
// list must then leave the bar alone, keep its positions empty and raise no hook error.
TEST(SwipeMenu, WithFewerThanTwoEntriesItDoesNothing) {
    for (int n : {0, 1}) {
        SwipeList s(n);
        s.bar->setValue(0.3f);
        s.w.frames(5);
        EXPECT_FLOAT_EQ(s.bar->value(), 0.3f);
        EXPECT_TRUE(s.swipe->pos.empty());
        EXPECT_EQ(s.w.world.hookErrors(), 0u);
    }
}
