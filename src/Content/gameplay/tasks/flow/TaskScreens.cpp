// The screens every side task goes through: its objective panel when the player meets its zone, the fade and the
// loading panel after he takes it, the skip buttons of its start and end cut scenes, the abort button while it plays,
// and the failure panel with its restart. All lie outside the HUD and the player's canvases, which a task switches.
#include <memory>
#include <string>

#include "Ads/triggers/TaskLoadIntersititial.h"
#include "Content/gameplay/days/flow/Flow.h"
#include "Content/gameplay/days/flow/Missions.h"
#include "Content/gameplay/tasks/flow/TaskFlowParts.h"
#include "Content/screens/Helpers.h"
#include "Engine/scene/World.h"
#include "Engine/ui/Canvas.h"
#include "Scripts/missions/GameManager.h"
#include "Scripts/missions/VehiclePicker.h"

namespace game::gameplay::taskflow {

using namespace eng;
using screens::Handler;
using screens::Tone;
namespace pal = screens::palette;

namespace {

constexpr float kLoadingSeconds = 5;  // as long as the task's start holds its loading panel

// The offer of task `task`: the panel goes first, then the task starts or the offers re-arm.
Object& objectivePanel(Rig& rig, Object& canvas, int task) {
    GameManager& gm = *rig.GM;
    const flow::MissionWords& words = flow::kTaskWords[size_t(task - 1)];
    // The card does not exist yet when its buttons are made.
    auto self = std::make_shared<Ref<Object>>();
    const Handler away{"HidePanel", [self] { (*self)->setActive(false); }};
    const Handler take{"TaskSelector(" + std::to_string(task) + ")", [r = Ref(&gm), task] { r->TaskSelector(task); }};
    Object& card =
        flow::offerCard(canvas, "TaskObjective_Panel[" + std::to_string(task - 1) + "]", std::string(words.title),
                        std::string(words.brief),
                        {{"Take the job", {away, take}, Tone::Good, "check"},
                         {"Decline", {away, HANDLER(*rig.VP, CheckforWhichMission)}, Tone::Secondary, "close"}});
    *self = &card;
    card.find("Panel/Take the job")->get<Button>()->hotkeys = {"Return"};
    return card;
}

// The task's title over a bar that fills while it gets ready, on a dark screen that takes every touch.
Object& loadingPanel(Object& canvas, int task) {
    Object& root = screens::panel(canvas, "Task_Loading[" + std::to_string(task - 1) + "]", pal::night, 0);
    root.get<Widget>()->stretch();
    Object& box = screens::panel(root, "Panel", pal::ink);
    box.get<Widget>()->place({0.5f, 0.5f}, {0, 0}, {1100, 460});
    screens::icon(box, "Badge", "work", pal::gold).object().get<Widget>()->place({0.5f, 0}, {0, 30}, {90, 90});
    Label& heading = screens::text(box, "Title", "Side job accepted", screens::kTitle);
    heading.bold = true;
    heading.object().get<Widget>()->band(0, 130, 80);
    screens::text(box, "Task", std::string(flow::kTaskWords[size_t(task - 1)].title), screens::kBody, pal::mist)
        .object()
        .get<Widget>()
        ->band(0, 220, 60);
    screens::text(box, "Wait", "Getting ready...", screens::kSmall, pal::mist)
        .object()
        .get<Widget>()
        ->band(1, -140, 44);
    Image& wait = screens::bar(box, "Progress", pal::blue);
    wait.object().parent()->get<Widget>()->place({0.5f, 1}, {0, 50}, {800, 40});
    auto& fill = root.add<screens::FillOverTime>();
    fill.bar = &wait;
    fill.seconds = kLoadingSeconds;
    // While it shows, the interstitial of a task's start has its turn.
    root.add<TaskLoadIntersititial>();
    root.setActive(false);
    return root;
}

Button& skipButton(Object& canvas, const char* name, std::vector<Handler> handlers) {
    Button& skip = screens::button(canvas, name, {"Skip", std::move(handlers), Tone::Secondary, "skip_next"});
    skip.object().get<Widget>()->place({1, 0}, {40, 40}, {260, 110});
    skip.hotkeys = {"Escape", "Space"};
    skip.object().setActive(false);
    return skip;
}

}  // namespace

void buildTaskScreens(Rig& rig) {
    World& w = rig.w;
    GameManager& gm = *rig.GM;

    Object& offers = screens::canvas(w, "TaskObjectiveCanvas", 24);
    for (int task = 1; task <= 6; ++task) {
        Object& panel = objectivePanel(rig, offers, task);
        gm.TaskObjective_Panel[size_t(task - 1)] = &panel;
    }

    // Over everything but the captions: the fade, then the loading panel it hands over to.
    Object& loading = screens::canvas(w, "TaskLoadingCanvas", 29);
    for (int task = 1; task <= 6; ++task) gm.Task_Loading[size_t(task - 1)] = &loadingPanel(loading, task);
    Object& fader = screens::panel(loading, "Fader", pal::night, 0);
    fader.get<Widget>()->stretch();
    fader.setActive(false);
    gm.Fader = &fader;

    Object& skips = screens::canvas(w, "TaskSkipCanvas", 25);
    gm.SkipStartT_BT = &skipButton(skips, "SkipStartT_BT", {HANDLER(gm, SkipStart_Task)}).object();
    // The end sequence leaves the button to the scene: it goes with its own press.
    Button& skipEnd = skipButton(skips, "SkipEndT_BT", {HANDLER(gm, Skip_EndTask)});
    const Handler gone = screens::showing("HideSkip", skipEnd.object(), false);
    skipEnd.onClick.add(gone.name, gone.call);
    gm.SkipEndT_BT = &skipEnd.object();

    // An abort goes home, which reloads into free roam with its offers.
    Object& abortCanvas = screens::canvas(w, "TaskAbortCanvas", 7);
    Button& abort = screens::button(
        abortCanvas, "AbortTask", {"Abort", {HANDLER(gm, Abort_Task), HANDLER(gm, Home_Func)}, Tone::Danger, "close"});
    const Handler lock = screens::deadening(abort);
    abort.onClick.add(lock.name, lock.call);
    abort.object().get<Widget>()->place({1, 0}, {28, 160}, {240, 100});
    abort.object().setActive(false);
    gm.AbortTask = &abort.object();

    Object& failCanvas = screens::canvas(w, "TaskFailCanvas", 24);
    Object& failed = screens::dialog(failCanvas, "FailTask_Panel", "Task failed",
                                     {{"Restart task", HANDLER(gm, Restart_Task), Tone::Primary, "replay"},
                                      {"Home", HANDLER(gm, Home_Func), Tone::Secondary, "home"}},
                                     "The job got away this time. Try it again, or head back to patrol.");
    for (const char* name : {"Panel/Restart task", "Panel/Home"}) {
        Button& b = *failed.find(name)->get<Button>();
        const Handler dead = screens::deadening(b);
        b.onClick.add(dead.name, dead.call);
    }
    failed.setActive(false);
    gm.FailTask_Panel = &failed;
}

}  // namespace game::gameplay::taskflow
