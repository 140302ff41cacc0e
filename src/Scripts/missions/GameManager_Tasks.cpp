// The six side tasks' shared flow: the choice of a task, its fade, loading panel and start cut scene, the task put
// into play, its end cut scene with the success screen, the failure panel, and the skip, restart, abort and
// objective-panel buttons. The trackers among each task's objects call the end and the failure.
#include <chrono>
#include <initializer_list>

#include "Engine/audio/AudioSource.h"
#include "Engine/scene/Transform.h"
#include "Engine/ui/Canvas.h"
#include "Kits/minimap/MinimapMarker.h"
#include "Scripts/missions/GameManager.h"
#include "Scripts/missions/MissionCycle.h"
#include "Scripts/missions/Task4_Trigger.h"
#include "Scripts/missions/VehiclePicker.h"
#include "Settings/Keys.h"

using namespace std::chrono_literals;

namespace {

constexpr auto kFadeTime = 2s;
constexpr auto kLoadingTime = 5s;
constexpr auto kFailedDataDelay = 0.1s;
constexpr auto kRestartDelay = 5s;
// The fine task begins on foot here; the others begin at the wheel of the car in their data.
constexpr size_t kOnFootStart = 3;

struct TaskPlan {
    int slot;                                      // the cycle slot the task writes, so the next mission follows it
    eng::RefList<eng::Object> GameManager::*data;  // what the task puts into play
    void (VehiclePicker::*traffic)();              // the traffic of a driving task; none on foot
};

constexpr TaskPlan kTasks[] = {
    {0, &GameManager::Task1_Data, &VehiclePicker::Task1_TrafficEnable},
    {1, &GameManager::Task2_Data, &VehiclePicker::RideTraffic_Enable},
    {8, &GameManager::Task3_Data, &VehiclePicker::RideTraffic_Enable},
    {6, &GameManager::Task4_Data, nullptr},
    {3, &GameManager::Task5_Data, &VehiclePicker::RideTraffic_Enable},
    {5, &GameManager::Task6_Data, &VehiclePicker::RideTraffic_Enable},
};

constexpr bool slotsMatchTheCycle() {
    for (int task = 1; task <= 6; ++task)
        if (slotOf(CycleMission::Kind::Task, task) != kTasks[task - 1].slot) return false;
    return true;
}
static_assert(slotsMatchTheCycle());

// The plan of task 1..6, or none for any other number.
const TaskPlan* planOf(int task) { return task >= 1 && task <= 6 ? &kTasks[task - 1] : nullptr; }

size_t taskIndex(int task) { return size_t(task - 1); }

void showAll(const eng::RefList<eng::Object>& objects, bool on) {
    for (const auto& o : objects) o->setActive(on);
}
void showAll(std::initializer_list<eng::Ref<eng::Object>> objects, bool on) {
    for (const auto& o : objects) o->setActive(on);
}

// The fine zone on the player shows a parked car's fine button while he stands at it, and only in the fine task.
void switchFineZone(eng::Object& player, bool on) {
    eng::Ref<Task4_Trigger>(player.get<Task4_Trigger>())->setEnabled(on);
}

// The task begin, shared by the start cut's end and its skip button.
void beginTask(GameManager& gm, int task) {
    const TaskPlan& plan = *planOf(task);
    const size_t entry = taskIndex(task);
    gm.SkipStartT_BT->setActive(false);
    gm.TaskCut_Start[entry]->setActive(false);
    gm.BG_Sound->play();
    showAll({gm.PauseBt, gm.CashBar}, true);

    showAll(gm.*plan.data, true);
    if (plan.traffic) {
        gm.CarController->setActive(true);
        (*gm.VP.*plan.traffic)();
    } else {
        showAll(gm.Armorthings, false);
        const bool remotePowers = keys::isTrue(gm.settings(), keys::powerByRemote);
        for (size_t i = 0; i < gm.FightButtons.size(); ++i) {
            if (remotePowers) gm.FightButtonsRemote[i]->setActive(false);
            gm.FightButtons[i]->setActive(false);
        }
        gm.Police_Player->transform().copyPose(gm.PlayerTaskStart_Pos[kOnFootStart]->transform());
        showAll(gm.MainCharacter, true);
        gm.MI->setEnabled(true);
        gm.PlayerCanvas->setEnabled(true);
        switchFineZone(*gm.MainPlayer, true);
        gm.MainPlayer->setActive(true);
    }
    showAll({gm.AbortTask, gm.Daynight_BT}, true);
}

// The start sequence of task `task`: the fade, the loading panel, the start cut scene, then the task.
eng::Sequence taskStart(GameManager& gm, int task) {
    const size_t entry = taskIndex(task);
    showAll({gm.NitroBooster, gm.PauseBt, gm.CashBar}, false);
    gm.Fader->setActive(true);
    co_await kFadeTime;

    showAll(gm.RCC_Cars, false);
    gm.CarController->setActive(false);
    gm.Fader->setActive(false);
    for (const auto& panel : gm.Task_Loading) panel->setActive(false);
    gm.Task_Loading[entry]->setActive(true);
    co_await kLoadingTime;

    gm.Task_Loading[entry]->setActive(false);
    gm.TaskCut_Start[entry]->setActive(true);
    gm.BG_Sound->stop();
    gm.SkipStartT_BT->setActive(true);
    co_await eng::seconds(gm.TaskStartCut_Delay[entry]);
    // A skip has begun the task already.
    if (gm.settings().get(keys::TaskSkipped) != 0) co_return;
    beginTask(gm, task);
}

// The end cut scene, then the success screen unless a skip showed it already.
eng::Sequence taskEnd(GameManager& gm, int task) {
    const size_t entry = taskIndex(task);
    gm.TaskCut_End[entry]->setActive(true);
    gm.SkipEndT_BT->setActive(true);
    co_await eng::seconds(gm.TaskEndCut_Delay[entry]);
    // A skip has shown the success screen already.
    if (gm.settings().get(keys::TaskSkippedEnd) != 0) co_return;
    gm.SkipEndT_BT->setActive(false);
    gm.TaskCut_End[entry]->setActive(false);
    gm.BG_Sound->play();
    gm.Success_Screen->setActive(true);
}

// The failure panel at once, the task's objects a moment later.
eng::Sequence taskFailed(GameManager& gm, int task) {
    gm.FailTask_Panel->setActive(true);
    co_await kFailedDataDelay;
    showAll(gm.*planOf(task)->data, false);
}

}  // namespace

