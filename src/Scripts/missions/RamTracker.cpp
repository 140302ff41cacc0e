/*
 * Keeps the ram count in the damage bar's fill and reports the outcome to the game manager. A
 * touch adds a quarter and clears canCollide, which only the car's exit sets again; the fourth ram
 * calls the GameManager function that the subclass handed to the constructor. Independently of
 * that, update refreshes the distance label and runs the countdown. start must empty the bar, as
 * there is no other counter to reset.
 */
#include "Scripts/missions/RamTracker.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "Engine/core/Math.h"
#include "Engine/physics/Collider.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Label.h"
#include "Scripts/missions/GameManager.h"

namespace {

// A quarter is exact in a float, so the second ram lands on exactly 0.5 and does not pass the
// strict smoke test.
constexpr float kPerRam = 0.25f;
constexpr float kSmoking = 0.5f;  // above it, from the third ram
constexpr float kBurning = 0.8f;  // above it, the fourth ram

}  // namespace

Task2_Tracker::Task2_Tracker() : RamTracker(&GameManager::Task2_endFunc) {}
Task5_Tracker::Task5_Tracker() : RamTracker(&GameManager::TaskEnd_Cut) {}

void RamTracker::start() {
    DamageBar->fillAmount = 0;
    Tracking_ID = true;
    Damage_Parent->setActive(true);
    timeRemaining = totalTime;
}

void RamTracker::onDisable() {
    // This can run while the scene unloads, when either object may be gone already.
    if (Damage_Parent) Damage_Parent->setActive(false);
    if (WarningPanel) WarningPanel->setActive(false);
}

void RamTracker::update() {
    if (target) {
        const int metres = int(eng::distance(transform().position(), target->transform().position()));
        Distance_Pointer = metres;
        // The text is rebuilt only when the whole metre changes; the initial -1 matches no
        // distance, so the first frame writes it.
        if (metres != shownMetres_) {
            shownMetres_ = metres;
            DistanceCalculator->text = std::to_string(metres) + " m";
        }
    }
    if (Tracking_ID) {
        timeRemaining -= time().delta;
        if (timeRemaining < 0) {
            // Zero makes the label read 0:00, and clearing Tracking_ID keeps the next frame from
            // reporting the failure again.
            timeRemaining = 0;
            Tracking_ID = false;
            OnTimerEnd();
        }
    }
    showTime();
}

void RamTracker::showTime() {
    if (!timerText) return;
    const int whole = int(std::floor(timeRemaining));
    if (whole == shownSeconds_) return;
    shownSeconds_ = whole;
    const float t = timeRemaining;
    const int minutes = int(std::floor(t / 60)), seconds = int(std::floor(std::fmod(t, 60.f)));
    // For example, 65.4 s gives 1 minute and 5 seconds, and the padding zero makes it 1:05.
    timerText->text = std::to_string(minutes) + (seconds < 10 ? ":0" : ":") + std::to_string(seconds);
}

void RamTracker::OnTimerEnd() { GM->Failed_TaskCaller(); }

void RamTracker::onTriggerEnter(eng::Collider& other) {
    if (!canCollide || !other.object().compareTag("CriminalCar")) return;
    DamageBar->fillAmount = std::clamp(DamageBar->fillAmount + kPerRam, 0.f, 1.f);
    if (DamageBar->fillAmount > kSmoking) Smoke->setActive(true);
    if (DamageBar->fillAmount > kBurning) {
        Fire->setActive(true);
        GameManager& gm = *GM;
        (gm.*fourthRam_)();
    }
    canCollide = false;
}

void RamTracker::onTriggerExit(eng::Collider& other) {
    if (other.object().compareTag("CriminalCar")) canCollide = true;
}
