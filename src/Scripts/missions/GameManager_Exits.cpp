// The ways out of a visit: each writes the hand-over key that the next start reads, and loads a scene, most of them
// after the loading panel has shown for a while. Nothing cancels the wait: the load ends the visit, and a second
// press's call dies with it.
#include <chrono>
#include <optional>
#include <string_view>

#include "Engine/audio/AudioSource.h"
#include "Engine/scene/World.h"
#include "Scripts/missions/GameManager.h"
#include "Scripts/missions/MissionCycle.h"
#include "Settings/Keys.h"

using namespace std::chrono_literals;

namespace {

constexpr std::string_view kGameScene = "GamePlay";
constexpr std::string_view kMenuScene = "Menu";

}  // namespace

void GameManager::Restart_Func() {
    LoadingPanel->setActive(true);
    settings().set(keys::Restart, 1);
    after(5s, &GameManager::Late_Restart);
}

void GameManager::Late_Restart() { world().loadScene(kGameScene); }

void GameManager::Home_Func() {
    world().setTimeScale(1);
    BribeCanvas->setActive(false);
    GameUI->setActive(true);
    LoadingPanel->setActive(true);
    after(5s, &GameManager::Late_Home);
}

void GameManager::Late_Home() { world().loadScene(kGameScene); }

void GameManager::BacktoCity_Func() {
    world().setTimeScale(1);
    BribeCanvas->setActive(false);
    BribeCut->setActive(false);
    GameUI->setActive(true);
    LoadingPanel->setActive(true);
    Pause_Screen->setActive(false);
    settings().set(keys::BacktoCity, 1);
    after(9s, &GameManager::Late_Home);
}

void GameManager::Menu_Func() {
    world().setTimeScale(1);
    BribeCanvas->setActive(false);
    GotinJail_Screen->setActive(false);
    GameUI->setActive(true);
    Pause_Screen->setActive(false);
    LoadingPanel->setActive(true);
    settings().set(keys::BacktoMenu, 1);
    after(9s, &GameManager::HomeX);
}

void GameManager::HomeX() {
    settings().set(keys::PrivacyDone, 1);
    world().loadScene(kMenuScene);
}

void GameManager::BacktoMenu() {
    settings().set(keys::PrivacyDone, 1);
    world().loadScene(kMenuScene);
}

void GameManager::LoseAll() {
    settings().set(keys::Coins, 0);
    world().setTimeScale(1);
    BribeCanvas->setActive(false);
    GotinJail_Screen->setActive(false);
    GameUI->setActive(true);
    LoadingPanel->setActive(true);
    after(5s, &GameManager::HomeX);
}

// The reload carries no key, so it begins free roam; the new day number only matters to a later restart.
void GameManager::Next_Func() {
    if (CurrentDay == 1) settings().set(keys::CDay, settings().get(keys::CDay) + 1);
    world().loadScene(kGameScene);
}

// The finished mission's own slot first, so that the next start begins the one after it in the cycle.
void GameManager::NextMission_Pressed() {
    eng::Settings& s = settings();
    std::optional<int> slot;
    switch (s.get(keys::Flipper)) {
        case 1:
            slot = slotOf(CycleMission::Kind::Day, s.get(keys::CDay));
            break;
        case 2:
            slot = slotOf(CycleMission::Kind::Task, CurrentTask);
            if (CurrentTask == 4) Tsk4_PrefsReset();
            break;
        default:
            break;
    }
    if (slot) s.set(keys::IncomingMission, *slot);
    after(1s, &GameManager::NextLate);
}

void GameManager::NextLate() {
    eng::Settings& s = settings();
    s.set(keys::NextMissionActive, 1);
    s.set(keys::IncomingMission, nextSlot(s.get(keys::IncomingMission)));
    Success_Screen->setActive(false);
    LoadingPanel->setActive(true);
    after(9s, &GameManager::Late_Home);
    BG_Sound->play();
    WinMusic->stop();
}