// A number that names no task starts nothing, so the player is not taken out of free roam into nothing.
void GameManager::TaskSelector(int TaskID) {
    const TaskPlan* plan = planOf(TaskID);
    if (!plan) return;
    eng::Settings& s = settings();
    BGPlayer->clip = BGSound;
    BGPlayer->play();
    s.set(keys::Flipper, 2);
    s.set(keys::TaskRestarted, TaskID);
    PlayerCanvas->setEnabled(false);
    PlayerCanvas2->setEnabled(false);
    showAll({Daynight_BT, Car, CarBar, RespawnBT}, false);

    s.set(keys::IncomingMission, plan->slot);
    if (!plan->traffic) Tsk4_PrefsReset();
    s.set(keys::TaskSkipped, 0);
    s.set(keys::INMISSION, 1);
    s.set(keys::Ambiguity, 1);

    showAll({TaskOpener_Holder, VehiclesGarage, AimCanvasX, SirenBT, SirenBT2, DeadCounter, PlayerInventory,
             ExitVehicle, VSpawn, MobileScreen},
            false);
    CurrentTask = TaskID;
    showAll(Armorthings, false);
    showAll(Day_Particles, false);
    s.set(keys::OnRoad, 1);

    showAll(MainCharacter, false);
    MI->setEnabled(false);
    Police_Player->transform().setPosition(RestPlayerPos->transform().position());
    PlayerScripts_Disable();

    run(taskStart(*this, TaskID));
    DayOpener_Holder->setActive(false);
    VP->FindPacks();
    TrafficParent->setActive(false);
}

// Both the skip and the cut's own end lead to the same task begin; the waiting sequence then finds the skip noted.
void GameManager::SkipStart_Task() {
    if (!planOf(CurrentTask)) return;
    TaskCut_Start[taskIndex(CurrentTask)]->setActive(false);
    settings().set(keys::TaskSkipped, 1);
    beginTask(*this, CurrentTask);
}

void GameManager::TaskEnd_Cut() {
    const TaskPlan* plan = planOf(CurrentTask);
    if (!plan) return;
    Daynight_BT->setActive(false);
    settings().set(keys::TaskSkippedEnd, 0);
    AbortTask->setActive(false);

    showAll(this->*plan->data, false);
    CarController->setActive(false);
    for (const auto& cut : TaskCut_End) cut->setActive(false);
    BG_Sound->stop();
    switchFineZone(*MainPlayer, false);
    run(taskEnd(*this, CurrentTask));
}

// The skip button hides itself in the scene; the end sequence then finds the skip noted.
void GameManager::Skip_EndTask() {
    if (!planOf(CurrentTask)) return;
    TaskCut_End[taskIndex(CurrentTask)]->setActive(false);
    settings().set(keys::TaskSkippedEnd, 1);
    BG_Sound->play();
    Success_Screen->setActive(true);
}

void GameManager::Failed_TaskCaller() {
    if (!planOf(CurrentTask)) return;
    AbortTask->setActive(false);
    run(taskFailed(*this, CurrentTask));
}

// The next start reads RestartTask and selects the task kept in TaskRestarted.
void GameManager::Restart_Task() {
    LoadingPanel->setActive(true);
    settings().set(keys::RestartTask, 1);
    after(kRestartDelay, &GameManager::Late_Restart);
}

// The task's objects stay as they are: the abort button goes on to the reload that clears them.
void GameManager::Abort_Task() {
    switchFineZone(*MainPlayer, false);
    VP->CheckforWhichMission();
}

void GameManager::TaskPopup_panel(int pno) {
    if (pno < 0 || pno >= int(TaskObjective_Panel.size())) return;
    TaskObjective_Panel[size_t(pno)]->setActive(true);
}
