// The game scene's screens outside the HUD proper: the phone, the exit button, the fades and the loading panel, the
// pause, failed and success screens, the big map, the intro's skip button, and the screens of fines and jail that
// the penalties fill. Each sits on a canvas of its own, above the HUD, so that hiding GameUI leaves it be.
#include "Content/gameplay/HudParts.h"
#include "Content/gameplay/Rig.h"
#include "Content/screens/Helpers.h"
#include "Engine/animation/Timeline.h"
#include "Engine/audio/AudioSource.h"
#include "Engine/scene/World.h"
#include "Engine/ui/Canvas.h"
#include "Kits/character/ThirdPersonController.h"
#include "Kits/minimap/Minimap.h"
#include "Scripts/missions/GameManager.h"
#include "Scripts/missions/VehiclePicker.h"

namespace game::gameplay {

using namespace eng;
using screens::Handler;
using screens::Tone;
namespace pal = screens::palette;

// The caption of whichever of its cut scenes is playing, on a dark strip low on the screen.
struct CaptionLine : Component {
    RefList<Timeline> cuts;
    Ref<Label> label;
    Ref<Object> strip;
    void update() override {
        std::string line;
        for (const auto& cut : cuts)
            if (cut && cut->isPlaying() && cut->isActiveAndEnabled()) line = cut->currentCaption();
        if (label) label->text = line;
        if (strip) strip->get<Image>()->color.a = line.empty() ? 0 : 0.72f;
    }
};

namespace {

// Eases its panel in from clear each time it appears, so that a fade is a fade and not a cut.
struct FadeIn : Component {
    Ref<Image> face;
    float seconds = 0.35f, alpha = 1;
    float shown_ = 0;
    void onEnable() override { shown_ = 0; }
    void update() override {
        shown_ += time().realDelta;
        if (face) face->color.a = alpha * std::min(1.0f, shown_ / seconds);
    }
};

Object& fade(Object& parent, std::string name, std::string words) {
    Object& o = screens::panel(parent, std::move(name), pal::night, 0);
    auto& in = o.add<FadeIn>();
    in.face = o.get<Image>();
    screens::text(o, "Text", std::move(words), screens::kBody, pal::mist).object().get<Widget>()->band(0.5f, 40, 60);
    o.setActive(false);
    return o;
}

// The rest of the respawn after a death, once he is placed: the failed screen goes, the officer stands up again and
// the music returns.
struct Respawner : Component {
    Ref<GameManager> gm;
    Ref<ThirdPersonController> body;
    void Respawn() {
        gm->Failed_Screen->setActive(false);
        gm->MainPlayer->setActive(true);
        if (body) body->revive();
        gm->LossMusic->stop();
        gm->BG_Sound->play();
    }
};

}  // namespace

void buildScreens(Rig& rig) {
    World& w = rig.w;
    GameManager& gm = *rig.GM;
    VehiclePicker& vp = *rig.VP;

    // The phone: the nine vehicles to order, over the HUD.
    Object& phoneCanvas = screens::canvas(w, "PhoneCanvas", 10);
    Object& phone = screens::area(phoneCanvas, "MobileScreen");
    screens::backdrop(phone, "Backdrop", 0.45f);
    Object& body = screens::panel(phone, "Phone", pal::ink, 48);
    body.get<Widget>()->place({0.5f, 0.5f}, {0, 0}, {3 * 260 + 2 * 24 + 80, 3 * 170 + 2 * 24 + 210});
    auto& title = screens::text(body, "Title", "Order a vehicle", screens::kTitle * 0.8f);
    title.bold = true;
    // Clear of the tab in the top left corner and the close button in the other.
    title.object().get<Widget>()->band(0, 28, 80);
    title.object().get<Widget>()->offsetMin.x = 290;
    title.object().get<Widget>()->offsetMax.x = -140;
    Object& grid = screens::area(body, "Vehicles");
    grid.get<Widget>()->stretch(40, 130, 40, 40);
    vehicleCards(grid, vp, {260, 170}, 24, 3);
    Button& close = roundButton(body, "MobileClose", "close", {1, 0}, {24, 24}, 90, {HANDLER(vp, MobileClose)});
    close.hotkeys = {"Escape", "Tab"};
    phone.setActive(false);
    vp.MobileScreen = &phone;

    // The way out of a vehicle, shown with each one taken.
    Object& exitCanvas = screens::canvas(w, "ExitCanvas", 6);
    Button& exit = screens::button(exitCanvas, "ExitVehicle",
                                   {"Get out", HANDLER(vp, ExitVehicle), Tone::Secondary, "exit_to_app"});
    exit.object().get<Widget>()->place({1, 0}, {28, 170}, {330, 110});
    exit.hotkeys = {"E"};
    exit.object().setActive(false);
    vp.ExitDoor = &exit.object();

    // Fades and waits: they cover everything and swallow touches.
    Object& cover = screens::canvas(w, "FadeCanvas", 30);
    vp.FadePanel = &fade(cover, "FadePanel", "");
    Object& loading = fade(cover, "LoadingPanel", "Loading...");
    Image& wait = screens::bar(loading, "Progress", pal::blue);
    wait.object().parent()->get<Widget>()->place({0.5f, 0.5f}, {0, 110}, {700, 44});
    loading.add<screens::FillOverTime>().bar = &wait;
    gm.LoadingPanel = &loading;

    // Pause, failure and success.
    Object& screensCanvas = screens::canvas(w, "EndScreens", 20);
    Object& pause = screens::dialog(screensCanvas, "Pause_Screen", "Paused",
                                    {{"Resume", HANDLER(gm, Resume_Func), Tone::Good, "play_arrow"},
                                     {"Main menu", HANDLER(gm, Menu_Func), Tone::Secondary, "home"}});
    pause.find("Resume")->get<Button>()->hotkeys = {"Escape", "P"};
    pause.setActive(false);
    gm.Pause_Screen = &pause;

    auto& respawner = screensCanvas.add<Respawner>();
    respawner.gm = &gm;
    respawner.body = rig.controller;
    Object& failed =
        screens::dialog(screensCanvas, "Failed_Screen", "You are down",
                        {{"Respawn",
                          std::vector<Handler>{HANDLER(gm, PlayerReSpawn),
                                               Handler{"Respawn", [r = Ref<Respawner>(&respawner)] { r->Respawn(); }}},
                          Tone::Good, "replay"},
                         {"Main menu", HANDLER(gm, Menu_Func), Tone::Secondary, "home"}},
                        "The station sends you back out. Try again, officer.");
    failed.setActive(false);
    gm.Failed_Screen = &failed;
    // The buttons that start a load go dead when pressed, so a second press cannot start another.
    for (Object* dialog : {&pause, &failed})
        if (Button* b = dialog->find("Main menu")->get<Button>()) {
            const Handler dead = screens::deadening(*b);
            b->onClick.add(dead.name, dead.call);
        }

    Object& success = screens::dialog(screensCanvas, "Success_Screen", "Well done, officer!",
                                      {{"Next mission", HANDLER(gm, NextMission_Pressed), Tone::Good, "arrow_forward"},
                                       {"Main menu", HANDLER(gm, Menu_Func), Tone::Secondary, "home"}});
    success.setActive(false);
    gm.Success_Screen = &success;

    // The big map of the whole city.
    Object& mapCanvas = screens::canvas(w, "BigMapCanvas", 12);
    Object& bigMap = screens::area(mapCanvas, "BigMap");
    screens::backdrop(bigMap, "Backdrop", 0.85f);
    Object& sheet = screens::panel(bigMap, "Sheet", pal::white, 24);
    sheet.get<Widget>()->place({0.5f, 0.5f}, {0, -40}, {860, 860});
    Object& drawn = screens::area(sheet, "Map");
    drawn.get<Widget>()->stretch(12, 12, 12, 12);
    auto& city = drawn.add<BigMap>();
    city.streets = rig.streets;
    city.player = rig.focus;
    Button& shut = roundButton(bigMap, "BigMap_Disable", "close", {1, 0}, {40, 40}, 110, {HANDLER(gm, BigMap_Disable)});
    shut.hotkeys = {"Escape", "M"};
    bigMap.setActive(false);
    Object& legend = screens::panel(mapCanvas, "BigMapLocator", pal::ink.withAlpha(0.85f), 30);
    legend.get<Widget>()->place({0.5f, 1}, {0, 30}, {860, 70});
    screens::text(legend, "Text", "You are the blue arrow. Stars mark the day missions.", screens::kSmall)
        .object()
        .get<Widget>()
        ->stretch(20, 6, 20, 6);
    legend.setActive(false);
    gm.BigMap = &bigMap;
    gm.BigMapLocator = &legend;

    // The intro's skip button, outside GameUI, which the intro hides.
    Object& skipCanvas = screens::canvas(w, "SkipCanvas", 25);
    Button& skip =
        screens::button(skipCanvas, "SkipBT", {"Skip", HANDLER(gm, Skip_StartScene), Tone::Secondary, "skip_next"});
    skip.object().get<Widget>()->place({1, 0}, {40, 40}, {260, 110});
    skip.hotkeys = {"Escape", "Space"};
    skip.object().setActive(false);
    gm.SkipBT = &skip.object();

    // The cut scenes' captions, over everything but the fades, and high enough to clear a banner along the bottom.
    Object& captions = screens::canvas(w, "CaptionCanvas", 26);
    Object& strip = screens::panel(captions, "CaptionStrip", pal::night.withAlpha(0), 30);
    strip.get<Widget>()->place({0.5f, 1}, {0, 96}, {1500, 120});
    strip.get<Image>()->raycastTarget = false;
    Label& caption = screens::text(strip, "Caption", "", screens::kBody, pal::white);
    caption.object().get<Widget>()->stretch(30, 10, 30, 10);
    auto& line = captions.add<CaptionLine>();
    line.label = &caption;
    line.strip = &strip;
    rig.captions = &line;
}

void showCaptions(Rig& rig, Timeline& cut) { rig.captions->cuts.push_back(&cut); }

}  // namespace game::gameplay
