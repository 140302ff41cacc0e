#include "Scripts/missions/Task3_Tracker.h"

#include <cmath>
#include <string>

#include "Engine/audio/AudioSource.h"
#include "Engine/physics/Collider.h"
#include "Engine/ui/Label.h"
#include "Scripts/missions/GameManager.h"

namespace {
constexpr float kWarningBelow = 30;
constexpr eng::Color kWarningRed{1, 0, 0, 1};
}  // namespace

bool runTaskClock(float& timeLeft, bool& warningArmed, const TaskClockHud& hud, float dt) {
    timeLeft -= dt;
    const bool ranOut = timeLeft < 0;
    if (ranOut) timeLeft = 0;
    if (timeLeft < kWarningBelow && warningArmed) {
        if (hud.timerText) hud.timerText->color = kWarningRed;
        hud.WarningPanel->setActive(true);
        hud.CountSound->play();
        warningArmed = false;
    }
    if (hud.timerText) {
        // nearbyint rounds in the default mode, to nearest with halves to even: 0.5 reads 0 and 2.5 reads 2.
        std::string shown = std::to_string(int(std::nearbyint(timeLeft)));
        if (hud.timerText->text != shown) hud.timerText->text = std::move(shown);
    }
    return ranOut;
}

void Task3_Tracker::start() {
    canCollide = true;
    counting_ = true;
}

void Task3_Tracker::update() {
    if (!counting_) return;
    if (!runTaskClock(timeLeft, enterScenario, {timerText, CountSound, WarningPanel}, time().delta)) return;
    counting_ = false;
    // A car that crosses the end point in the moment the failure panel comes up has still lost.
    canCollide = false;
    OnTimerEnd();
}

void Task3_Tracker::onTriggerEnter(eng::Collider& other) {
    if (!other.object().compareTag("Task3EndPoint") || !canCollide) return;
    canCollide = false;
    counting_ = false;
    GM->TaskEnd_Cut();
}

void Task3_Tracker::OnTimerEnd() { GM->Failed_TaskCaller(); }
