/*
 * Follows the way from launch to menu on simulated time: the launch scene's delay, the consent,
 * the loading bar's four-second wait and its fill, then the parts shown in the menu. Stored keys
 * and remote values are set before the components are built, because the hooks read them early.
 * Time is advanced with run() in seconds or frames() in single steps, and checks are placed just
 * before and just after each deadline. Tests that loop over cases build a new world for each one,
 * so nothing carries over.
 */
#include <gtest/gtest.h>

#include "Engine/ui/Image.h"
#include "Engine/ui/Label.h"
#include "Services/AdConfig.h"
#include "Settings/Keys.h"
#include "Shell/UI/ExtraEntryCheck.h"
#include "Shell/UI/LoadingBar.h"
#include "Shell/UI/PreventSleep.h"
#include "Shell/UI/SceneChange.h"
#include "Shell/UI/SceneManagerX.h"
#include "Shell/UI/Splash.h"
#include "UIFixture.h"

namespace {

// The start-up screen as the scene holds it: the consent screen, and the loading screen, inactive, with its bar.
struct StartUp : ::testing::Test {
    UIWorld w;
    UILog log;
    ExtraEntryCheck* entry = nullptr;
    LoadingBar* bar = nullptr;
    eng::Image* image = nullptr;

    // Call it after the store and the remote values are set. The scope closes when this returns,
    // so the references are all in place before the hooks run.
    void build(bool withImage = true) {
        eng::World::BuildScope scope(w.world);
        eng::Object& screen = w.object("StartUp");
        entry = &screen.add<ExtraEntryCheck>();
        entry->Privacy = w.object("Privacy", &screen);
        // Inactive at first, which keeps the bar from waking until the loading screen is shown.
        eng::Object& loading = w.object("Loading", &screen, false);
        entry->Loading = loading;
        image = &w.object("Bar", &loading).add<eng::Image>();
        bar = &loading.add<LoadingBar>();
        // The image exists either way; without this assignment the bar simply has no reference to
        // it.
        if (withImage) bar->loadingBar = image;
    }
    bool inMenu() const { return w.world.sceneName() == "Menu"; }
};

}  // namespace

TEST_F(StartUp, ConsentThenAFourSecondWaitAndTheRemoteFillTimeLeadToTheMenu) {
    w.remote->ints["Ads_Loading_Time_New"] = 5;
    build();
    w.run(0.1);
    EXPECT_TRUE(entry->Privacy->activeSelf());
    EXPECT_FALSE(entry->Loading->activeSelf());

    entry->Accept();
    EXPECT_EQ(w.settings.get(keys::Policy), 1);
    EXPECT_TRUE(entry->Loading->activeSelf());
    EXPECT_FALSE(entry->Privacy->activeSelf());
    EXPECT_FLOAT_EQ(bar->fillDuration, 5);

    // Time counts from the consent: 3.9 s is still inside the four-second wait, and 4.1 s is past
    // it.
    w.run(3.9);
    EXPECT_FALSE(bar->isFilling);
    w.run(0.2);
    EXPECT_TRUE(bar->isFilling);
    // Brings the time to 6.6 s, about 2.6 s into a fill of 5 s, so the amount is near 0.52 and
    // within the tolerance. The menu is due at 4 + 5 = 9 s, between the checks at 8.9 s and 9.1 s.
    w.run(2.5);
    EXPECT_NEAR(image->fillAmount, 0.5f, 0.03f);
    w.run(2.3);  // 8.9 s from the consent
    EXPECT_FALSE(inMenu());
    w.run(0.2);
    EXPECT_TRUE(inMenu());
}

TEST_F(StartUp, AConsentFromAnEarlierRunGoesStraightToTheLoadingScreen) {
    w.settings.set(keys::Policy, 1);
    build();
    // This tenth of a second already counts towards the wait; with the 4.0 s below it makes 4.1 s.
    w.run(0.1);
    EXPECT_TRUE(entry->Loading->activeSelf());
    EXPECT_FALSE(entry->Privacy->activeSelf());
    // The bar woke with the loading screen at start: 4 s, then an unset fill time loads at once.
    w.run(4.0);
    EXPECT_TRUE(inMenu());
}

