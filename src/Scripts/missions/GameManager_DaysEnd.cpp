// How a day ends, won or lost, the mission car that days 2 and 3 hand the player, and the map markers of won days.
#include <chrono>

#include "Ads/Managers/PlacementRule.h"
#include "Engine/audio/AudioSource.h"
#include "Engine/ui/Canvas.h"
#include "Scripts/missions/GameManager.h"
#include "Settings/Keys.h"

using namespace std::chrono_literals;

namespace {

// The defeat cut scene's length: the failed screen comes when it ends.
constexpr auto kDefeatCut = 11.5s;

}  // namespace

void GameManager::SetJeep() {
    Lambo->setActive(false);
    Jeep->setActive(true);
    LamboMap->setActive(false);
    JeepMap->setActive(true);
}

void GameManager::SetLambo() {
    Lambo->setActive(true);
    Jeep->setActive(false);
    LamboMap->setActive(true);
    JeepMap->setActive(false);
}

void GameManager::Mission_Success() {
    ITEMS->setActive(false);
    PassOpenerBT->setActive(false);
    Success_Screen->setActive(true);
    DayPref_Saver();
    BG_Sound->stop();
    WinMusic->play();
    PlacementRule(settings(), keys::interPlacement_LevelWin);
}

// A won day stays won: nothing sets these back.
void GameManager::DayPref_Saver() { keys::setNumbered(settings(), keys::DayCompleted, CurrentDay, 1); }

// The inspection tools go after the passports close, since closing them brings the tools back.
void GameManager::Mission_Failed() {
    AbortMission_BT->setActive(false);
    Close_Passports();
    ITEMS->setActive(false);
    PauseBt->setActive(false);
    CarStatusObject->setActive(false);
    CarController->setActive(false);
    PassOpenerBT->setActive(false);

    BG_Sound->stop();
    LossMusic->play();
    MainPlayer->setActive(false);
    DeafeatCut->setActive(true);
    after(kDefeatCut, &GameManager::LateLose);
}

void GameManager::LateLose() {
    Failed_Screen->setActive(true);
    PlacementRule(settings(), keys::interPlacement_LevelFailed);
}

// Free roam's start shows every marker; this hides those of won days each time the player drives off.
void GameManager::DayCheck() {
    for (int day = 1; day <= int(keys::DayCompleted.size()); ++day)
        if (settings().get(*keys::numbered(keys::DayCompleted, day)) == 1)
            Day_Particles[size_t(day - 1)]->setActive(false);
}
