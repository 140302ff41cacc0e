/*
 * Assembles the menu scene on one canvas with two alternative parts, the intro and the menu, and
 * binds the screens' buttons to the controllers added beside them. The menu part starts switched
 * off with everything under it; SceneManagerX holds both parts, and Splash holds them too for the
 * passage from intro to menu. MenuManager is the hub: the helpers store their panels in it, and
 * buildMenu reads two of them back to pair the modals. Later siblings draw over earlier ones, so
 * the order of creation is also the layering.
 */
#include "Content/scenes/Menu.h"

#include "Ads/Managers/BannerButton.h"
#include "Ads/Managers/InterstitialButton.h"
#include "Ads/Managers/RewardedButton.h"
#include "Ads/triggers/AdsCalling.h"
#include "Ads/triggers/BigBanner.h"
#include "Ads/triggers/DailyRewardBanner.h"
#include "Ads/triggers/RewardedAD_Script.h"
#include "Ads/triggers/SingleBig.h"
#include "Ads/triggers/SplashBanners.h"
#include "Ads/triggers/WatchVideo_Data.h"
#include "Content/scenes/Props.h"
#include "Content/screens/Helpers.h"
#include "Content/screens/MenuScreens.h"
#include "Content/screens/RewardScreens.h"
#include "Content/screens/StartScreens.h"
#include "Engine/audio/AudioSource.h"
#include "Engine/graphics/Renderers.h"
#include "Engine/scene/World.h"
#include "Settings/Keys.h"
#include "Shell/UI/CountryHandler.h"
#include "Shell/UI/DailyRewardSystem.h"
#include "Shell/UI/MenuManager.h"
#include "Shell/UI/SceneManagerX.h"
#include "Shell/UI/Splash.h"
#include "Shell/UI/swipe_menu.h"