TEST_F(StartUp, AFillTimeOfZeroOrLessCompletesOnTheFirstFrameOfTheFill) {
    for (int fill : {0, -3}) {
        UIWorld fresh;
        fresh.remote->ints["Ads_Loading_Time_New"] = fill;
        fresh.settings.set(keys::Policy, 1);
        // The bar outlives the load so that its last fill can be read; the loading bar itself goes with its scene.
        eng::Object& barObject = fresh.object("Bar");
        fresh.world.makePersistent(barObject);
        eng::Image& img = barObject.add<eng::Image>();
        // Starts away from both ends, so that the 1 read at the end must have been written by the
        // bar.
        img.fillAmount = 0.3f;
        // Turns false once the bar is destroyed with its scene, so it can still be tested after
        // the load, when a plain pointer would dangle.
        eng::Ref<LoadingBar> b;
        {
            eng::World::BuildScope scope(fresh.world);
            b = &fresh.object("Loading").add<LoadingBar>();
            b->loadingBar = img;
        }
        // Ends exactly as the wait does: the fill has begun but has not had a frame of its own, so
        // the load falls in the next one.
        fresh.run(4.0);
        // Stops the test here if the bar is already gone, because the next line dereferences it.
        ASSERT_TRUE(b) << fill;
        EXPECT_TRUE(b->isFilling) << fill;
        fresh.frames(1);
        EXPECT_FALSE(b) << fill;
        EXPECT_FLOAT_EQ(img.fillAmount, 1) << fill;
        EXPECT_EQ(fresh.world.sceneName(), "Menu") << fill;
    }
}

TEST_F(StartUp, WithoutTheConsentTheBarLogsAndSwitchesItselfOff) {
    // 2 shows the loading screen at start, but only exactly 1 lets the bar run.
    for (int policy : {0, 2}) {
        UIWorld fresh;
        UILog lines;
        fresh.settings.set(keys::Policy, policy);
        eng::Image& img = fresh.object("Bar").add<eng::Image>();
        LoadingBar* b;
        {
            eng::World::BuildScope scope(fresh.world);
            b = &fresh.object("Loading").add<LoadingBar>();
            b->loadingBar = img;
        }
        // No frame has run since the scope closed, so the bar must refuse in a hook that runs at
        // that point.
        EXPECT_TRUE(lines.has(eng::LogLevel::Info, "Policy not accepted. Loading bar will not start.")) << policy;
        EXPECT_FALSE(b->enabled()) << policy;
        // Well past the four-second wait, so a bar that was still running would have loaded the
        // menu by now.
        fresh.run(10);
        EXPECT_NE(fresh.world.sceneName(), "Menu") << policy;
    }
}

TEST_F(StartUp, WithoutItsImageTheBarSwitchesItselfOffWithAnError) {
    w.settings.set(keys::Policy, 1);
    build(false);
    w.run(10);
    EXPECT_TRUE(log.has(eng::LogLevel::Error, "Loading bar Image component is not assigned."));
    EXPECT_FALSE(bar->enabled());
    EXPECT_FALSE(inMenu());
}

TEST_F(StartUp, AHeldGameClockHoldsTheWaitAndTheFill) {
    w.settings.set(keys::Policy, 1);
    w.remote->ints["Ads_Loading_Time_New"] = 2;
    build();
    // Ten seconds now pass without moving the game clock. The wait afterwards still needs its full
    // 4 s, which shows that none of the held time was counted.
    w.world.setTimeScale(0);
    w.run(10);
    EXPECT_FALSE(bar->isFilling);
    w.world.setTimeScale(1);
    w.run(4.1);
    EXPECT_TRUE(bar->isFilling);
    // Held again about 0.1 s into the 2 s fill. The final 2.1 s brings it to about 2.2 s, enough
    // to finish.
    w.world.setTimeScale(0);
    w.run(10);
    EXPECT_FALSE(inMenu());
    w.world.setTimeScale(1);
    w.run(2.1);
    EXPECT_TRUE(inMenu());
}

TEST_F(StartUp, StoppedTheBarKeepsItsFillAndNothingLoads) {
    w.settings.set(keys::Policy, 1);
    w.remote->ints["Ads_Loading_Time_New"] = 4;
    build();
    // Four seconds of waiting and two of the four-second fill, so the bar is stopped about
    // halfway.
    w.run(6.0);
    bar->StopLoading();
    const float fill = image->fillAmount;
    w.run(10);
    EXPECT_FLOAT_EQ(image->fillAmount, fill);
    EXPECT_FALSE(inMenu());
}

