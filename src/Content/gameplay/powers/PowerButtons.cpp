// The power buttons, stacked above the punch on the combat canvas: one slot for each of the six powers that a video
// unlocks, in a locked form that offers the video and an unlocked form that casts, and the cuffs, always there. The
// remote set repeats them for the remote switch, its locked forms asking first on the video panel. The digit keys
// 1..7 press them on a desktop. Here too are the video panel, the overlay while a video is fetched, and the
// banner-removal offer.
#include <array>
#include <functional>
#include <string>

#include "Content/gameplay/HudParts.h"
#include "Content/gameplay/Rig.h"
#include "Content/gameplay/powers/PowerKit.h"
#include "Content/screens/Helpers.h"
#include "Content/screens/MenuScreens.h"
#include "Engine/scene/World.h"
#include "Engine/ui/Canvas.h"
#include "Scripts/missions/GameManager.h"
#include "Scripts/powers/Baloon_Controller.h"
#include "Scripts/powers/Bubble_Controller.h"
#include "Scripts/powers/Cage_Controller.h"
#include "Scripts/powers/Electrify_Controller.h"
#include "Scripts/powers/FireController.h"
#include "Scripts/powers/HandCuffs_Controller.h"
#include "Scripts/powers/LaserController.h"

namespace game::gameplay {

using namespace eng;
using screens::Tone;
namespace pal = screens::palette;

namespace {

constexpr float kButton = 104;
constexpr float kStep = 116;
// Above the punch and the run button, four in the lower row and three in the upper, whose first place the vehicle
// bar's button holds.
constexpr float kFirstRow = 370;

struct PowerFace {
    const char* name;
    const char* icon;
};

// Entry power number - 1, as the button lists are; the cuffs last.
constexpr std::array<PowerFace, 7> kFaces{{
    {"Laser", "visibility"},
    {"Cage", "grid_on"},
    {"Fire", "local_fire_department"},
    {"Bubble", "bubble_chart"},
    {"Baloon", "celebration"},
    {"Electric", "flash_on"},
    {"HandCuffs", "link"},
}};

Vec2 slotInset(size_t i) {
    const size_t column = i < 4 ? i : i - 3;
    return {40 + kStep * float(column), kFirstRow + (i < 4 ? 0 : kStep)};
}

// Each power's cast, by the same order.
std::array<std::function<void()>, 7> casts(Object& player) {
    Ref<LaserController> laser = player.get<LaserController>();
    Ref<Cage_Controller> cage = player.get<Cage_Controller>();
    Ref<FireController> fire = player.get<FireController>();
    Ref<Bubble_Controller> bubble = player.get<Bubble_Controller>();
    Ref<Baloon_Controller> balloon = player.get<Baloon_Controller>();
    Ref<Electrify_Controller> shock = player.get<Electrify_Controller>();
    Ref<HandCuffs_Controller> cuffs = player.get<HandCuffs_Controller>();
    return {[laser] { laser->PlayerLaser(); },      [cage] { cage->CageEntity(); },
            [fire] { fire->PlayerFire(); },         [bubble] { bubble->BubbleEntity(); },
            [balloon] { balloon->BaloonEntity(); }, [shock] { shock->ElectrifyEntity(); },
            [cuffs] { cuffs->ArrestEntity(); }};
}

// One set of the buttons in `set`; the locked forms press `locked` with the power number.
void buttonSet(Object& set, GameManager& gm, const std::array<std::function<void()>, 7>& cast, bool remote,
               const std::function<void(int)>& locked, Ref<Object> videoPanel) {
    const std::string suffix = remote ? "_Remote" : "";
    for (size_t i = 0; i < kFaces.size(); ++i) {
        const std::string name = kFaces[i].name;
        const std::string key = std::to_string(i + 1);
        Button& on = roundButton(set, name + "_BT" + suffix, kFaces[i].icon, {1, 1}, slotInset(i), kButton,
                                 {{"Cast" + name, cast[i]}}, Tone::Primary);
        on.hotkeys = {key};
        if (i + 1 == kFaces.size()) break;  // the cuffs need no unlock

        const int power = int(i) + 1;
        Object& place = screens::panel(set, name + "_Place" + suffix, pal::ink.withAlpha(0.5f), kButton / 2);
        place.get<Widget>()->place({1, 1}, slotInset(i), {kButton, kButton});
        place.get<Image>()->raycastTarget = false;
        std::vector<screens::Handler> ask{{"OpenVideoPanel(" + key + ")", [locked, power] { locked(power); }}};
        if (remote) ask.push_back(screens::showing("WatchVideo_Panel", *videoPanel, true));
        Button& off = roundButton(set, name + "_Locked" + suffix, "lock", {1, 1}, slotInset(i), kButton, std::move(ask),
                                  Tone::Secondary);
        off.hotkeys = {key};
        on.object().setActive(false);
        if (remote) {
            gm.UnlockedPower_BT_Remote.push_back(&on.object());
            gm.LockedPower_BT_Remote.push_back(&off.object());
        } else {
            gm.UnlockedPower_BT.push_back(&on.object());
            gm.LockedPower_BT.push_back(&off.object());
            gm.placePowerBT.push_back(&place);
        }
    }
}

Object& videoPanel(Object& ui, GameManager& gm) {
    Object& offer = screens::panel(ui, "WatchVideo_Panel", pal::ink.withAlpha(0.94f));
    offer.get<Widget>()->place({1, 1}, {300, 380}, {540, 290});
    screens::icon(offer, "Lock", "lock", pal::gold).object().get<Widget>()->place({0, 0}, {28, 22}, {72, 72});
    Label& head = screens::text(offer, "Title", "Locked power", 48, pal::gold, TextAlign::Left);
    head.bold = true;
    head.object().get<Widget>()->stretch(116, 24, 28, 206);
    Label& line = screens::text(offer, "Line", "Watch one short video to unlock it for good.", screens::kSmall,
                                pal::white, TextAlign::Left);
    line.object().get<Widget>()->stretch(32, 100, 28, 126);
    Button& watch = screens::plainButton(offer, "WatchButton", "Watch video", Tone::Gold, "ondemand_video");
    watch.object().get<Widget>()->place({0.5f, 1}, {-60, 20}, {360, 100});
    screens::bind(watch, {HANDLER(gm, Claim), screens::showing("WatchVideo_Panel", offer, false)});
    Button& close = roundButton(offer, "Close", "close", {1, 1}, {20, 20}, 100,
                                {screens::showing("WatchVideo_Panel", offer, false)});
    close.hotkeys = {"Escape"};
    offer.setActive(false);
    return offer;
}

}  // namespace

void buildPowers(Rig& rig) {
    GameManager& gm = *rig.GM;
    buildPowerKit(rig);
    buildVillainScanner(rig);
    const auto cast = casts(*rig.MainPlayer);

    Object& ui = *rig.GameUI;
    Object& combat = rig.PlayerCanvas2->object();
    Object& offer = videoPanel(ui, gm);
    gm.WatchVideo_Panel = &offer;

    Object& normal = screens::area(combat, "FightButtons");
    Object& remote = screens::area(combat, "FightButtonsRemote");
    buttonSet(
        normal, gm, cast, false, [r = Ref<GameManager>(&gm)](int n) { r->OpenVideoPanel(n); }, &offer);
    buttonSet(
        remote, gm, cast, true, [r = Ref<GameManager>(&gm)](int n) { r->OpenVideoPanelRemote(n); }, &offer);
    remote.setActive(false);
    gm.FightButtons.push_back(&normal);
    gm.FightButtonsRemote.push_back(&remote);

    Object& fetching = screens::area(ui, "AD_Panel");
    screens::backdrop(fetching, "Dim", 0.7f);
    Label& wait = screens::text(fetching, "Wait", "Getting your video ready…", screens::kTitle, pal::white);
    wait.object().get<Widget>()->band(0.5f, -40, 80);
    fetching.setActive(false);
    gm.AD_Panel = &fetching;

    Button& banner = screens::plainButton(ui, "RB_MaximizeView", "Remove the banner", Tone::Gold, "ondemand_video");
    banner.object().get<Widget>()->place({0.5f, 1}, {0, 30}, {480, 90});
    screens::bind(banner,
                  {HANDLER(gm, Remove_RB_MaximizeView), screens::showing("RB_MaximizeView", banner.object(), false)});
    banner.object().setActive(false);
    gm.RB_MaximizeView = &banner.object();
}

}  // namespace game::gameplay
