#include "Scripts/missions/Task6_Tracker.h"

#include <array>
#include <string>

#include "Engine/audio/AudioSource.h"
#include "Engine/physics/Collider.h"
#include "Engine/ui/Label.h"
#include "Scripts/missions/GameManager.h"
#include "Scripts/missions/Task3_Tracker.h"

namespace {

constexpr int kPhotos = 3;

// The photographed model of each value of `CurrentCar`, 1..5.
using Model = eng::Ref<eng::Object> Task6_Tracker::*;
constexpr std::array<Model, 5> kModels = {&Task6_Tracker::Turismo, &Task6_Tracker::SUV, &Task6_Tracker::Etron,
                                          &Task6_Tracker::Jeep, &Task6_Tracker::Bus};

}  // namespace

void Task6_Tracker::start() {
    CarCounter = 1;
    showCounter();
    canCollide = true;
    CanUpdate = true;
}

void Task6_Tracker::update() {
    if (!CanUpdate) return;
    if (!runTaskClock(timeLeft, enterScenario, {timerText, CountSound, WarningPanel}, time().delta)) return;
    CanUpdate = false;
    // Reaching the camera in the moment the failure panel comes up would open its view over the panel.
    canCollide = false;
    OnTimerEnd();
}

void Task6_Tracker::onTriggerEnter(eng::Collider& other) {
    if (!other.object().compareTag("Task3EndPoint") || !canCollide) return;
    canCollide = false;
    // The car is there in time: the clock stops now, not after the fade, so that the fade cannot lose the task.
    CanUpdate = false;
    FadePAnel->setActive(true);
    after(std::chrono::seconds(2), &Task6_Tracker::LateFuncs);
}

void Task6_Tracker::LateFuncs() {
    CanUpdate = false;
    for (auto& o : MainCar) o->setActive(false);
    Destination->setActive(false);
    Timer->setActive(false);
    FadePAnel->setActive(false);
    SpeedCheckBar->setActive(true);
    GM->Task6_Poster();
    for (auto* o : {&Shutter_BT, &TaskCut, &DottedScreen, &TargetSpeedParent}) (*o)->setActive(true);
    Carpos->transform().setPositionAndRotation(DestinedPos->transform().position(),
                                               DestinedPos->transform().rotation());
}

void Task6_Tracker::OnShutter_Click() {
    if (developing_) return;
    developing_ = true;
    ShutterSpeed->setActive(true);
    run(Photo());
}

eng::Sequence Task6_Tracker::Photo() {
    using namespace std::chrono_literals;
    if (CurrentCar >= 1 && CurrentCar <= int(kModels.size()))
        for (size_t i = 0; i < kModels.size(); ++i) (this->*kModels[i])->setActive(int(i) + 1 == CurrentCar);
    Source->clip = Shutterx;
    Source->play();

    co_await 0.1s;
    for (auto* o : {&Scanz, &ShutterSpeed, &Shutter_BT}) (*o)->setActive(false);
    FadePAnel->setActive(true);

    co_await 2s;
    for (auto* o : {&FadePAnel, &TaskCut, &TargetSpeedParent, &DottedScreen}) (*o)->setActive(false);
    SpeedCut->setActive(true);

    co_await 5s;
    // The jeep and the bus keep their state: a jeep photographed stays in the photo until the next one.
    for (auto* o : {&Turismo, &SUV, &Etron, &SpeedCut}) (*o)->setActive(false);
    for (auto* o : {&TaskCut, &TargetSpeedParent, &DottedScreen, &Shutter_BT, &Scanz}) (*o)->setActive(true);
    developing_ = false;

    if (CarCounter < kPhotos) {
        ++CarCounter;
        showCounter();
    } else {
        GM->TaskEnd_Cut();
    }
}

void Task6_Tracker::showCounter() { SpeedCheckCounter->text = std::to_string(CarCounter); }

void Task6_Tracker::Car1() { CurrentCar = 1; }
void Task6_Tracker::Car2() { CurrentCar = 2; }
void Task6_Tracker::Car3() { CurrentCar = 3; }
void Task6_Tracker::Car4() { CurrentCar = 4; }
void Task6_Tracker::Car5() { CurrentCar = 5; }

void Task6_Tracker::Shutter_Off() { Shutter_BT->setActive(false); }

void Task6_Tracker::OnTimerEnd() { GM->Failed_TaskCaller(); }
