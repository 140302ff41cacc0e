/*
 * Builds the showcase's main canvas and a second one for the loading screen, and ties both to the
 * controller. The helpers lay out the parts and store in the controller those it needs to reach
 * later: buttons, locks, the offer and the overlay. After that, control runs on taps: a card calls
 * a controller method, Back writes a setting and loads the menu, and Play switches on the loading
 * screen, whose component loads the game after a delay. The loading screen has to be made before
 * the play button, which is bound to it.
 */
#include "Content/showcase/ShowcaseScreen.h"

#include <array>
#include <chrono>
#include <string>

#include "Content/screens/Helpers.h"
#include "Content/screens/MenuScreens.h"
#include "Content/screens/StartScreens.h"
#include "Content/screens/Theme.h"
#include "Engine/scene/World.h"
#include "Engine/ui/Button.h"
#include "Engine/ui/Image.h"
#include "Scripts/powers/DemoSkills_Controller.h"
#include "Settings/Keys.h"

namespace game::showcase {

using eng::Color;
using eng::Object;
using screens::widget;
namespace pal = screens::palette;

namespace {

// One power card. `click` points to a controller method without naming a controller, so the table
// can be constant and the tap supplies the object. `handler` is the same method's name as text and
// has to be kept in step with it.
struct Card {
    const char* caption;
    const char* glyph;
    Color color;
    void (DemoSkills_Controller::*click)();
    const char* handler;  // the name a tap answers to
    bool locks;           // the handcuffs are free and carry no lock
};

// In the order of the lock list: power 1 to 7, then the free handcuffs.
const std::array<Card, 8> kCards{{
    {"Laser eye", "remove_red_eye", Color::hex(0xFF2D3D), &DemoSkills_Controller::OnClick_Laser, "OnClick_Laser", true},
    {"Cage", "grid_on", Color::hex(0xB7C2D6), &DemoSkills_Controller::OnClick_Cage, "OnClick_Cage", true},
    {"Fire", "local_fire_department", Color::hex(0xFF7A1A), &DemoSkills_Controller::OnClick_Fire, "OnClick_Fire", true},
    {"Bubble", "bubble_chart", Color::hex(0x7FD8F5), &DemoSkills_Controller::OnClick_Bubble, "OnClick_Bubble", true},
    {"Balloon", "celebration", Color::hex(0xF0508C), &DemoSkills_Controller::OnClick_Baloon, "OnClick_Baloon", true},
    {"Shock", "bolt", Color::hex(0x5CE1FF), &DemoSkills_Controller::OnClick_Electric, "OnClick_Electric", true},
    {"Dog", "pets", Color::hex(0xF5C542), &DemoSkills_Controller::OnClick_Dog, "OnClick_Dog", true},
    {"Handcuffs", "link", Color::hex(0xC9CED8), &DemoSkills_Controller::OnClick_HandCuff, "OnClick_HandCuff", false},
}};

constexpr float kCard = 150, kGap = 20;

// Loads a scene a moment after it is switched on: the loading screen into the game.
struct LoadWhenShown : eng::Component {
    std::string scene;
    double delay = 1.5;
    // The delay runs from the moment the object is switched on. Load reads `scene` only when the
    // delay is over, so the name may be set after the component is added.
    void onEnable() override { after(std::chrono::duration<double>(delay), &LoadWhenShown::Load); }
    void Load() { world().loadScene(scene); }
};

void title(Object& ui, DemoSkills_Controller& c) {
    Object& head = screens::panel(ui, "Heading", pal::ink.withAlpha(0.8f));
    widget(head).place({0, 0}, {40, 40}, {760, 170});
    // A backing panel only: it must not catch touches itself.
    head.get<eng::Image>()->raycastTarget = false;
    auto& back = screens::iconButton(head, "Back", "arrow_back", {{"Back_Menu", [&w = c.world()] {
                                                                       // Back as from the game: the daily reward was
                                                                       // offered on the way in.
                                                                       w.settings().set(keys::BacktoMenu, 1);
                                                                       // Comes after the setting is written, so the flag is
                                                                       // already in place when the menu loads.
                                                                       w.loadScene("Menu");
                                                                   }}});
    widget(back.object()).place({0, 0.5f}, {25, 0}, {110, 110});
    auto& name = screens::text(head, "Title", "Super powers", 64, pal::white, eng::TextAlign::Left);
    name.bold = true;
    widget(name.object()).stretch(160, 18, 24, 74);
    auto& line = screens::text(head, "Line", "Tap a power to see it in action", screens::kSmall, pal::gold,
                               eng::TextAlign::Left);
    widget(line.object()).stretch(160, 102, 24, 22);
}

void cards(Object& ui, DemoSkills_Controller& c) {
    Object& bar = screens::panel(ui, "PowerBar", pal::ink.withAlpha(0.85f));
    // Eight cards with a gap on both sides of each: 8 * 150 + 9 * 20 = 1380. The 8 and 9 follow
    // the length of kCards by hand, so a card added to the table needs both raised or it runs off
    // the bar.
    const float width = 8 * kCard + 9 * kGap;
    widget(bar).place({0.5f, 1}, {0, 110}, {width, kCard + 2 * kGap});
    for (size_t i = 0; i < kCards.size(); ++i) {
        const Card& k = kCards[i];
        Object& card = screens::panel(bar, k.caption, pal::slate, 24);
        // Card i starts 20 + i * 170 from the bar's left edge: card 0 at 20, card 7 at 1210. The
        // last one ends at 1360, which leaves the same gap of 20 on the right.
        widget(card).place({0, 0.5f}, {kGap + float(i) * (kCard + kGap), 0}, {kCard, kCard});
        auto& b = card.add<eng::Button>();
        // The button keeps a Ref to the controller and a copy of the method pointer, nothing that
        // lives on this stack frame. The Ref is followed without a check, so the controller has to
        // be alive whenever a card can be tapped.
        b.onClick.add(k.handler, [r = eng::Ref(&c), f = k.click] { ((*r).*f)(); });
        c.SkillButtons.push_back(b);
        screens::icon(card, "Icon", k.glyph, k.color).object().get<eng::Widget>()->place({0.5f, 0}, {0, 14}, {80, 80});
        auto& label = screens::text(card, "Caption", k.caption, screens::kSmall, pal::white);
        widget(label.object()).band(1, -52, 44);
        if (k.locks) {
            // The name takes the list's size before the push, so with an empty list at the start
            // the locks run from SkillLocks[0] to SkillLocks[6]. Because the one card without a
            // lock comes last, a lock and its button share an index; a free card placed earlier
            // would shift the locks behind it.
            Object& lock =
                screens::panel(card, "SkillLocks[" + std::to_string(c.SkillLocks.size()) + "]", pal::gold, 28);
            // The badge overlaps the card's corner and would otherwise take taps meant for the
            // button.
            lock.get<eng::Image>()->raycastTarget = false;
            widget(lock).place({1, 0}, {-10, -10}, {50, 50});
            screens::icon(lock, "Glyph", "lock", pal::ink).object().get<eng::Widget>()->stretch(10, 10, 10, 10);
            c.SkillLocks.push_back(lock);
        }
    }
}

void offers(Object& ui, DemoSkills_Controller& c, Object& loading) {
    auto& play = screens::plainButton(ui, "Play_BT", "Play", screens::Tone::Good, "play_arrow");
    // Both sit low on the right, clear of the target on the stage at every aspect.
    widget(play.object()).place({1, 1}, {40, 340}, {440, 150});
    if (auto* caption = play.object().find("Caption")) caption->get<eng::Label>()->size = 60;
    // Play loads nothing itself: it shows the loading screen, and LoadWhenShown there changes the
    // scene.
    screens::bind(play, {screens::showing("Play", loading, true), screens::deadening(play)});
    c.Play_BT = play.object();

    Object& offer = screens::panel(ui, "WatchVideo_Panel", pal::ink.withAlpha(0.92f));
    // Measured from the same corner, the offer spans 40 to 580 across and 320 to 610 up. That
    // takes in the play button's 40 to 480 and 340 to 490, so the two share one spot.
    widget(offer).place({1, 1}, {40, 320}, {540, 290});
    screens::icon(offer, "Lock", "lock", pal::gold).object().get<eng::Widget>()->place({0, 0}, {28, 22}, {72, 72});
    auto& head = screens::text(offer, "Title", "Locked power", 48, pal::gold, eng::TextAlign::Left);
    head.bold = true;
    widget(head.object()).stretch(116, 24, 28, 206);
    auto& line = screens::text(offer, "Line", "Watch one short video to unlock it for good.", screens::kSmall,
                               pal::white, eng::TextAlign::Left);
    widget(line.object()).stretch(32, 100, 28, 126);
    auto& watch = screens::plainButton(offer, "WatchButton", "Watch video", screens::Tone::Gold, "ondemand_video");
    widget(watch.object()).place({0.5f, 1}, {0, 20}, {470, 100});
    screens::bind(watch, {HANDLER(c, WatchRewarded)});
    offer.setActive(false);
    c.WatchVideo_Panel = offer;

    Object& fetching = screens::area(ui, "Rewarded_P");
    screens::backdrop(fetching, "Dim", 0.7f);
    auto& wait = screens::text(fetching, "Wait", "Getting your video ready…", screens::kTitle, pal::white);
    widget(wait.object()).band(0.5f, -40, 80);
    fetching.setActive(false);
    c.Rewarded_P = fetching;
}

}  // namespace

void buildScreen(eng::World& w, DemoSkills_Controller& c) {
    Object& ui = screens::canvas(w, "ShowcaseUI");
    title(ui, c);
    cards(ui, c);
    Object& top = screens::canvas(w, "LoadingCanvas", 50);
    auto loading =
        screens::loading(top, "ShowcaseLoading", "Heading out on patrol",
                         "Tip: the power buttons sit beside the joystick; a locked one offers its video.", 1.0f);
    loading.root->add<LoadWhenShown>().scene = "GamePlay";
    auto& fill = loading.root->add<screens::FillOverTime>();
    fill.bar = loading.bar;
    // Equal to LoadWhenShown's default delay, so the bar is full just as the scene changes; alter
    // the two together.
    fill.seconds = 1.5f;
    // Off until Play is tapped. Switching it on is what starts the delay.
    loading.root->setActive(false);
    offers(ui, c, *loading.root);
}

}  // namespace game::showcase
