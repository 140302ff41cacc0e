// The HUD of free roam: the coins, the civilians counter, the round map and the buttons along the top; the stick and
// the run button on the first player canvas, the punch on the second; the phone and vehicle-bar buttons, and the
// prompt that offers a parked vehicle. The GameManager and VehiclePicker fields that name them are set here.
#include "Content/gameplay/HudParts.h"
#include "Content/gameplay/Rig.h"
#include "Engine/scene/World.h"
#include "Engine/ui/Canvas.h"
#include "Engine/ui/Joystick.h"
#include "Kits/character/ThirdPersonController.h"
#include "Kits/minimap/Minimap.h"
#include "Scripts/missions/CarBarOpener.h"
#include "Scripts/missions/GameManager.h"
#include "Scripts/missions/VehiclePicker.h"

namespace game::gameplay {

using namespace eng;
using screens::Tone;
namespace pal = screens::palette;

namespace {

// The run button holds the run for as long as a finger (or Shift) is on it.
struct RunHold : Component {
    Ref<PointerEvents> pad;
    Ref<ThirdPersonController> body;
    void update() override {
        if (pad && body) body->setRun(pad->isHeld());
    }
};

// A counter with an icon on a dark pill: the coins, the civilians down.
Label& counter(Object& parent, std::string name, std::string label, std::string icon, Color tint, Vec2 inset) {
    Object& pill = screens::panel(parent, std::move(name), pal::ink.withAlpha(0.78f), 36);
    pill.get<Widget>()->place({0, 0}, inset, {250, 72});
    screens::icon(pill, "Icon", std::move(icon), tint).object().get<Widget>()->place({0, 0.5f}, {14, 0}, {48, 48});
    Label& value = screens::text(pill, std::move(label), "0", screens::kBody, pal::white, TextAlign::Left);
    value.bold = true;
    value.object().get<Widget>()->stretch(76, 8, 16, 8);
    return value;
}

// The day/night button shows what its next press brings: the sun while the sky is night's, the moon by day.
struct DayNightIcon : Component {
    Ref<GameManager> gm;
    Ref<Image> icon;
    void update() override {
        if (gm && icon) icon->icon = gm->ClickWeather == 0 ? "wb_sunny" : "brightness_3";
    }
};

// The free-roam hint goes once it has been followed: when he first takes a vehicle.
struct HintUntilDriven : Component {
    Ref<VehiclePicker> picker;
    void update() override {
        if (picker && !picker->PlayerWalking) object().setActive(false);
    }
};

}  // namespace

void buildHud(Rig& rig) {
    World& w = rig.w;
    GameManager& gm = *rig.GM;
    VehiclePicker& vp = *rig.VP;

    Object& ui = screens::canvas(w, "GameUI", 5);
    rig.GameUI = &ui;
    gm.GameUI = &ui;

    // The round map, top left, with the counters under it.
    Object& frame = screens::panel(ui, "MinimapFrame", pal::white.withAlpha(0.9f), 160);
    frame.get<Widget>()->place({0, 0}, {28, 28}, {320, 320});
    Object& mapArea = screens::area(frame, "Minimap");
    mapArea.get<Widget>()->stretch(8, 8, 8, 8);
    auto& map = mapArea.add<Minimap>();
    map.streets = rig.streets;
    map.player = rig.focus;
    gm.Cash = &counter(ui, "CashBar", "Cash", "monetization_on", pal::gold, {28, 368});
    gm.DeadCivils = &counter(ui, "DeadCounter", "DeadCivils", "sentiment_very_dissatisfied", pal::red, {28, 452});
    gm.DeadCounter = gm.DeadCivils->object().parent();
    gm.CashBar = gm.Cash->object().parent();

    // Along the top right: pause, day and night, the big map, and back to the station when stuck.
    Button& pause = roundButton(ui, "PauseBt", "pause", {1, 0}, {28, 28}, 112, {HANDLER(gm, Pause_Func)});
    pause.hotkeys = {"Escape", "P"};
    Button& daynight = roundButton(ui, "Daynight_BT", "brightness_3", {1, 0}, {156, 28}, 112, {HANDLER(gm, DayNight)});
    daynight.hotkeys = {"N"};
    auto& face = daynight.object().add<DayNightIcon>();
    face.gm = &gm;
    face.icon = daynight.object().find("Icon")->get<Image>();
    gm.Daynight_BT = &daynight.object();
    Button& bigMap = roundButton(ui, "BigMapBT", "map", {1, 0}, {284, 28}, 112, {HANDLER(gm, BigMap_Enable)});
    bigMap.hotkeys = {"M"};
    Button& respawn = roundButton(ui, "RespawnBT", "my_location", {1, 0}, {412, 28}, 112, {HANDLER(gm, PlayerReSpawn)});
    gm.RespawnBT = &respawn.object();
    gm.PauseBt = &pause.object();
    Object& inventory = screens::area(ui, "OpenInventory_BT");
    inventory.get<Widget>()->place({1, 0}, {28, 160}, {112, 112});
    gm.OpenInventory_BT = &inventory;

    // The phone and the vehicle bar, down the right side.
    Button& phone = roundButton(ui, "VSpawn", "phone_iphone", {1, 0.5f}, {28, -190}, 124,
                                {HANDLER(vp, OnClickSpawnBTN)}, Tone::Primary);
    phone.hotkeys = {"Tab"};
    vp.VSpawn_Btn = &phone.object();
    // The prompts by a parked vehicle and by the sheriff's car.
    Button& drive =
        screens::button(ui, "PermitPanel", {"Drive", HANDLER(vp, Drive_Vehicle), Tone::Good, "directions_car"});
    drive.object().get<Widget>()->place({0.5f, 1}, {0, 300}, {360, 120});
    drive.hotkeys = {"E"};
    drive.object().setActive(false);
    vp.PermitPanel = &drive.object();
    Button& sheriff = screens::button(ui, "ENV_PermitPanel",
                                      {"Drive the sheriff's car", HANDLER(vp, Drive_ENVVehicle), Tone::Good, "shield"});
    sheriff.object().get<Widget>()->place({0.5f, 1}, {0, 300}, {560, 120});
    sheriff.hotkeys = {"E"};
    sheriff.object().setActive(false);
    vp.ENV_PermitPanel = &sheriff.object();

    // What to do next, shown only in free roam.
    Object& hint = screens::panel(ui, "FreeRoamHint", pal::ink.withAlpha(0.78f), 30);
    hint.get<Widget>()->place({0.5f, 0}, {0, 160}, {700, 64});
    screens::text(hint, "Text", "Take a car from the garage, or order one on the phone", screens::kSmall)
        .object()
        .get<Widget>()
        ->stretch(24, 6, 24, 6);
    hint.add<HintUntilDriven>().picker = &vp;
    hint.setActive(false);  // free roam's start shows it; a mission begun by the load never does
    rig.StartingGameObjects.push_back(&hint);

    // On foot: the stick and the run button on the first canvas, the punch on the second.
    Object& foot = screens::canvas(w, "PlayerCanvas", 0, &ui);
    rig.PlayerCanvas = foot.get<Canvas>();
    vp.PlayerCanvas = rig.PlayerCanvas;
    Object& stickArea = screens::area(foot, "Joystick");
    stickArea.get<Widget>()->place({0, 1}, {40, 150}, {440, 440});
    Object& ring = screens::panel(stickArea, "Ring", pal::white.withAlpha(0.16f), 150);
    ring.get<Widget>()->place({0.5f, 0.5f}, {0, 0}, {300, 300});
    ring.get<Image>()->raycastTarget = false;
    Object& knob = screens::panel(stickArea, "Knob", pal::white.withAlpha(0.7f), 65);
    knob.get<Widget>()->place({0.5f, 0.5f}, {0, 0}, {130, 130});
    knob.get<Image>()->raycastTarget = false;
    auto& stick = stickArea.add<Joystick>();
    stick.knob = knob.get<Widget>();
    rig.controller->joystick = &stick;
    PointerEvents& run = holdPad(foot, "RunButton", "directions_run", {1, 1}, {270, 170}, {160, 160}, {"Shift"});
    auto& hold = foot.add<RunHold>();
    hold.pad = &run;
    hold.body = rig.controller;

    Object& combat = screens::canvas(w, "PlayerCanvas2", 0, &ui);
    rig.PlayerCanvas2 = combat.get<Canvas>();
    gm.PlayerCanvas2 = rig.PlayerCanvas2;
    vp.PlayerCanvas2 = rig.PlayerCanvas2;
    Button& punch = roundButton(combat, "PunchButton", "sports_mma", {1, 1}, {40, 150}, 200, {}, Tone::Danger);
    punch.hotkeys = {"Space", "F"};
    punch.onClick.add("punch", [r = rig.controller] { r->punch(); });

    // The vehicle bar comes last, so that it opens over the on-foot controls and the powers stacked above the punch.
    Object& carBar = screens::panel(ui, "CarBar", pal::ink.withAlpha(0.9f), 36);
    carBar.get<Widget>()->place({1, 0.5f}, {176, 20}, {3 * 170 + 2 * 14 + 40, 3 * 116 + 2 * 14 + 40});
    Object& cards = screens::area(carBar, "Cards");
    cards.get<Widget>()->stretch(20, 20, 20, 20);
    vehicleCards(cards, vp, {170, 116}, 14, 3);
    carBar.setActive(false);
    gm.CarBar = &carBar;
    Button& carButton = roundButton(ui, "Car", "directions_car", {1, 0.5f}, {28, -50}, 124, {}, Tone::Primary);
    auto& opener = carButton.object().add<CarBarOpener>();
    opener.CarBar = &carBar;
    carButton.onClick.add("OnClickCar", [r = Ref<CarBarOpener>(&opener)] { r->OnClickCar(); });
}

}  // namespace game::gameplay
