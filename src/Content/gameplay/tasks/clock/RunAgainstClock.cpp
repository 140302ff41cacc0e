// The run against the clock: the task car waits on the police station's forecourt; a green line leads across town to
// the flag by the north-eastern ring road, and the countdown runs from the moment the car is handed over.
#include "Content/gameplay/days/chase/Chase.h"
#include "Content/gameplay/tasks/clock/Clock.h"
#include "Engine/physics/Collider.h"
#include "Engine/scene/World.h"
#include "Scripts/missions/GameManager.h"
#include "Scripts/missions/Task3_Tracker.h"

namespace game::gameplay::clock {

using namespace eng;

namespace {
constexpr size_t kEntry = 2;  // task 3
}  // namespace

void buildRunAgainstClock(Rig& rig, Object& root) {
    World& w = rig.w;
    GameManager& gm = *rig.GM;

    Object& data = w.create("Task3Objects", &root);
    data.setActive(false);
    Object& car = taskCar(rig, "Task3Car", kCoupeCar, kRunStart, 90, data);

    Object& end = chase::beacon(w, "Task3EndPoint", kRunEnd, kClockGreen, "flag", data);
    end.tag = "Task3EndPoint";
    // Across the street's lane heading east, low enough for the car's lower collider alone.
    end.add<BoxCollider>(Vec3(14, chase::kGoalHeight, 8), Vec3(0, chase::kGoalHeight / 2, 0)).setTrigger(true);
    chase::aheadSign(w, "Task3Ahead", kRunEnd + Vec3(-30, 0, 0), 90, city::kLaneWidth * 1.5f, city::kLaneWidth / 2,
                     kClockGreen, data);
    Object& route = chase::routeLine(rig, "Task3Route", kRunStart, kRunEnd, kClockGreen, data);
    route.setActive(true);

    ClockHud hud = clockHud(rig, "Task3", "Race to the green flag: {} m", car, end);
    auto& tracker = car.add<Task3_Tracker>();
    tracker.GM = rig.GM;
    tracker.enterScenario = true;
    tracker.timeLeft = fairLimit(rig, kRunStart, kRunEnd);
    tracker.timerText = hud.timerText;
    tracker.CountSound = hud.CountSound;
    tracker.WarningPanel = hud.WarningPanel;

    gm.Task3_Data.push_back(&data);
    gm.Task3_Data.push_back(hud.canvas);
    float length = 0;
    gm.TaskCut_Start[kEntry] = &runStartCut(rig, root, length);
    gm.TaskStartCut_Delay[kEntry] = length;
    gm.TaskCut_End[kEntry] = &runEndCut(rig, root, length);
    gm.TaskEndCut_Delay[kEntry] = length;
}

}  // namespace game::gameplay::clock
