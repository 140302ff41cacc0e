#include <cmath>

#include "Content/gameplay/days/chase/Chase.h"
#include "Content/gameplay/tasks/clock/Clock.h"
#include "Content/screens/Theme.h"
#include "Engine/audio/AudioSource.h"
#include "Engine/audio/AudioSystem.h"
#include "Engine/physics/Collider.h"
#include "Engine/scene/World.h"
#include "Engine/ui/Label.h"
#include "Kits/car/CarCamera.h"
#include "Kits/traffic/StreetGraph.h"
#include "Scripts/missions/AutoClose.h"
#include "Scripts/missions/Task6_Tracker.h"

namespace game::gameplay::clock {

using namespace eng;
namespace pal = screens::palette;

namespace {
// A careful drive through traffic averages about this, corners and junctions included.
constexpr float kCarefulSpeed = 8;  // metres a second
constexpr float kMargin = 25;       // seconds
}  // namespace

float fairLimit(const Rig& rig, Vec3 from, Vec3 to) {
    const std::vector<Vec3> route = rig.streets->route(from, to, RouteMode::Drive);
    float metres = 0;
    for (size_t i = 1; i < route.size(); ++i) metres += glm::distance(route[i - 1], route[i]);
    return std::ceil((metres / kCarefulSpeed + kMargin) / 10) * 10;
}

ClockHud clockHud(Rig& rig, const std::string& name, const std::string& words, Object& from, Object& to) {
    World& w = rig.w;
    ClockHud hud;
    // Over the driving controls, under the end screens and the fades.
    Object& canvas = screens::canvas(w, name + "Canvas", 8);
    hud.canvas = &canvas;

    // The objective line with the metres left: under the top buttons, clear of the round map from 4:3 to 21:9.
    Object& line = screens::area(canvas, "Objective");
    line.get<Widget>()->stretch();
    Object& pill = screens::panel(line, name + "Objective", pal::ink, 36);
    pill.get<Widget>()->place({0.5f, 0}, {-80, 160}, {600, 84});
    pill.get<Image>()->raycastTarget = false;
    screens::icon(pill, "Icon", "flag", kClockGreen).object().get<Widget>()->place({0, 0.5f}, {18, 0}, {52, 52});
    Label& text = screens::text(pill, "Text", "", screens::kSmall, pal::white, TextAlign::Left);
    text.object().get<Widget>()->stretch(84, 8, 22, 8);
    auto& follow = line.add<chase::ChaseTracker>();
    // Shown while the goal is: it goes when the goal is reached.
    follow.steps.push_back({&to, words, &from, &to});
    follow.gm = rig.GM;
    follow.label = &text;
    follow.panel = &pill;

    // The time left, beside the objective line.
    Object& timer = screens::panel(canvas, "Timer", pal::ink, 36);
    timer.get<Widget>()->place({0.5f, 0}, {330, 160}, {200, 84});
    timer.get<Image>()->raycastTarget = false;
    screens::icon(timer, "Icon", "timer", pal::gold).object().get<Widget>()->place({0, 0.5f}, {16, 0}, {50, 50});
    Label& time = screens::text(timer, "timerText", "150", screens::kTitle * 0.75f, pal::white, TextAlign::Left);
    time.object().get<Widget>()->stretch(78, 4, 14, 4);
    time.bold = true;
    hud.Timer = &timer;
    hud.timerText = &time;

    // The warning comes once and closes by itself; the red time stays.
    Object& warning = screens::panel(canvas, "WarningPanel", pal::red.withAlpha(0.94f), screens::kRadius);
    warning.get<Widget>()->place({0.5f, 0}, {0, 264}, {760, 96});
    warning.get<Image>()->raycastTarget = false;
    screens::icon(warning, "Icon", "alarm", pal::white).object().get<Widget>()->place({0, 0.5f}, {22, 0}, {60, 60});
    screens::text(warning, "Text", "Hurry! Less than 30 seconds left!", screens::kBody)
        .object()
        .get<Widget>()
        ->stretch(96, 8, 24, 8);
    warning.add<AutoClose>().CloseTime = 4;
    warning.setActive(false);
    hud.WarningPanel = &warning;

    auto& count = canvas.add<AudioSource>();
    count.clip = w.system<AudioSystem>().library.get("TaskCountdown");
    count.volume = 0.7f;
    hud.CountSound = &count;

    canvas.setActive(false);
    return hud;
}

Object& taskCar(Rig& rig, const std::string& name, int number, Vec3 at, float yaw, Object& data) {
    World& w = rig.w;
    Object& rcc = w.create(name + "RCC", &data);
    chase::MissionCar m = chase::missionCar(rig, number, name, name + "Map", rcc, false);
    m.car->transform().setPositionAndRotation(at, fromEuler({0, yaw, 0}));
    m.map->setActive(true);
    m.car->setActive(true);

    // Shown with the task's objects: the officer waits out of sight and the car camera settles behind the car.
    Object& wheel = w.create(name + "Wheel", &data);
    auto& take = wheel.add<chase::TakeTheWheel>();
    take.picker = rig.VP;
    take.officer = rig.MainPlayer;
    take.restSpot = rig.PlayerRestLocation;
    take.officerMark = rig.MI;
    take.camera = rig.carCamera;
    take.cars.push_back(m.car);
    return *m.car;
}

void ContactRelay::onTriggerEnter(Collider& other) {
    if (tracker) tracker->onTriggerEnter(other);
}

}  // namespace game::gameplay::clock
