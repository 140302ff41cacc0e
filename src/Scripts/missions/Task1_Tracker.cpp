#include "Scripts/missions/Task1_Tracker.h"

#include <algorithm>
#include <chrono>
#include <string>

#include "Engine/core/Math.h"
#include "Engine/physics/Rigidbody.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Label.h"
#include "Kits/car/CarAIDriver.h"
#include "Scripts/missions/GameManager.h"

using namespace std::chrono_literals;

namespace {

constexpr float kLost = 170;     // metres: the escort has failed
constexpr float kWatched = 120;  // metres: below it the gauge and the label follow the gap
constexpr float kWarning = 80;   // metres: the falling-behind warning
constexpr float kFillPerMetre = 0.009f;

}  // namespace

void Task1_Tracker::start() {
    Tracking_ID = true;
    Closure_Parent->setActive(true);
    cam->setActive(true);
    after(1s, &Task1_Tracker::now);
}

void Task1_Tracker::now() { cam->setActive(true); }

void Task1_Tracker::onDisable() {
    if (Closure_Parent) Closure_Parent->setActive(false);
    if (WarningPanel) WarningPanel->setActive(false);
}

void Task1_Tracker::update() {
    if (!Tracking_ID || !target) return;
    const float d = eng::distance(transform().position(), target->transform().position());
    if (d > kLost) {
        Tracking_ID = false;
        GM->Failed_TaskCaller();
        AIScript->setEnabled(false);
        RB->isKinematic = true;
        return;
    }
    if (d >= kWatched) return;
    // Exactly at the line the warning keeps the state it had.
    if (d < kWarning) WarningPanel->setActive(false);
    if (d > kWarning) WarningPanel->setActive(true);
    Closure->fillAmount = std::clamp(d * kFillPerMetre, 0.f, 1.f);
    // Written only when the whole metres change: a new string each frame is garbage for nothing.
    const int metres = int(d);
    if (metres == Distance_Pointer && !DistanceCalculator->text.empty()) return;
    Distance_Pointer = metres;
    DistanceCalculator->text = std::to_string(metres) + " m";
}
