// How a visit to the game scene begins: the four ways in, the intro cut scene of a run's first free roam, and the
// free-roam start itself.
#include <chrono>
#include <initializer_list>
#include <string>

#include "Engine/audio/AudioSource.h"
#include "Engine/core/Log.h"
#include "Engine/scene/World.h"
#include "Engine/ui/Label.h"
#include "Scripts/missions/GameManager.h"
#include "Scripts/missions/MissionCycle.h"
#include "Settings/Keys.h"

using namespace std::chrono_literals;

namespace {

constexpr auto kIntroLength = 67s;
constexpr auto kGangBossDelay = 2s;

void showAll(const eng::RefList<eng::Object>& objects, bool on) {
    for (const auto& o : objects) o->setActive(on);
}
void showAll(std::initializer_list<eng::Ref<eng::Object>> objects, bool on) {
    for (const auto& o : objects) o->setActive(on);
}

// The menu's switches: 0 on, 1 off, anything else leaves the source as the scene set it.
void applySwitch(eng::AudioSource& source, int off) {
    if (off == 0 || off == 1) source.setEnabled(off == 0);
}

}  // namespace

void GameManager::start() {
    instance = eng::Ref<GameManager>(this);
    eng::log::info("Doneeeee");
    SoundManagerSource->setEnabled(false);
    Missionskiptoggle = false;
    world().setTimeScale(1);

    // What one visit counts starts afresh with every load, before any mission handed over to it begins.
    eng::Settings& s = settings();
    s.set(keys::CivilliansDied, 0);
    DeadCivils->text = std::to_string(s.get(keys::CivilliansDied));
    AbortTask->setActive(false);
    s.set(keys::Ambiguity, 0);
    for (eng::IntKey fineReport : {keys::Etron_Done, keys::Range_Done, keys::Turismo_Done}) s.set(fineReport, 0);
    CheckforCounter_Unlocks();

    // A restart whose number names no mission cannot begin it: the key goes and free roam begins.
    if (s.get(keys::Restart) == 1) {
        if (slotOf(CycleMission::Kind::Day, s.get(keys::CDay))) {
            restartDay();
        } else {
            s.set(keys::Restart, 0);
            beginFreeRoam();
        }
    } else if (s.get(keys::RestartTask) == 1) {
        if (slotOf(CycleMission::Kind::Task, s.get(keys::TaskRestarted))) {
            restartTask();
        } else {
            s.set(keys::RestartTask, 0);
            beginFreeRoam();
        }
    } else if (s.get(keys::NextMissionActive) == 1) {
        startNextMission();
    } else {
        beginFreeRoam();
    }

    Sirens_On();
    // Last, so that a power both counted and unlocked ends unlocked.
    CheckforWatch_Unlocks();
}

void GameManager::restartDay() {
    PlayerScripts_Disable();
    DeadCounter->setActive(false);
    LateStartScene();
    DayStart();
    finishHandOver(keys::Restart);
}

void GameManager::restartTask() {
    PlayerScripts_Disable();
    DeadCounter->setActive(false);
    LateStartScene();
    finishHandOver(keys::RestartTask);
    TaskSelector(settings().get(keys::TaskRestarted));
}

void GameManager::startNextMission() {
    PlayerScripts_Disable();
    startCycleMission(settings().get(keys::IncomingMission));
    DeadCounter->setActive(false);
    LateStartScene();
    finishHandOver(keys::Restart);
    settings().set(keys::NextMissionActive, 0);
}

// A slot outside the cycle starts nothing; the hand-over goes on as usual.
void GameManager::startCycleMission(int slot) {
    const auto mission = missionAtSlot(slot);
    if (!mission) return;
    if (mission->kind == CycleMission::Kind::Day) {
        settings().set(keys::CDay, mission->number);
        DayStart();
    } else {
        TaskSelector(mission->number);
    }
}

void GameManager::finishHandOver(eng::IntKey key) {
    Sirens_Off();
    VehiclesGarage->setActive(false);
    BorderArea->setActive(true);
    GameUI->setActive(true);
    settings().set(key, 0);
    VSpawn->setActive(false);
}

void GameManager::beginFreeRoam() {
    LateStartScene();
    MonsterVerse->setActive(false);
    CarStatusObject->setActive(false);
    Game_ENV->setActive(true);
    showAll(StartingGameObjects, false);
    VehiclesGarage->setActive(false);
    CutStarters();
    settings().set(keys::NextMissionActive, 0);
}

void GameManager::LateStartScene() {
    Environment->setActive(true);
    City->setActive(true);
}

void GameManager::CutStarters() {
    eng::Settings& s = settings();
    if (s.get(keys::Firsttime) != 0) {
        SkipBT->setActive(false);
        Post_Start();
        return;
    }
    SkipBT->setActive(true);
    BG_Sound->stop();
    BorderArea->setActive(false);
    ENVExtension->setActive(false);
    GameUI->setActive(false);
    setSky(night);
    InitialCut();
    s.set(keys::Firsttime, 1);
}

void GameManager::InitialCut() { run(IntroSequence()); }

eng::Sequence GameManager::IntroSequence() {
    if (settings().get(keys::Skipped) != 0) co_return;
    BorderArea->setActive(true);
    ENVExtension->setActive(true);
    TrafficParent->setActive(false);
    VehiclesGarage->setActive(false);
    StartCutContainer->setActive(true);
    co_await kIntroLength;
    StartCutContainer->setActive(false);
    // A skip has already begun free roam.
    if (settings().get(keys::Skipped) == 0) {
        Post_Start();
        BG_Sound->play();
    }
}

void GameManager::Skip_StartScene() {
    settings().set(keys::Skipped, 1);
    StartCutContainer->setActive(false);
    Post_Start();
}

void GameManager::Post_Start() {
    eng::Settings& s = settings();
    world().setTimeScale(1);
    BG_Sound->play();

    DeadCounter->setActive(true);
    SkipBT->setActive(false);
    showAll({ENVExtension, VehiclesGarage, BorderArea, Environment, City, GameUI}, true);
    // Every day marker shows again; those of won days go when the player next takes a vehicle.
    showAll(Day_Particles, true);
    showAll(StartingGameObjects, true);

    if (s.get(keys::BacktoCity) == 1) {
        placePlayerAt(backtoCityPos);
        s.set(keys::BacktoCity, 0);
    } else {
        placePlayerAt(GameStartPos);
    }
    MainPlayer->setActive(true);
    MonsterVerse->setActive(true);
    VSpawn->setActive(true);

    SoundCheck();
    // The gang boss comes once per run.
    if (s.get(keys::GangsterhasPassed) == 0) after(kGangBossDelay, &GameManager::Gangsta_Active);

    Car->setActive(true);
    Daynight_BT->setActive(true);
    TrafficParent->setActive(true);
    SoundManagerSource->setEnabled(true);
    UpdateCash();
}

void GameManager::SoundCheck() {
    applySwitch(*BT_Click, settings().get(keys::SoundOFF));
    applySwitch(*BG_Sound, settings().get(keys::MusicOFF));
}

void GameManager::Gangsta_Active() {
    GangstaBoss->setActive(true);
    settings().set(keys::GangsterhasPassed, 1);
}

// What a run remembers goes on an orderly exit; a killed process keeps it. RestartTask, BacktoCity and BacktoMenu
// are left for the next run.
void GameManager::onQuit() {
    eng::Settings& s = settings();
    for (eng::IntKey perRun :
         {keys::Firsttime, keys::Skipped, keys::GangsterhasPassed, keys::NextMissionActive, keys::Restart})
        s.set(perRun, 0);
}
