// The checkpost's screens: the checklist with each car's ticks, the inspection buttons by the car, the passport
// opener and the dog, the passports themselves, the fine, and the lines spoken once a report is in.
#include <array>
#include <string>

#include "Content/gameplay/days/checkpost/Checkpost.h"
#include "Content/gameplay/days/checkpost/CheckpostScreens.h"
#include "Engine/audio/AudioSource.h"
#include "Engine/audio/AudioSystem.h"
#include "Engine/scene/World.h"
#include "Engine/ui/Canvas.h"
#include "Scripts/missions/GameManager.h"

namespace game::gameplay::checkpost {

using namespace eng;
using screens::Tone;
namespace pal = screens::palette;

namespace {

// Only the car under inspection shows its ticks: the marks of a car that has gone stay as they were.
struct MarksOfCar : Component {
    // Must be set right after the component is added, since update() uses it without a check.
    // Entries of `cars` may be empty and are skipped.
    Ref<GameManager> gm;
    std::array<Ref<Object>, 4> cars;
    void update() override {
        // CurrentCar counts from 1 and the array from 0: with CurrentCar at 2, cars[1] is on and
        // the others are off. A value outside 1 to 4 hides all four. The comparison keeps
        // setActive to the frames where something changes.
        for (size_t i = 0; i < cars.size(); ++i)
            if (cars[i] && cars[i]->activeSelf() != (gm->CurrentCar == int(i) + 1))
                cars[i]->setActive(gm->CurrentCar == int(i) + 1);
    }
};

// Speaks a banner's line each time the banner comes on.
struct VoiceOnShow : Component {
    // Set after the component is added, hence the check: a banner that comes on without a voice
    // simply stays silent.
    Ref<AudioSource> voice;
    void onEnable() override {
        if (voice) voice->play();
    }
};

struct Point {
    const char* caption;
    const char* icon;
    // A function and not a finished handler, because the table is constant while the GameManager
    // to bind is known only when the panel is built.
    screens::Handler (*handler)(GameManager&);
};
// The order matters: entry i becomes row i, hotkey i + 1 and tick i in each car's list. Moving an
// entry without its handler's number would put ticks on the wrong row.
constexpr Point kPoints[] = {
    {"Drugs", "medication", [](GameManager& gm) { return HANDLER(gm, point1_ticker); }},
    {"False passport", "badge", [](GameManager& gm) { return HANDLER(gm, point2_ticker); }},
    {"Dangerous items", "warning", [](GameManager& gm) { return HANDLER(gm, point3_ticker); }},
    {"Explosives", "local_fire_department", [](GameManager& gm) { return HANDLER(gm, point4_ticker); }},
    {"Nothing found", "verified", [](GameManager& gm) { return HANDLER(gm, point5_ticker); }},
};
// A row takes 64 + 6 = 70, so five rows under the 96 of heading end at 446. The panel adds 112
// below for the send button, 558 in all.
constexpr float kPanelW = 440, kRowH = 64, kRowGap = 6, kTop = 96;

// Builds the panel, hidden, and fills the GameManager's number label, "of" labels and tick lists
// on the way. The tick lists are appended to, so this is meant to run once for a GameManager.
Object& checklist(Object& hud, GameManager& gm) {
    Object& panel = screens::panel(hud, "CheckerBTN[0]", pal::ink.withAlpha(0.92f));
    panel.get<Widget>()->place({1, 0}, {284, 160}, {kPanelW, kTop + 5 * (kRowH + kRowGap) + 112});
    Object& head = screens::area(panel, "Head");
    head.get<Widget>()->place({0, 0}, {20, 12}, {kPanelW - 40, 44});
    Label& car = screens::text(head, "CarWord", "Car", screens::kBody, pal::white, TextAlign::Left);
    car.bold = true;
    car.object().get<Widget>()->place({0, 0}, {0, 0}, {82, 44});
    Label& number = screens::text(head, "CarInspectStatus", "1", screens::kBody, pal::gold, TextAlign::Left);
    number.bold = true;
    number.object().get<Widget>()->place({0, 0}, {82, 0}, {40, 44});
    gm.CarInspectStatus = &number;
    // Both endings sit at the same spot and start hidden, so the game should show one at a time:
    // "Car 1 of 3" on day 1, "Car 1 of 4" on day 4.
    for (auto [field, words] :
         {std::pair{&GameManager::Day1CCount, "of 3"}, std::pair{&GameManager::Day4CCount, "of 4"}}) {
        Label& of = screens::text(head, field == &GameManager::Day1CCount ? "Day1CCount" : "Day4CCount", words,
                                  screens::kBody, pal::white, TextAlign::Left);
        of.object().get<Widget>()->place({0, 0}, {122, 0}, {120, 44});
        of.object().setActive(false);
        gm.*field = &of.object();
    }
    Label& title = screens::text(head, "Title", "Checklist", screens::kSmall, pal::mist, TextAlign::Right);
    title.object().get<Widget>()->place({1, 0}, {0, 4}, {160, 36});
    Label& today = screens::text(panel, "Today", std::string("Today: ") + kToday, screens::kSmall, pal::mist);
    today.object().get<Widget>()->place({0, 0}, {20, 56}, {kPanelW - 40, 34});

    for (size_t i = 0; i < std::size(kPoints); ++i) {
        const Point& p = kPoints[i];
        Button& row =
            screens::button(panel, "Point" + std::to_string(i + 1), {p.caption, p.handler(gm), Tone::Secondary});
        row.object().get<Widget>()->place({0, 0}, {16, kTop + float(i) * (kRowH + kRowGap)}, {kPanelW - 32, kRowH});
        // The empty box is part of the row and never changes; a checked row is shown by laying a
        // tick over it.
        Image& box = screens::icon(row.object(), "Box", "check_box_outline_blank", pal::white.withAlpha(0.85f));
        box.object().get<Widget>()->place({0, 0.5f}, {14, 0}, {44, 44});
        row.hotkeys = {std::to_string(i + 1)};
    }
    // Each car's ticks over the rows' boxes, entry point - 1.
    auto& marks = panel.add<MarksOfCar>();
    marks.gm = &gm;
    RefList<Object>* lists[] = {&gm.Pass1Checked, &gm.Pass2Checked, &gm.Pass3Checked, &gm.Pass4Checked};
    // A tick is seen only when two switches are on: its car's set, driven by MarksOfCar, and the
    // tick itself, reached through the lists. That is how a car's marks survive while another car
    // is inspected.
    for (size_t c = 0; c < 4; ++c) {
        Object& set = screens::area(panel, "Ticks" + std::to_string(c + 1));
        set.setActive(false);
        marks.cars[c] = &set;
        for (size_t i = 0; i < 5; ++i) {
            Image& tick = screens::icon(set, "Pass" + std::to_string(c + 1) + "Checked[" + std::to_string(i) + "]",
                                        "check_box", pal::gold);
            // Centred on the empty box although the parents differ: the box is at 16 + 14 with
            // width 44, the tick at 28 with width 48, and both have their middle at 52. Down the
            // row, 8 + 24 gives 32, half its height. The tick is slightly larger, so it covers the
            // box.
            tick.object().get<Widget>()->place({0, 0}, {28, kTop + float(i) * (kRowH + kRowGap) + 8}, {48, 48});
            tick.object().setActive(false);
            lists[c]->push_back(&tick.object());
        }
    }
    Button& send =
        screens::button(panel, "SendReport",
                        {"Send report", {HANDLER(gm, Send_Scan), HANDLER(gm, PointsReset)}, Tone::Primary, "send"});
    // Anchored to the bottom edge: 16 + 88 = 104 fits in the 112 kept free under the rows.
    send.object().get<Widget>()->place({0.5f, 1}, {0, 16}, {kPanelW - 32, 88});
    send.hotkeys = {"Return"};
    panel.setActive(false);
    return panel;
}

// The buttons down the right edge, under the day's abort and clear of the run pad to their left.
constexpr float kColumnW = 242, kColumnH = 104, kColumnTop = 290;
// Rows are 104 + 16 = 120 apart from 290 down, so row 4 starts at 770. The column is shared by
// buttons with different parents, so row numbers must not clash: 0 is the passport, 1 to 3 the
// car's own buttons, 4 the dog.
Button& sideButton(Object& parent, const std::string& name, const screens::ButtonSpec& spec, int row) {
    Button& b = screens::button(parent, name, spec);
    b.object().get<Widget>()->place({1, 0}, {28, kColumnTop + float(row) * (kColumnH + 16)}, {kColumnW, kColumnH});
    return b;
}

// The two actions that differ from car to car; the Talk button uses the same handler for all four.
struct CarButtons {
    screens::Handler doors, trunk;
};

// Makes a hidden banner at the bottom centre, which the game shows by switching it on. They share
// one place, so two shown together would cover each other.
Object& line(Rig& rig, Object& hud, const std::string& name, const std::string& words, const char* icon, Color tint,
             const char* clip) {
    Object& banner = screens::panel(hud, name, pal::ink.withAlpha(0.9f), 30);
    banner.get<Widget>()->place({0.5f, 1}, {0, 48}, {940, 128});
    screens::icon(banner, "Icon", icon, tint).object().get<Widget>()->place({0, 0.5f}, {24, 0}, {72, 72});
    screens::text(banner, "Text", words, screens::kBody, pal::white, TextAlign::Left)
        .object()
        .get<Widget>()
        ->stretch(116, 12, 28, 12);
    // A null clip gives a silent banner, as with "Report accepted."
    if (clip) {
        // The voice lives beside the HUD, not on the banner: a line may outlast the banner by a word.
        Object& speaker = rig.w.create(name + "Voice", &hud);
        auto& voice = speaker.add<AudioSource>();
        voice.clip = rig.w.system<AudioSystem>().library.get(clip);
        banner.add<VoiceOnShow>().voice = &voice;
    }
    banner.setActive(false);
    return banner;
}

}  // namespace

// Builds the screens and hands each to the GameManager field that controls it. The panels, button
// groups and banners made here start switched off, so the game's own steps decide what appears.
void buildCheckpostHud(Rig& rig, const CarLooks& looks) {
    World& w = rig.w;
    GameManager& gm = *rig.GM;
    Object& hud = screens::canvas(w, "CheckpostHud", 6, rig.GameUI.get());

    gm.CheckerBTN.push_back(&checklist(hud, gm));

    // The passport and dog buttons do not depend on the car, so they live apart from the per-car
    // groups.
    Object& items = screens::area(hud, "ITEMS");
    gm.ITEMS = &items;
    gm.PassOpenerBT =
        &sideButton(items, "PassOpenerBT", {"Passport", HANDLER(gm, PassPort_Open), Tone::Primary, "badge"}, 0)
             .object();
    Button& dog = sideButton(items, "DogBT", {"Dog", HANDLER(gm, DogScan_Func), Tone::Gold, "pets"}, 4);
    // Off on its own as well, so switching ITEMS on brings the passport button but not the dog;
    // DogBT has to be turned on separately.
    dog.object().setActive(false);
    gm.DogBT = &dog.object();
    items.setActive(false);

    // Entry c belongs to car c + 1, in the same order as `groups` below; the loop joins them by
    // index.
    const std::array<CarButtons, 4> cars{{
        {HANDLER(gm, Car1_DoorsOpen), HANDLER(gm, Car1_TrunkOpen)},
        {HANDLER(gm, Car2_DoorsOpen), HANDLER(gm, Car2_TrunkOpen)},
        {HANDLER(gm, Car3_DoorsOpen), HANDLER(gm, Car3_TrunkOpen)},
        {HANDLER(gm, Car4_DoorsOpen), HANDLER(gm, Car4_TrunkOpen)},
    }};
    Ref<Object> GameManager::*groups[] = {&GameManager::Car1_Items, &GameManager::Car2_Items, &GameManager::Car3_Items,
                                          &GameManager::Car4_Items};
    for (size_t c = 0; c < 4; ++c) {
        Object& group = screens::area(hud, "Car" + std::to_string(c + 1) + "_Items");
        sideButton(group, "Doors", {"Doors", cars[c].doors, Tone::Secondary, "sensor_door"}, 1);
        sideButton(group, "Trunk", {"Trunk", cars[c].trunk, Tone::Secondary, "luggage"}, 2);
        sideButton(group, "Talk", {"Talk", HANDLER(gm, Speak), Tone::Secondary, "record_voice_over"}, 3);
        group.setActive(false);
        gm.*groups[c] = &group;
    }

    buildPassports(rig, hud, looks);

    // The 20 coins are written into the text, and the opening film's caption names the same sum,
    // so a changed fine means changing both texts.
    gm.FailCar_Panel = &screens::dialog(hud, "FailCar_Panel", "Wrong report",
                                        {{"Next car", HANDLER(gm, NextCar_NotFail), Tone::Primary, "arrow_forward"}},
                                        "That report does not match what this car carries. A wrong report is fined "
                                        "20 coins.");
    gm.FailCar_Panel->setActive(false);

    gm.Success_Dialogue = &line(rig, hud, "Success_Dialogue", "Report accepted.", "task_alt", pal::green, nullptr);
    gm.Clear_dialogue =
        &line(rig, hud, "Clear_dialogue", "All clear. Have a safe trip!", "verified", pal::green, "CheckpostClear");
    gm.Danger_Dialogue1 = &line(rig, hud, "Danger_Dialogue1", "That photo is not you. Your passport is seized.",
                                "gpp_bad", pal::red, "CheckpostDanger1");
    gm.Danger_Dialogue3 = &line(rig, hud, "Danger_Dialogue3", "Expired papers, and guns. You are under arrest.",
                                "gpp_bad", pal::red, "CheckpostDanger3");
    // The arrests for drugs and explosives go with what the dog shows in its cut: car 1 of day 4
    // draws the bark, car 2 the sit.
    gm.Day4_Dialogue1 = &line(rig, hud, "Day4_Dialogue1", "Drugs in your trunk. You are under arrest.", "gpp_bad",
                              pal::red, "CheckpostDrugs");
    gm.Day4_Dialogue2 = &line(rig, hud, "Day4_Dialogue2", "Explosives! The bomb squad is on its way.", "gpp_bad",
                              pal::red, "CheckpostBomb");
    gm.Day4_Dialogue4 = &line(rig, hud, "Day4_Dialogue4", "This is not your passport. Come with us.", "gpp_bad",
                              pal::red, "CheckpostDanger4");
    // This line and the next two put the dog's three endings into words: idle for nothing, a bark
    // for drugs, sitting for explosives. A change to the dog's behaviour in its cut needs the
    // matching text here.
    gm.Nothing_Diag = &line(rig, hud, "Nothing_Diag", "The dog sniffed the whole car and found nothing.", "pets",
                            pal::mist, "CheckpostDogNothing");
    gm.DrugsFound = &line(rig, hud, "DrugsFound", "The dog barks at the trunk: it smells drugs!", "pets", pal::gold,
                          "CheckpostDogDrugs");
    gm.ExplosiveFound = &line(rig, hud, "ExplosiveFound", "The dog sits by the trunk: it smells explosives!", "pets",
                              pal::gold, "CheckpostDogBomb");
    gm.Scanner_Diag = &line(rig, hud, "Scanner_Diag", "Scanner alert: forged papers expected today.", "qr_code_scanner",
                            pal::gold, "CheckpostScannerAlert");
}

}  // namespace game::gameplay::checkpost