namespace game {

using eng::Color;
using eng::Object;
using screens::bind;
using screens::Handler;
namespace pal = screens::palette;

namespace {

// The onboarding panel closes itself when it opens with no step due, so that it never leaves a bare backdrop.
struct NoEmptyOnboarding : eng::Component {
    // The panel's two steps; an unset one counts as not due. The country button hides its step and
    // shows the avatar step within one click, so no late update falls between them and closes the
    // panel.
    eng::Ref<eng::Object> country, avatar;
    void lateUpdate() override {
        const bool due = (country && country->activeSelf()) || (avatar && avatar->activeSelf());
        if (!due) object().setActive(false);
    }
};

// One modal at a time: while the onboarding is up, the daily reward waits behind it and comes back after it.
struct OneModalAtATime : eng::Component {
    eng::Ref<eng::Object> first, second;
    // True while this component itself keeps second closed. Without it, a daily reward that the
    // player had already closed would open again when the onboarding ends.
    bool held = false;
    void lateUpdate() override {
        if (!first || !second) return;
        // activeSelf reads each panel's own flag. With both on, second goes off and held is set;
        // nothing more happens until first goes off, and then second comes back once.
        if (first->activeSelf() && second->activeSelf()) {
            second->setActive(false);
            held = true;
        } else if (held && !first->activeSelf()) {
            second->setActive(true);
            held = false;
        }
    }
};

// One amount for each day card, in day order. They go to the screen builder; buildDaily sets no
// amounts on DailyRewardSystem, and its loop counts on exactly seven days.
constexpr std::array<int, 7> kDayCoins{50, 100, 200, 300, 400, 500, 1000};

const std::vector<screens::Option> kCountries{
    {"USA", "flag", Color::hex(0x5B8DEF)},      {"Canada", "flag", Color::hex(0xE5484D)},
    {"Brazil", "flag", Color::hex(0x2BB673)},   {"India", "flag", Color::hex(0xF59E42)},
    {"Pakistan", "flag", Color::hex(0x1E9E5A)}, {"UK", "flag", Color::hex(0x3A6FD8)},
    {"Germany", "flag", Color::hex(0xF5C542)},  {"Turkey", "flag", Color::hex(0xD93A3A)},
};
const std::vector<screens::Option> kAvatars{
    {"Rookie", "face", Color::hex(0xE0AC7E)},    {"Sergeant", "face", Color::hex(0xB07A52)},
    {"Detective", "face", Color::hex(0xF1C7A0)}, {"Chief", "face", Color::hex(0x8A5A3B)},
    {"Ranger", "person", Color::hex(0x9AD1D4)},  {"Pilot", "person", Color::hex(0xC6B9F0)},
};
const std::vector<std::pair<std::string, std::string>> kFleet{
    {"Cruiser", "local_police"},     {"Sheriff", "shield"},
    {"Truck", "local_shipping"},     {"Coupe", "directions_car"},
    {"Electric", "electric_car"},    {"Sedan", "directions_car"},
    {"Quad", "two_wheeler"},         {"Off-roader", "directions_car"},
    {"Sport", "sports_motorsports"},
};

void backdrop(eng::World& w) {
    props::sky(w, props::SkyTime::Day);
    Object& s = w.create("Sun");
    s.add<eng::Light>().kind = eng::LightKind::Directional;
    s.transform().setEulerAngles({45, -35, 0});
    Object& cam = w.create("MainCamera");
    cam.add<eng::Camera>();
    cam.add<eng::AudioListener>();
    auto& orbit = cam.add<props::SlowOrbit>();
    // Down the road at the cruiser, never through the trees at the kerb.
    orbit.focus = {0, 0.9f, 2.2f};
    // SlowOrbit measures yaw from +z towards +x, so 78 puts the camera near x 7.8, z 3.9. The
    // swing moves it between 68 and 88 degrees, which keeps z between about 2.5 and 5.2, short of
    // the tree line at 6.6.
    orbit.yaw = 78;
    orbit.swing = 10;
    orbit.distance = 8;
    orbit.height = 2.3f;
    props::street(w, 140);
    props::cruiser(w, "Cruiser", {0, 0, 2.2f}, 100);
}

Splash& buildIntro(Object& parent, Object& menuData) {
    auto intro = screens::intro(parent, "Privacy_Data");
    Object& root = *intro.root;
    root.add<SingleBig>();
    root.add<SplashBanners>();
    // The intro holds for a moment, then Splash starts and moves on to the menu part.
    Object& holder = root.world().create("Splash", &root);
    auto& splash = holder.add<Splash>();
    splash.Menu_Data = &menuData;
    splash.Privacy_Data = &root;
    // Off until the delay has passed. This is why RevealAfter sits on the intro's root and not on
    // the holder: a component on a switched-off object gets no updates to count time with.
    holder.setActive(false);
    bind(*intro.policy, {HANDLER(splash, Policy)});
    auto& reveal = root.add<screens::RevealAfter>();
    reveal.target = &holder;
    reveal.delay = 2.5;
    auto& fill = root.add<screens::FillOverTime>();
    fill.bar = intro.bar;
    // Equal to the reveal delay above, so that the bar is full just as Splash starts; change the
    // two together.
    fill.seconds = 2.5f;
    return splash;
}

// Claiming swaps the reward panel for the offer to double it; the offer leads to a rewarded video
// or a refusal, and the close button hides the whole screen. The component is returned because the
// tester's panel and the coin label are connected to it later.
DailyRewardSystem& buildDaily(Object& menuData, MenuManager& menu) {
    auto& daily = menuData.add<DailyRewardSystem>();
    auto s = screens::dailyReward(menuData, "DailyReward", kDayCoins);
    s.root->add<DailyRewardBanner>();
    // Both lists are filled in step, so one index means the same day in each: 0 is the 50-coin day
    // and 6 the 1000-coin day.
    for (size_t i = 0; i < 7; ++i) {
        daily.DayCheck.push_back(eng::Ref(s.dayCheck[i]));
        daily.DayButton.push_back(eng::Ref(s.dayButton[i]));
        // A day's card is a second way to the claim, under the claim button's own rules.
        bind(*s.dayButton[i], {screens::tapping("Claim", *s.claim)});
    }
    daily.AD_Panel = s.adPanel;
    daily.claimButton = s.claim;
    daily.timeRemainingText = s.timeRemaining;
    daily.rewardDescriptionText = s.description;
    daily.Reward_Panel = s.rewardPanel;
    daily.DoubleReward_Panel = s.doublePanel;
    // After the claim comes the offer to double it.
    bind(*s.claim, {screens::showing("Show_DoubleReward", *s.doublePanel, true),
                    screens::showing("Hide_Reward", *s.rewardPanel, false)});
    bind(*s.watch, {HANDLER(daily, WatchRewarded)});
    s.watch->object().add<WatchVideo_Data>();
    s.watch->object().add<RewardedAD_Script>();
    bind(*s.noThanks, {HANDLER(daily, NoThanks), screens::showing("Show_AD_Panel", *s.adPanel, true),
                       HANDLER(daily, Late_ShowInterstatial_AD)});
    bind(*s.close, {HANDLER(daily, ShowInterstatial), screens::showing("Close_DailyReward", *s.root, false)});
    s.root->setActive(false);
    menu.DailyReward = s.root;
    return daily;
}

// Two steps share one panel: confirming the country leads to the avatar, and confirming the avatar
// closes the panel. Each confirm handler is listed ahead of the panel changes, so that
// CountryHandler is called while its step is still open.
void buildOnboarding(Object& menuData, MenuManager& menu) {
    auto s = screens::onboarding(menuData, "ACPanel", kCountries, kAvatars);
    auto& handler = s.root->add<CountryHandler>();
    for (auto& c : s.countries) handler.countryPanels.push_back({c.name, c.button, c.highlight});
    for (auto& a : s.avatars) handler.avatarPanel.push_back({a.name, a.button, a.highlight});
    handler.CountrySelect = s.countrySelect;
    handler.AvatarSelect = s.avatarSelect;
    handler.Country = s.country;
    handler.Avatar = s.avatar;
    bind(*s.countrySelect, {HANDLER(handler, ConfirmSelection), screens::showing("Hide_Country", *s.country, false),
                            screens::showing("Show_Avatar", *s.avatar, true)});
    bind(*s.avatarSelect, {HANDLER(handler, ConfirmSelectionAvatar), screens::showing("Hide_Avatar", *s.avatar, false),
                           screens::showing("Close_ACPanel", *s.root, false)});
    auto& guard = s.root->add<NoEmptyOnboarding>();
    guard.country = s.country;
    guard.avatar = s.avatar;
    s.root->setActive(false);
    menu.ACPanel = s.root;
}

// The opener comes from the main menu, because a button inside the closed panel could not be
// pressed to open it.
void buildSettings(Object& menuData, MenuManager& menu, eng::Button& opener) {
    auto s = screens::settingsScreen(menuData, "Settings");
    s.root->add<BigBanner>();
    bind(*s.soundOn, {HANDLER(menu, SoundON)});
    bind(*s.soundOff, {HANDLER(menu, SoundOFF)});
    bind(*s.musicOn, {HANDLER(menu, MusicON)});
    bind(*s.musicOff, {HANDLER(menu, MusicOFF)});
    bind(*s.privacy, {HANDLER(menu, Privacy)});
    bind(*s.rate, {HANDLER(menu, RateUS)});
    bind(*s.more, {HANDLER(menu, MoreGames)});
    bind(*s.exit, {HANDLER(menu, ExitAPP)});
    bind(*s.close, {screens::showing("Close_Settings", *s.root, false)});
    bind(opener, {screens::showing("Open_Settings", *s.root, true)});
    // Adds one view per saved switch, so the settings root carries two OnOffView components, told
    // apart by their keys.
    auto view = [&](eng::IntKey key, eng::Button* on, eng::Button* off) {
        auto& v = s.root->add<screens::OnOffView>();
        v.key = key;
        v.onFace = on->object().get<eng::Image>();
        v.offFace = off->object().get<eng::Image>();
    };
    view(keys::SoundOFF, s.soundOn, s.soundOff);
    view(keys::MusicOFF, s.musicOn, s.musicOff);
    s.root->setActive(false);
}

void buildGarage(Object& menuData) {
    auto g = screens::garage(menuData, "Garage", kFleet);
    // swipe_menu takes the scrollbar as an object, while SwipeList below takes its Scrollbar
    // component. Both refer to the same bar, so a replacement has to reach both.
    g.row->add<swipe_menu>().scrollbar = g.scrollbar;
    auto& list = g.viewport->add<screens::SwipeList>();
    list.scrollbar = g.scrollbar->get<eng::Scrollbar>();
    list.row = g.row->get<eng::Widget>();
}

void buildDebug(Object& menuData, DailyRewardSystem& daily) {
    auto d = screens::debugPanel(menuData, "AdDebugPanel");
    // Unlike the modals, this panel is not switched off at the end of its builder; its showing is
    // left to RemoteSwitched under this remote key.
    d.root->add<screens::RemoteSwitched>().remoteKey = "AdTestPanel";
    d.banner->object().add<BannerButton>().bannerFunctionToExecute = BannerFunctionToExecute::Show;
    d.interstitial->object().add<InterstitialButton>();
    d.rewarded->object().add<RewardedButton>();
    bind(*d.testScreen, {HANDLER(daily, showMax)});
}

}  // namespace

void buildMenu(eng::World& w) {
    backdrop(w);

    Object& ui = screens::canvas(w, "MenuUI");
    // The chooser sits on the canvas, above both parts: the menu part begins switched off, so a
    // component inside it could not run to switch it on.
    auto& chooser = ui.add<SceneManagerX>();
    Object& menuData = screens::area(ui, "Menu_Data");
    auto& menu = menuData.add<MenuManager>();
    // Has to match the name under which addScenes registers the game scene.
    menu.sceneName = "GamePlay";

    auto main = screens::mainMenu(menuData, "MainMenu");
    // Filled in by passCard, so it can be dereferenced only after that call.
    eng::Button* passView = nullptr;
    Object& pass = screens::passCard(menuData, "RoyalPass", passView);
    bind(*passView, {HANDLER(menu, showInterRoyalPass)});
    menu.RoyalPass = &pass;
    buildGarage(menuData);
    // The tester's panel lies under the modals, like the rest of the menu.
    Object& debugSlot = screens::area(menuData, "DebugSlot");
    auto& daily = buildDaily(menuData, menu);
    // The test button needs the daily component, so this runs after buildDaily, yet it fills the
    // slot created before it and so stays beneath the daily reward.
    buildDebug(debugSlot, daily);
    buildSettings(menuData, menu, *main.settings);
    buildOnboarding(menuData, menu);
    auto& modals = menuData.add<OneModalAtATime>();
    // Both panels are read back from MenuManager, so this has to follow buildDaily and
    // buildOnboarding. With either reference empty, the rule returns early at each update.
    modals.first = menu.ACPanel;
    modals.second = menu.DailyReward;

    // The intro part is on unless the menu part is chosen, so that a strange saved value never leaves a blank screen.
    Splash& splash = buildIntro(ui, menuData);
    // MenuManager, DailyRewardSystem and the modal rule are all components of this object, so they
    // wait with it until it is switched on.
    menuData.setActive(false);
    chooser.Menu_Data = &menuData;
    chooser.Privacy_Data = splash.Privacy_Data;

    // The coins stay in sight over every panel of the menu, and over the intro.
    eng::Label& cash = screens::coinPill(screens::area(ui, "CoinLayer"), "Cash");
    // Three components share one label. It lives outside Menu_Data, so that Splash can still use
    // it while the menu part is off.
    menu.Cash = &cash;
    daily.Cash = &cash;
    splash.Cash = &cash;

    // The loading screen into the game covers everything, the coins too.
    Object& loadingCanvas = screens::canvas(w, "LoadingCanvas", 50);
    // The canvas order of 50 stays below the ad curtain's 80 and the offline notice's 90; those
    // two outlive scene loads and can still cover this screen.
    auto loading = screens::loading(loadingCanvas, "Loading", "Heading out on patrol",
                                    "Tip: take a police car from the street and wait for the radio: it brings your "
                                    "next job.",
                                    1.0f);
    loading.root->add<AdsCalling>();
    auto& wait = loading.root->add<screens::FillOverTime>();
    wait.bar = loading.bar;
    // Copied once at build time, so that the bar fills over MenuManager's own delay; a later
    // change to that delay does not reach the bar.
    wait.seconds = menu.delayBeforeLoading;
    loading.root->setActive(false);
    menu.Loading = loading.root;
    bind(*main.play, {HANDLER(menu, Play_Checker), HANDLER(menu, LoadGamePlay), screens::deadening(*main.play)});
    // The powers' showcase, above the play button; it goes on to the game by its own play button.
    eng::Button& powers = screens::plainButton(*main.root, "PowersButton", "Powers", screens::Tone::Gold, "bolt");
    screens::widget(powers.object()).place({1, 0.5f}, {60, -250}, {520, 120});
    // The handler captures the world by reference, so the world has to outlive this button.
    bind(powers, {{"OpenShowcase", [&w] { w.loadScene("Showcase"); }}, screens::deadening(powers)});
}

}  // namespace game
