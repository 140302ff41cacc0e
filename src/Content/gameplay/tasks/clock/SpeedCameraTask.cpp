// The speed camera: the task car starts in the western streets and races the clock to the stop before the camera on
// the eastern avenue. There the screen fades to the camera's own view down the lanes it watches, where speeding cars
// pass one after another; the shutter shows while one is in the frame, and three photos win the task.
#include <fmt/format.h>
#include <array>
#include <cmath>

#include "Content/gameplay/HudParts.h"
#include "Content/gameplay/days/chase/Chase.h"
#include "Content/gameplay/tasks/clock/Clock.h"
#include "Content/models/Vehicles.h"
#include "Content/screens/Theme.h"
#include "Engine/animation/Timeline.h"
#include "Engine/audio/AudioSource.h"
#include "Engine/audio/AudioSystem.h"
#include "Engine/graphics/Renderers.h"
#include "Engine/physics/Collider.h"
#include "Engine/scene/World.h"
#include "Engine/ui/Label.h"
#include "Scripts/missions/GameManager.h"
#include "Scripts/missions/Task6_Tracker.h"

namespace game::gameplay::clock {

using namespace eng;
namespace pal = screens::palette;
using vehicles::Civilian;

namespace {

constexpr size_t kEntry = 5;  // task 6
constexpr int kElectric = kElectricCar;
constexpr int kLimit = 50;  // km/h, on the camera's sign and in its view

// The cars that pass the camera, in the order they come: the value of `CurrentCar` each one sets, how it looks, and
// how fast it goes. All of them are over the limit.
struct Speeder {
    int which;  // 1 Turismo, 2 SUV, 3 Etron, 4 Jeep, 5 Bus
    Civilian kind;
    int paint;
    int kmh;
};
constexpr std::array<Speeder, 5> kSpeeders{{
    {1, Civilian::Sedan, 0, 82},
    {2, Civilian::Van, 2, 74},
    {3, Civilian::Hatchback, 4, 91},
    {4, Civilian::Taxi, 0, 68},
    {5, Civilian::Bus, 0, 63},
}};
constexpr std::array<void (Task6_Tracker::*)(), 5> kTellTracker = {
    &Task6_Tracker::Car1, &Task6_Tracker::Car2, &Task6_Tracker::Car3, &Task6_Tracker::Car4, &Task6_Tracker::Car5};
constexpr float kGap = 3.2f;                       // seconds between two cars
constexpr float kRoadFrom = 60, kRoadTo = 200;     // where they appear and go, along x
constexpr float kFrameFrom = 138, kFrameTo = 170;  // in front of the lens: in the frame and close enough
constexpr float kInner = -city::kLaneWidth * 0.5f, kOuter = -city::kLaneWidth * 1.5f;

// Drives the speeders past the camera while its view is up, tells the tracker which is in front, and shows the
// shutter only while one is: the right moment is on the screen, and the shutter says when. The shutter is settled
// late in the frame, after the tracker's own timed steps have shown it, so that it never flickers on over an empty
// road.
struct PassingCars : Component {
    Ref<Task6_Tracker> tracker;
    RefList<Object> cars;  // one per speeder
    Ref<Label> speed;
    float clock = 0;
    int front = -1;  // the speeder in the frame, -1 for none

    void update() override {
        clock += time().delta;
        const int slot = int(clock / kGap);
        front = -1;
        float frontX = 0;
        for (size_t i = 0; i < kSpeeders.size(); ++i) {
            // The last slot of this car, and how far it has come since.
            const int n = int(kSpeeders.size());
            const int mine = slot - ((slot - int(i)) % n + n) % n;
            const float v = float(kSpeeders[i].kmh) / 3.6f;
            const float x = kRoadFrom + v * (clock - float(mine) * kGap);
            const bool onRoad = mine >= 0 && x < kRoadTo;
            cars[i]->setActive(onRoad);
            if (!onRoad) continue;
            cars[i]->transform().setPosition({x, 0, mine % 2 ? kInner : kOuter});
            if (x > kFrameFrom && x < kFrameTo && x > frontX) front = int(i), frontX = x;
        }
        if (front >= 0) ((*tracker).*kTellTracker[size_t(front)])();
        const std::string shown = front >= 0 ? fmt::format("{} km/h", kSpeeders[size_t(front)].kmh) : "-- km/h";
        if (speed && speed->text != shown) speed->text = shown;
    }