TEST_F(StartUp, ThePolicyButtonOpensTheConfiguredPrivacyPage) {
    build();
    entry->Policy();
    const std::string url = services::AdConfig::project().setting("privacyPolicyUrl");
    // An empty setting would equal an empty last address, and the check below would then pass
    // without any page being opened.
    ASSERT_FALSE(url.empty());
    EXPECT_EQ(w.app.lastOpenedUrl(), url);
}

TEST(LaunchScene, TheLaunchSceneMovesToBuildIndexOneAfterOneAndAHalfSeconds) {
    UIWorld w;
    // Loaded before the component is added, so that the delay starts in the launch scene, at build
    // index 0.
    w.world.loadSceneNow("Launch");
    w.object("SceneChange").add<SceneChange>();
    // The checks at 1.4 s and 1.6 s enclose the delay of 1.5 s.
    w.run(1.4);
    EXPECT_EQ(w.world.sceneIndex(), 0);
    w.run(0.2);
    EXPECT_EQ(w.world.sceneIndex(), 1);
}

TEST(LaunchScene, TheScreenNeverSleeps) {
    UIWorld w;
    w.object("PreventSleep").add<PreventSleep>();
    w.frames(1);
    EXPECT_EQ(w.app.sleepTimeout(), -1);
}

namespace {

struct MenuParts {
    UIWorld w;
    eng::Object* menu = nullptr;
    eng::Object* intro = nullptr;
    eng::Label* cash = nullptr;

    // Works for any component with Menu_Data and Privacy_Data members. Both parts start inactive,
    // so an active one was switched on by the component. Use it once per instance, as a second
    // call would replace the stored pointers.
    template <class T>
    T& add() {
        eng::World::BuildScope scope(w.world);
        menu = &w.object("Menu_Data", nullptr, false);
        intro = &w.object("Privacy_Data", nullptr, false);
        cash = &w.object("Cash").add<eng::Label>();
        T& c = w.object(typeid(T).name()).add<T>();
        c.Menu_Data = menu;
        c.Privacy_Data = intro;
        return c;
    }
};

}  // namespace

TEST(MenuIntro, SceneManagerXShowsThePartThatPrivacyDoneNames) {
    struct Case {
        int privacyDone;
        bool menuOn, introOn;
    };
    // Any other value leaves both as the scene has them (here both off).
    for (Case c : {Case{0, false, true}, Case{1, true, false}, Case{2, false, false}}) {
        MenuParts m;
        m.w.settings.set(keys::PrivacyDone, c.privacyDone);
        m.add<SceneManagerX>();
        m.w.frames(1);
        EXPECT_EQ(m.menu->activeSelf(), c.menuOn) << c.privacyDone;
        EXPECT_EQ(m.intro->activeSelf(), c.introOn) << c.privacyDone;
    }
}

TEST(MenuIntro, SplashGrantsFiftyCoinsOnTheFirstRunOnlyAndSwitchesToTheMenuPart) {
    struct Case {
        bool stored;
        int coins, expected;
    };
    // The grant depends on whether the key exists, not on its value: with no key the player gets
    // 50, a stored 0 stays 0, and 320 stays 320.
    for (Case c : {Case{false, 0, 50}, Case{true, 0, 0}, Case{true, 320, 320}}) {
        MenuParts m;
        if (c.stored) m.w.settings.set(keys::Coins, c.coins);
        Splash& splash = m.add<Splash>();
        // Assigned after the build scope has closed but before the first frame, so the label must
        // not be needed until the start hook.
        splash.Cash = m.cash;
        m.w.frames(1);
        EXPECT_EQ(m.w.settings.get(keys::Coins), c.expected);
        EXPECT_EQ(m.cash->text, std::to_string(c.expected));
        EXPECT_TRUE(m.menu->activeSelf());
        EXPECT_FALSE(m.intro->activeSelf());
        EXPECT_EQ(m.w.settings.get(keys::PrivacyDone), 1);
        // Instance is static and outlasts each case's world, so every new Splash has to replace
        // the one before it.
        EXPECT_EQ(Splash::Instance->get(), &splash);
    }
}
