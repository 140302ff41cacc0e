// The one controller of the game scene: every visit to "GamePlay" has a fresh one. Its start reads the hand-over keys
// that the last visit left and begins a restarted day, a restarted side task, the next mission of the cycle or free
// roam; it carries the visit's reloads and exits, the pause, the player's death and respawn, day and night, and the
// quit hook that clears what one run remembers.
//
// Scene data sets every reference below; nothing here tests them. Buttons, animation events and other bindings of the
// scene call the operations that no code calls (the skip, pause, exit, day/night and map buttons).
#pragma once

#include "Engine/core/PerRun.h"
#include "Engine/core/Settings.h"
#include "Engine/graphics/Material.h"
#include "Engine/scene/Component.h"
#include "Engine/scene/Object.h"
#include "Engine/scene/Ref.h"
#include "Engine/scene/Sequence.h"

namespace eng {
class AudioSource;
class Canvas;
class Label;
}  // namespace eng

class GameManager : public eng::Component {
public:
    // ---- Across visits: these outlive the scene for the rest of the run ----
    // The controller of the current visit; after the scene is gone it tests as missing.
    static inline eng::PerRun<eng::Ref<GameManager>> instance{eng::Ref<GameManager>{}};
    // The power number kept between the two remote power buttons.
    static inline eng::PerRun<int> fightButtonsRemote{0};
    // 1 once the banner-removal offer was taken during this run.
    static inline eng::PerRun<int> val{0};

    // ---- The visit's state ----
    int CurrentDay = 0;   // the running day 1..5, 0 while no day runs
    int CurrentTask = 0;  // the running side task 1..6
    bool Missionskiptoggle = false;
    int ClickWeather = 0;  // 0: the next day/night press shows the day sky; 1: the night sky

    // ---- Screens and HUD ----
    eng::Ref<eng::Object> GameUI;  // the HUD root
    eng::Ref<eng::Canvas> PlayerCanvas2;
    eng::Ref<eng::Label> Cash;        // the coin balance
    eng::Ref<eng::Label> DeadCivils;  // civilians killed in this visit
    eng::Ref<eng::Object> DeadCounter;
    eng::Ref<eng::Object> Pause_Screen;
    eng::Ref<eng::Object> Success_Screen;
    eng::Ref<eng::Object> Failed_Screen;
    eng::Ref<eng::Object> LoadingPanel;  // shown while a reload waits
    eng::Ref<eng::Object> SkipBT;        // the intro's skip button
    eng::Ref<eng::Object> OpenInventory_BT;
    eng::Ref<eng::Object> Daynight_BT;
    eng::Ref<eng::Object> BigMap;
    eng::Ref<eng::Object> BigMapLocator;

    // ---- World ----
    eng::Ref<eng::Object> Environment;
    eng::Ref<eng::Object> City;
    eng::Ref<eng::Object> BorderArea;
    eng::Ref<eng::Object> ENVExtension;
    eng::Ref<eng::Object> Game_ENV;
    eng::Ref<eng::Object> TrafficParent;
    eng::Ref<eng::Object> VSpawn;
    eng::Ref<eng::Object> VehiclesGarage;
    eng::Ref<eng::Object> MonsterVerse;
    eng::Ref<eng::Object> CarStatusObject;
    eng::RefList<eng::Object> StartingGameObjects;  // what only free roam shows
    eng::Ref<eng::Object> Car;
    eng::Ref<eng::Object> GangstaBoss;
    eng::RefList<eng::Object> Police_Sirens;
    eng::RefList<eng::Object> DummySirens;
    eng::RefList<eng::Object> Day_Particles;  // one map marker per day, in day order
    eng::Ref<eng::Object> StartCutContainer;  // the intro cut scene

    // ---- Player ----
    eng::Ref<eng::Object> MainPlayer;     // the player avatar's object
    eng::Ref<eng::Object> Police_Player;  // the object whose transform places the player

    // ---- Places ----
    eng::Ref<eng::Object> GameStartPos;
    eng::Ref<eng::Object> backtoCityPos;
    eng::Ref<eng::Object> DestinedPos;

    // ---- Sound ----
    eng::Ref<eng::AudioSource> SoundManagerSource;
    eng::Ref<eng::AudioSource> BT_Click;
    eng::Ref<eng::AudioSource> BG_Sound;  // the background music
    eng::Ref<eng::AudioSource> WinMusic;
    eng::Ref<eng::AudioSource> LossMusic;

    // ---- Sky ----
    eng::MaterialPtr Day;
    eng::MaterialPtr night;

    // ---- Side tasks ----
    eng::Ref<eng::Object> AbortTask;

    // ---- Fines and penalties ----
    eng::Ref<eng::Object> BribeCanvas;
    eng::Ref<eng::Object> BribeCut;
    eng::Ref<eng::Object> GotinJail_Screen;

    void start() override;
    void onQuit() override;

    // ---- How a visit begins ----
    void LateStartScene();
    void CutStarters();
    void InitialCut();
    void Skip_StartScene();
    void Post_Start();
    void SoundCheck();
    void Gangsta_Active();

    // ---- Reloads and exits ----
    void Restart_Func();
    void Late_Restart();
    void Home_Func();
    void Late_Home();
    void BacktoCity_Func();
    void Menu_Func();
    void HomeX();
    void BacktoMenu();
    void LoseAll();
    void Next_Func();
    void NextMission_Pressed();
    void NextLate();

    // ---- Pause, death and the player ----
    void Pause_Func();
    void Resume_Func();
    void TimeScale1Setter();
    void PlayerDeadFailed();
    void PlayerDead_Late();
    void PlayerReSpawn();
    void PlayerScripts_Disable();
    void PlayerScripts_Enable();
    void PlayerPos_PostCut();

    // ---- Day and night, sirens, HUD ----
    void DayNight();
    void Sirens_On();
    void Sirens_Off();
    void UpdateCash();
    void BigMap_Enable();
    void BigMap_Disable();
    void Disable_Playercanva();

private:
    void restartDay();
    void restartTask();
    void startNextMission();
    void beginFreeRoam();
    // The end of every start that hands over to a mission: the world of free roam away, the HUD on, `key` cleared.
    void finishHandOver(eng::IntKey key);
    void startCycleMission(int slot);
    eng::Sequence IntroSequence();
    void setSky(const eng::MaterialPtr& sky);
    void placePlayerAt(const eng::Ref<eng::Object>& place);
};