    // The view comes up with the shutter already shown; it goes at once when no speeder is there yet.
    void onEnable() override { lateUpdate(); }
    void onDisable() override { front = -1; }

    void lateUpdate() override {
        const bool between = tracker->Scanz->activeSelf();  // not while a photo is under way
        if (!between) return;
        if (front >= 0 && !tracker->Shutter_BT->activeSelf()) tracker->Shutter_BT->setActive(true);
        if (front < 0 && tracker->Shutter_BT->activeSelf()) tracker->Shutter_Off();
    }
};

// The scan line runs down the viewfinder and back.
struct ScanSweep : Component {
    float clock = 0;
    void update() override {
        clock += time().delta;
        const float y = 140 + 800 * (0.5f - 0.5f * std::cos(clock * 1.6f));
        object().get<Widget>()->place({0.5f, 0}, {0, y}, {1560, 6});
    }
};

Object& fullScreen(Object& parent, const std::string& name, Color color, bool swallow) {
    Object& o = screens::panel(parent, name, color, 0);
    o.get<Widget>()->stretch();
    o.get<Image>()->raycastTarget = swallow;
    return o;
}

// The viewfinder: corner brackets, rows of dots on the thirds, a cross in the middle, the red recording dot.
Object& viewfinder(Object& canvas) {
    Object& o = screens::area(canvas, "DottedScreen");
    o.get<Widget>()->stretch();
    const Color line = pal::white.withAlpha(0.85f);
    auto bar = [&](Vec2 anchor, Vec2 inset, Vec2 size) {
        Object& b = screens::panel(o, "Mark", line, 2);
        b.get<Widget>()->place(anchor, inset, size);
        b.get<Image>()->raycastTarget = false;
    };
    // The frame keeps clear of the round map and the top buttons.
    for (Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
        const Vec2 inset{390, corner.y == 0 ? 250 : 70};
        bar(corner, inset, {120, 8});
        bar(corner, inset, {8, 120});
    }
    bar({0.5f, 0.5f}, {0, 0}, {70, 4});
    bar({0.5f, 0.5f}, {0, 0}, {4, 70});
    for (float row : {1.0f / 3, 2.0f / 3})
        for (int k = 0; k < 25; ++k) {
            Object& dot = screens::panel(o, "Dot", pal::white.withAlpha(0.45f), 4);
            dot.get<Widget>()->place({float(k + 1) / 26, row}, {0, 0}, {8, 8});
            dot.get<Image>()->raycastTarget = false;
        }
    Object& rec = screens::panel(o, "Rec", pal::red, 14);
    rec.get<Widget>()->place({0, 0}, {48, 520}, {28, 28});
    rec.get<Image>()->raycastTarget = false;
    screens::text(o, "RecText", "SPEED CAM", screens::kSmall, pal::white, TextAlign::Left)
        .object()
        .get<Widget>()
        ->place({0, 0}, {90, 510}, {220, 48});
    // What to do here, in the frame itself.
    Object& hint = screens::panel(o, "Hint", pal::ink.withAlpha(0.82f), 30);
    hint.get<Widget>()->place({0.5f, 0}, {0, 262}, {900, 80});
    hint.get<Image>()->raycastTarget = false;
    screens::text(hint, "Text", "Tap the shutter while a speeding car is in the frame", screens::kSmall)
        .object()
        .get<Widget>()
        ->stretch(24, 6, 24, 6);
    return o;
}

}  // namespace

void buildSpeedCameraTask(Rig& rig, Object& root) {
    World& w = rig.w;
    GameManager& gm = *rig.GM;
    Object& data = w.create("Task6Objects", &root);
    data.setActive(false);

    Object& car = taskCar(rig, "Task6Car", kElectric, kCameraStart, 90, data);
    Object& stop = chase::beacon(w, "Task6Destination", kCameraStop, kCameraAmber, "photo_camera", data);
    stop.tag = "Task3EndPoint";
    stop.add<BoxCollider>(Vec3(12, chase::kGoalHeight, city::kLaneWidth * 2), Vec3(0, chase::kGoalHeight / 2, 0))
        .setTrigger(true);
    // Over the outer lane: the avenue's far kerb is on the drivers' left.
    constexpr float kAvenueHalf = city::roadHalfWidth(city::kMainLine);
    chase::aheadSign(w, "Task6Ahead", {kCameraStop.x - 30, 0, kOuter}, 90, kAvenueHalf - kOuter, kAvenueHalf + kOuter,
                     kCameraAmber, data);
    // With the car, so that it goes when the camera's view comes up.
    Object& route = chase::routeLine(rig, "Task6Route", kCameraStart, kCameraStop, kCameraAmber, *car.parent());
    route.setActive(true);
    Object& parking = w.create("DestinedPos", &data);
    parking.transform().setPositionAndRotation(kCameraParking, fromEuler({0, 90, 0}));

    ClockHud hud = clockHud(rig, "Task6", "Drive to the speed camera: {} m", car, stop);
    Object& tracking = w.create("Task6Tracker", &data);
    auto& t = tracking.add<Task6_Tracker>();
    car.add<ContactRelay>().tracker = &t;
    t.GM = rig.GM;
    t.enterScenario = true;
    t.timeLeft = fairLimit(rig, kCameraStart, kCameraStop);
    t.timerText = hud.timerText;
    t.CountSound = hud.CountSound;
    t.WarningPanel = hud.WarningPanel;
    t.Timer = hud.Timer;
    t.Destination = &stop;
    t.MainCar.push_back(car.parent());
    t.Carpos = &car;
    t.DestinedPos = &parking;

    // The camera's own view from its lens, with the speeders that pass it.
    Object& view = w.create("TaskCut", &data);
    Object& lens = *rig.city->speedCamera->find("Lens");
    // From the lens, down the lanes it watches rather than along the lamps of its own pavement.
    const Vec3 from = lens.transform().position();
    view.transform().setPositionAndRotation(from, lookRotation(Vec3(kFrameFrom, 0.5f, kInner - 1) - from));
    auto& eye = view.add<Camera>();
    eye.priority = kCutSceneCameraPriority - 10;  // over the car's, under the cut scenes'
    eye.fieldOfView = 38;
    eye.farClip = city::kViewDistance;
    auto& passing = view.add<PassingCars>();
    passing.tracker = &t;
    for (const Speeder& s : kSpeeders)
        passing.cars.push_back(&vehicles::civilianModel(w, s.kind, s.paint, {kRoadFrom, 0, kOuter}, 90, &view));
    view.setActive(false);
    t.TaskCut = &view;

    // The camera's screens, over the countdown and under the end screens.
    Object& ui = screens::canvas(w, "Task6Camera", 9);
    gm.Task6_Data.push_back(&data);
    gm.Task6_Data.push_back(hud.canvas);
    gm.Task6_Data.push_back(&ui);

    Object& finder = viewfinder(ui);
    finder.setActive(false);
    t.DottedScreen = &finder;
    // Under the viewfinder, so that it shows only with the view; its own switch is the photo's.
    Object& scan = screens::panel(finder, "Scanz", Color::hex(0x7FE3FF).withAlpha(0.7f), 3);
    scan.get<Image>()->raycastTarget = false;
    scan.get<Widget>()->place({0.5f, 0}, {0, 140}, {1560, 6});
    scan.add<ScanSweep>();
    t.Scanz = &scan;

    Object& bar = screens::panel(ui, "SpeedCheckBar", pal::ink.withAlpha(0.9f), 36);
    bar.get<Widget>()->place({0.5f, 0}, {0, 150}, {330, 96});
    bar.get<Image>()->raycastTarget = false;
    screens::icon(bar, "Icon", "photo_camera", kCameraAmber)
        .object()
        .get<Widget>()
        ->place({0, 0.5f}, {20, 0}, {56, 56});
    screens::text(bar, "Label", "Photo", screens::kSmall, pal::white, TextAlign::Left)
        .object()
        .get<Widget>()
        ->place({0, 0.5f}, {88, 0}, {100, 60});
    Label& counter = screens::text(bar, "SpeedCheckCounter", "1", screens::kBody, pal::gold);
    counter.bold = true;
    counter.object().get<Widget>()->place({0, 0.5f}, {190, 0}, {50, 60});
    screens::text(bar, "OfThree", "of 3", screens::kSmall, pal::white, TextAlign::Left)
        .object()
        .get<Widget>()
        ->place({0, 0.5f}, {244, 0}, {76, 60});
    bar.setActive(false);
    t.SpeedCheckBar = &bar;
    t.SpeedCheckCounter = &counter;

    Object& speedPanel = screens::panel(ui, "TargetSpeedParent", pal::ink.withAlpha(0.9f), 36);
    speedPanel.get<Widget>()->place({0.5f, 1}, {0, 50}, {470, 150});
    speedPanel.get<Image>()->raycastTarget = false;
    Object& sign = screens::panel(speedPanel, "Limit", pal::white, 56);
    sign.get<Widget>()->place({0, 0.5f}, {20, 0}, {112, 112});
    sign.get<Image>()->raycastTarget = false;
    Object& rim = screens::panel(sign, "Rim", pal::red, 50);
    rim.get<Widget>()->stretch(6, 6, 6, 6);
    Object& face = screens::panel(rim, "Face", pal::white, 40);
    face.get<Widget>()->stretch(12, 12, 12, 12);
    screens::text(face, "Number", std::to_string(kLimit), screens::kBody, pal::ink).bold = true;
    Label& speed = screens::text(speedPanel, "Speed", "-- km/h", screens::kTitle * 0.8f, pal::gold, TextAlign::Left);
    speed.bold = true;
    speed.object().get<Widget>()->stretch(150, 14, 20, 14);
    speedPanel.setActive(false);
    t.TargetSpeedParent = &speedPanel;
    passing.speed = &speed;

    Button& shutter = roundButton(ui, "Shutter_BT", "photo_camera", {1, 0.5f}, {80, 60}, 240,
                                  {HANDLER(t, OnShutter_Click)}, screens::Tone::Gold);
    shutter.hotkeys = {"Space"};
    shutter.object().setActive(false);
    t.Shutter_BT = &shutter.object();

    Object& flash = fullScreen(ui, "ShutterSpeed", pal::white.withAlpha(0.9f), false);
    flash.setActive(false);
    t.ShutterSpeed = &flash;
    Object& fade = fullScreen(ui, "FadePAnel", Color::hex(0x05080F), true);
    fade.setActive(false);
    t.FadePAnel = &fade;

    t.Source = &ui.add<AudioSource>();
    t.Shutterx = w.system<AudioSystem>().library.get("Shutter");

    Object& photo = photoCut(rig, data);
    t.SpeedCut = &photo;
    for (auto [field, name] : {std::pair{&Task6_Tracker::Turismo, "Turismo"},
                               {&Task6_Tracker::SUV, "SUV"},
                               {&Task6_Tracker::Etron, "Etron"},
                               {&Task6_Tracker::Jeep, "Jeep"},
                               {&Task6_Tracker::Bus, "Bus"}})
        t.*field = photo.find(name);

    float length = 0;
    gm.TaskCut_Start[kEntry] = &cameraStartCut(rig, root, length);
    gm.TaskStartCut_Delay[kEntry] = length;
    gm.TaskCut_End[kEntry] = &cameraEndCut(rig, root, length);
    gm.TaskEndCut_Delay[kEntry] = length;
}

}  // namespace game::gameplay::clock
