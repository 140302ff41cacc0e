// The screens of the fine task: the fine button by each car, the car's report form (three violations to tick, a
// clear, the question to its driver, the send), the panels that tell how a report went, the count of complaints
// beside the objective line, and the panel that follows the inspector's warning call.
#include <array>
#include <memory>
#include <string>

#include "Content/gameplay/Rig.h"
#include "Content/gameplay/tasks/fines/Fines.h"
#include "Content/screens/Helpers.h"
#include "Engine/audio/AudioSource.h"
#include "Engine/audio/AudioSystem.h"
#include "Engine/scene/World.h"
#include "Engine/ui/Canvas.h"
#include "Scripts/missions/AutoClose.h"
#include "Scripts/missions/GameManager.h"
#include "Scripts/missions/Task4_Trigger.h"

namespace game::gameplay::fines {

using namespace eng;
using screens::Handler;
using screens::Tone;
namespace pal = screens::palette;

namespace {

// What differs between the three cars' forms: the handlers and the game manager's fields to fill.
// The last two are pointers to members, naming a field without an object, so that one function can
// build any car's form.
struct FormOps {
    std::array<Handler, 3> tickers;
    Handler clear, send, ask;
    Ref<Object> GameManager::*interactor;
    RefList<Object> GameManager::*marks;
};

// Rows must stand in the order of kCars, because the same index picks the row here and the car's
// name there. Ask_Questions counts from 1, so the car at index 0 passes 1.
std::array<FormOps, 3> formOps(GameManager& gm) {
    return {{
        {{HANDLER(gm, ETron_Ticker1), HANDLER(gm, ETron_Ticker2), HANDLER(gm, ETron_Ticker3)},
         HANDLER(gm, ETron_ClearTick),
         HANDLER(gm, EtronFine_Report),
         HANDLER_ARG(gm, Ask_Questions, 1),
         &GameManager::EtronInteractor,
         &GameManager::ChallanReport1},
        {{HANDLER(gm, Range_Ticker1), HANDLER(gm, Range_Ticker2), HANDLER(gm, Range_Ticker3)},
         HANDLER(gm, Range_ClearTick),
         HANDLER(gm, RangeFine_Report),
         HANDLER_ARG(gm, Ask_Questions, 2),
         &GameManager::RangeInteractor,
         &GameManager::ChallanReport2},
        {{HANDLER(gm, Turismo_Ticker1), HANDLER(gm, Turismo_Ticker2), HANDLER(gm, Turismo_Ticker3)},
         HANDLER(gm, Turismo_ClearTick),
         HANDLER(gm, TurismoFine_Report),
         HANDLER_ARG(gm, Ask_Questions, 3),
         &GameManager::TurismoInteractor,
         &GameManager::ChallanReport3},
    }};
}

struct Violation {
    const char* caption;
    const char* icon;
};
// The order is tied to the tickers: row i shows caption i and calls ticker i + 1 of its car.
// Reordering the captions alone would make a row tick a different violation from the one it names.
constexpr Violation kViolations[3] = {
    {"No parking", "do_not_disturb_on"},
    {"No passport", "badge"},
    {"No number plate", "pin"},
};

// Rows start at 140 and repeat every 84 + 10 = 94, so they lie at 140, 234 and 328, and what
// follows them starts at 422.
constexpr float kFormW = 700, kRowH = 84, kRowGap = 10, kRowsTop = 140;

// One car's report form, with its marks over the rows' boxes.
Object& form(Object& parent, GameManager& gm, int car, Button& fineButton) {
    // The car index must be 0 to 2; it picks the handlers here and the name below.
    const FormOps ops = formOps(gm)[size_t(car)];
    const std::string name(kCars[size_t(car)].name);
    Object& panel = screens::panel(parent, name + "Interactor", pal::ink.withAlpha(0.95f));
    panel.get<Widget>()->place({1, 1}, {36, 24}, {kFormW, 740});
    Label& title = screens::text(panel, "Title", "Fine report: " + name, screens::kBody, pal::white, TextAlign::Left);
    title.bold = true;
    title.object().get<Widget>()->place({0, 0}, {32, 24}, {kFormW - 160, 60});
    screens::text(panel, "Hint", "Tick only what this car does wrong.", screens::kSmall, pal::mist, TextAlign::Left)
        .object()
        .get<Widget>()
        ->place({0, 0}, {32, 84}, {kFormW - 64, 56});
    // Closing undoes what opening did: the form goes and the fine button returns. Without the
    // second handler the player would be left beside the car with no way to open the form again.
    Button& close = screens::iconButton(
        panel, "CloseForm", "close",
        {screens::showing("CloseForm", panel, false), screens::showing("ShowFineButton", fineButton.object(), true)});
    close.object().get<Widget>()->place({1, 0}, {20, 20}, {100, 100});

    // A reference to the game manager's own list, filled in a fixed order: the ticks at 0, 1 and
    // 2, then the nothing-ticked line at 3. Since it appends, building a car's form twice would
    // double the marks.
    RefList<Object>& marks = gm.*ops.marks;
    for (size_t i = 0; i < 3; ++i) {
        const float y = kRowsTop + float(i) * (kRowH + kRowGap);
        // The row only reports the press; whether its tick shows is left to the game manager
        // through the marks. Keys 1 to 3 are the same on the three forms, so no two forms should
        // be open together.
        Button& row = screens::button(panel, std::string("Ticker") + std::to_string(i + 1),
                                      {kViolations[i].caption, ops.tickers[i], Tone::Secondary, kViolations[i].icon});
        row.object().get<Widget>()->place({0, 0}, {24, y}, {kFormW - 48, kRowH});
        row.hotkeys = {std::to_string(i + 1)};
        Image& box = screens::icon(row.object(), "Box", "check_box_outline_blank", pal::white.withAlpha(0.85f));
        box.object().get<Widget>()->place({1, 0.5f}, {24, 0}, {64, 64});
        // The empty box belongs to the row and stays visible; the tick belongs to the panel and is
        // laid over it. Its 48 from the right is the row's margin of 24 plus the box's 24 inside
        // the row.
        Image& tick = screens::icon(panel, "Tick" + std::to_string(i + 1), "check_box", pal::gold);
        tick.object().get<Widget>()->place({1, 0}, {48, y + 14}, {64, 64});
        tick.object().setActive(false);
        marks.push_back(&tick.object());
    }
    // Left switched on while the ticks start off, because a new form has nothing ticked.
    Label& nothing = screens::text(panel, "NothingTicked", "Nothing ticked: this car is in order.", screens::kSmall,
                                   pal::green, TextAlign::Left);
    nothing.object().get<Widget>()->place({0, 0}, {32, kRowsTop + 3 * (kRowH + kRowGap)}, {kFormW - 64, 48});
    marks.push_back(&nothing.object());

    const float buttonsTop = kRowsTop + 3 * (kRowH + kRowGap) + 64;
    // Three margins of 24 make the 72, leaving 314 for each button: the first spans 24 to 338, the
    // second 362 to 676.
    const float half = (kFormW - 72) / 2;
    Button& clear = screens::button(panel, "ClearTick", {"Clear", ops.clear, Tone::Secondary, "backspace"});
    clear.object().get<Widget>()->place({0, 0}, {24, buttonsTop}, {half, 96});
    // Closing the form goes with the question, or it would still be open when the controls return
    // after the questioning.
    Button& ask = screens::button(panel, "AskQuestions",
                                  {"Ask the driver",
                                   // The car's zone comes back with the car after the questioning, and with it
                                   // the fine button.
                                   {screens::showing("CloseForm", panel, false), ops.ask},
                                   Tone::Primary,
                                   "record_voice_over"});
    ask.object().get<Widget>()->place({0, 0}, {48 + half, buttonsTop}, {half, 96});
    // Sending goes straight to the game manager. Nothing here hides the form or checks the ticks;
    // the manager can reach both through the fields filled in this function.
    Button& send = screens::button(panel, "SendReport", {"Send report", ops.send, Tone::Good, "send"});
    send.object().get<Widget>()->place({0.5f, 1}, {0, 24}, {kFormW - 48, 104});
    send.hotkeys = {"Return"};
    panel.setActive(false);
    gm.*ops.interactor = &panel;
    return panel;
}

// A result banner that closes by its own button, or by itself after a few seconds.
Object& result(Object& parent, const char* name, const std::string& title, const std::string& words, const char* icon,
               Color tint) {
    // The words run from 148 to 828 across and the OK button starts at 980 - 28 - 112 = 840, so
    // longer texts have to wrap rather than widen. OK hides the banner without destroying it, so
    // it can serve for the next report.
    Object& banner = screens::panel(parent, name, pal::ink.withAlpha(0.95f), 30);
    banner.get<Widget>()->place({0.5f, 0}, {0, 250}, {980, 200});
    screens::icon(banner, "Icon", icon, tint).object().get<Widget>()->place({0, 0.5f}, {28, 0}, {96, 96});
    Label& head = screens::text(banner, "Title", title, screens::kBody, tint, TextAlign::Left);
    head.bold = true;
    head.object().get<Widget>()->place({0, 0}, {148, 18}, {680, 60});
    screens::text(banner, "Text", words, screens::kSmall, pal::white, TextAlign::Left)
        .object()
        .get<Widget>()
        ->place({0, 0}, {148, 82}, {680, 100});
    Button& ok = screens::iconButton(banner, "OK", "check", {screens::showing("Close", banner, false)}, Tone::Primary);
    ok.object().get<Widget>()->place({1, 0.5f}, {28, 0}, {112, 112});
    banner.add<AutoClose>().CloseTime = 5;
    banner.setActive(false);
    return banner;
}

}  // namespace

// Spreads the screens over three parents: buttons, forms and task HUD on the player's canvas,
// banners and warning on a canvas of their own, the complaint voice in the street's data. The
// rig's player, canvases and game manager must exist before this runs.
void buildFineForms(Rig& rig, const FineStreet& street) {
    World& w = rig.w;
    GameManager& gm = *rig.GM;
    Object& foot = rig.PlayerCanvas->object();

    // The buttons by the cars and their forms come and go with the on-foot controls, so a cut scene or a call hides
    // them.
    Object& fines = screens::area(foot, "FineTaskControls");
    // The trigger sits on the player and receives the three fine buttons in car order, so index 0
    // is the first car's button.
    auto& zone = rig.MainPlayer->add<Task4_Trigger>();
    for (int car = 0; car < 3; ++car) {
        const std::string name(kCars[size_t(car)].name);
        // The three buttons share one place on the screen and the key E, so no more than one
        // should be on at a time. They start off and wait for the trigger.
        Button& fine = screens::plainButton(fines, "Fine" + name, "Fine the " + name, Tone::Gold, "receipt_long");
        fine.object().get<Widget>()->place({0.5f, 1}, {0, 300}, {560, screens::kButtonHeight});
        fine.hotkeys = {"E"};
        Object& panel = form(fines, gm, car, fine);
        // Button and form need each other: the form's close brings the button back, and the button
        // opens the form. So the button is made first without an action, which is added once the
        // form exists. The handles are copied into the lambda because it runs long after the
        // loop's locals are gone.
        fine.onClick.add("OpenForm", [f = Ref<Object>(&fine.object()), p = Ref<Object>(&panel)] {
            f->setActive(false);
            p->setActive(true);
        });
        fine.object().setActive(false);
        zone.CarButtons.push_back(&fine.object());
    }

    // The task's own HUD, on while it plays and the player is on the street: what to do and the complaints so far.
    Object& hud = screens::area(foot, "FineTaskHud");
    hud.setActive(false);
    // Listed in the task's data, so it is switched together with the task, while its place on the
    // player's canvas hides it whenever that canvas is hidden.
    gm.Task4_Data.push_back(&hud);
    Object& line = screens::panel(hud, "Objective", pal::ink.withAlpha(0.82f), 30);
    line.get<Widget>()->place({0.5f, 0}, {0, 150}, {900, 84});
    screens::text(line, "Text", "Walk up to each parked car and fine it only for what it does wrong.", screens::kSmall)
        .object()
        .get<Widget>()
        ->stretch(24, 6, 24, 6);
    Object& count = screens::panel(hud, "Complaints", pal::ink.withAlpha(0.82f), 30);
    count.get<Widget>()->place({0, 0}, {28, 536}, {320, 72});
    screens::icon(count, "Icon", "campaign", pal::red).object().get<Widget>()->place({0, 0.5f}, {16, 0}, {52, 52});
    screens::text(count, "Word", "Complaints", screens::kSmall, pal::mist, TextAlign::Left)
        .object()
        .get<Widget>()
        ->place({0, 0.5f}, {80, 0}, {170, 48});
    // Starts from the game manager's present count instead of a fixed zero. The label is then
    // handed over so that the manager can rewrite the number.
    Label& complaints = screens::text(count, "Complains", std::to_string(gm.ComplainNo), screens::kBody, pal::white);
    complaints.bold = true;
    complaints.object().get<Widget>()->place({1, 0.5f}, {16, 0}, {60, 56});
    gm.Complains = &complaints;

    // Kept apart from the on-foot controls, so a banner or the warning does not vanish when those
    // are switched off.
    Object& results = screens::canvas(w, "FineResults", 7, rig.GameUI.get());
    gm.Successful_Fine = &result(results, "Successful_Fine", "Fine accepted",
                                 "The driver signs the report. Well spotted, officer.", "task_alt", pal::green);
    gm.Wrong_Fine = &result(results, "Wrong_Fine", "Wrong fine",
                            "The driver will complain to the inspector about this report.", "report", pal::red);

    // Carrying on closes the panel; the task goes on, but with a complaint on record it no longer ends by itself.
    auto self = std::make_shared<Ref<Object>>();
    Handler carryOn{"CarryOn", [self] { (*self)->setActive(false); }};
    // Carry on merely hides the panel, leaving the complaint count as it is; restarting and
    // leaving go to the game manager.
    gm.TCChallan = &screens::dialog(results, "TCChallan", "The inspector's warning",
                                    {{"Carry on", carryOn, Tone::Secondary, "check"},
                                     {"Restart task", HANDLER(gm, Restart_Task), Tone::Primary, "replay"},
                                     {"Leave task", HANDLER(gm, Home_Func), Tone::Danger, "home"}},
                                    "A driver has complained about your fine. One more wrong fine and you will be "
                                    "arrested.");
    *self = gm.TCChallan;
    gm.TCChallan->setActive(false);

    // One source serves the three drivers' complaints. The clips are looked up by name now, and
    // the game manager picks the one that fits the car.
    Object& voice = w.create("ComplainAudio", street.data.get());
    gm.ComplainAudio = &voice.add<AudioSource>();
    const AudioLibrary& clips = w.system<AudioSystem>().library;
    gm.EtronComplain = clips.get("EtronComplain");
    gm.RangeComplain = clips.get("RangeComplain");
    gm.TurismoComplain = clips.get("TurismoComplain");
}

}  // namespace game::gameplay::fines
