// The one controller of the game scene: every visit to "GamePlay" has a fresh one. Its start reads the hand-over keys
// that the last visit left and begins a restarted day, a restarted side task, the next mission of the cycle or free
// roam; it carries the visit's reloads and exits, the pause, the player's death and respawn, day and night, and the
// quit hook that clears what one run remembers. The five story days are its operations too, from the choice of a day
// to its end, and so is the checkpost where days 1 and 4 are played. It also keeps the HUD's power buttons, unlocks a
// power by a rewarded video, and holds the scene's own interstitial hooks and banner-removal offer.
//
// Scene data sets every reference below; nothing here tests them. Buttons, animation events and other bindings of the
// scene call the operations that no code calls (the skip, pause, exit, day/night and map buttons).
#pragma once

#include <array>
#include <string>

#include "Engine/audio/AudioClip.h"
#include "Engine/core/PerRun.h"
#include "Engine/core/Settings.h"
#include "Engine/graphics/Material.h"
#include "Engine/scene/Component.h"
#include "Engine/scene/Object.h"
#include "Engine/scene/Ref.h"
#include "Engine/scene/Sequence.h"

namespace eng {
class Animator;
class AudioSource;
class Canvas;
class Label;
class MinimapMarker;
class ParticleSystem;
class Timeline;
}  // namespace eng

class VehiclePicker;

class GameManager : public eng::Component {
public:
    // ---- Across visits: these outlive the scene for the rest of the run ----
    // The controller of the current visit; after the scene is gone it tests as missing.
    static inline eng::PerRun<eng::Ref<GameManager>> instance{eng::Ref<GameManager>{}};
    // The power number kept between the two remote power buttons.
    static inline eng::PerRun<int> fightButtonsRemote{0};
    // 1 once the banner-removal offer was taken during this run: it does not come back until the next launch.
    static inline eng::PerRun<int> val{0};

    // ---- The visit's state ----
    int CurrentDay = 0;   // the running day 1..5, 0 while no day runs
    int CurrentTask = 0;  // the running side task 1..6
    bool Missionskiptoggle = false;
    int ClickWeather = 0;                        // 0: the next day/night press shows the day sky; 1: the night sky
    int s1 = 0, s2 = 0, s3 = 0, s4 = 0;          // day 5: 1 while that suspect is marked
    int CarNo = 1;                               // the checkpost car that the status label names
    int CurrentCar = 0;                          // the checkpost car under inspection 1..4, 0 before the first
    int p1 = 0, p2 = 0, p3 = 0, p4 = 0, p5 = 0;  // the checklist's ticks

    // ---- Screens and HUD ----
    eng::Ref<eng::Object> GameUI;        // the HUD root
    eng::Ref<eng::Canvas> PlayerCanvas;  // the joystick's canvas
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
    // What a day clears from free roam's HUD.
    eng::Ref<eng::Object> RespawnBT;
    eng::Ref<eng::Object> CarBar;
    eng::Ref<eng::Object> SpawnCarrier;
    eng::Ref<eng::Object> AimCanvasX;
    eng::Ref<eng::Object> TaskOpener_Holder;
    eng::Ref<eng::Object> PlayerInventory;
    eng::Ref<eng::Object> ExitVehicle;
    eng::Ref<eng::Object> MobileScreen;
    eng::RefList<eng::Object> Armorthings;
    eng::Ref<eng::Object> SkipMStart_BT;  // skips a day's opening cut scene
    eng::Ref<eng::Object> PauseBt;
    eng::Ref<eng::Object> CashBar;
    eng::Ref<eng::Object> NitroBooster;
    eng::Ref<eng::Object> AbortMission_BT;
    eng::Ref<eng::Object> ITEMS;         // the inspection tools
    eng::Ref<eng::Object> PassOpenerBT;  // shown exactly while no passport is open
    eng::Ref<eng::Object> CarController;
    eng::Ref<eng::Object> DeafeatCut;  // the defeat cut scene before the failed screen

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
    eng::Ref<eng::Object> MainPlayer;         // the player avatar's object
    eng::Ref<eng::Object> Police_Player;      // the object whose transform places the player
    eng::RefList<eng::Object> MainCharacter;  // the player's character objects
    eng::Ref<eng::MinimapMarker> MI;          // the player's mark on the maps

    // ---- Places ----
    eng::Ref<eng::Object> GameStartPos;
    eng::Ref<eng::Object> backtoCityPos;
    eng::Ref<eng::Object> DestinedPos;
    eng::Ref<eng::Object> RestPlayerPos;  // where the player waits while a day's cut scene plays
    eng::Ref<eng::Object> LevelPos;       // day 1
    eng::Ref<eng::Object> L23Pos;         // days 2 and 3
    eng::Ref<eng::Object> L4Pos;          // day 4
    eng::Ref<eng::Object> Level5Pos;      // day 5

    // ---- Sound ----
    eng::Ref<eng::AudioSource> SoundManagerSource;
    eng::Ref<eng::AudioSource> BT_Click;
    eng::Ref<eng::AudioSource> BG_Sound;  // the background music
    eng::Ref<eng::AudioSource> WinMusic;
    eng::Ref<eng::AudioSource> LossMusic;
    eng::Ref<eng::AudioSource> BGPlayer;  // plays BGSound when a day starts
    eng::AudioClipPtr BGSound;
    eng::Ref<eng::AudioSource> BG_5;  // day 5's music

    // ---- Sky ----
    eng::MaterialPtr Day;
    eng::MaterialPtr night;

    // ---- The days: one entry per day, in day order ----
    eng::RefList<eng::Object> DayData;   // each day's play objects
    eng::RefList<eng::Object> CutScene;  // each day's opening cut scene
    std::array<std::string, 5> Objective_text;
    eng::Ref<eng::Label> Game_Objective;
    eng::Ref<eng::Object> Objective_Screen;
    eng::Ref<eng::Object> Objective_OKBTN;
    eng::Ref<eng::AudioSource> ObjPlayer;
    std::array<eng::AudioClipPtr, 5> ObjSound;  // each day's spoken objective
    eng::Ref<eng::Object> Day1_init;
    eng::Ref<eng::Object> Day4_init;
    eng::Ref<eng::Object> Day2initializer;  // what days 2 and 3 bring on with their objective
    eng::Ref<eng::Object> Day2_Route;
    eng::Ref<eng::Object> Day3_Route1;
    eng::Ref<eng::Object> Day3_Route2;
    // The two mission cars of days 2 and 3 and their map markers.
    eng::Ref<eng::Object> Jeep;
    eng::Ref<eng::Object> Lambo;
    eng::Ref<eng::Object> JeepMap;
    eng::Ref<eng::Object> LamboMap;
    // The looks of the three checkpost passengers and cars: entry 0 day 1's, entry 1 day 4's.
    std::array<eng::MaterialPtr, 3> CharacterMaterial;
    std::array<eng::MaterialPtr, 3> CarMaterial;
    std::array<std::string, 2> Character1Texture, Character2Texture, Character3Texture;
    std::array<std::string, 2> Car1Texture, Car2Texture, Car3Texture;
    eng::Ref<eng::Object> Day1CCount;  // the car counters of days 1 and 4
    eng::Ref<eng::Object> Day4CCount;
    eng::Ref<eng::Object> RealPassport1, FakePassport1, RealPassport3, FakePassport3;
    eng::Ref<eng::Object> RightImage, WrongImage;

    // ---- Day 5, the interview at the bar ----
    eng::Ref<eng::Object> Day5_Civils;
    eng::Ref<eng::Object> Day5_init;
    eng::Ref<eng::Object> Day5_Buttons;  // the suspect buttons
    eng::Ref<eng::AudioSource> Day5Talks;
    eng::AudioClipPtr Day5Motive, PlayerAsk, S1reply, s2reply, s3reply, s4reply;
    eng::Ref<eng::Object> MotivePanel_D5;  // the briefing
    eng::Ref<eng::Object> MInspectButton;  // opens the interview after the briefing
    eng::RefList<eng::Object> D5Mic;       // entry N: suspect N's question button
    eng::RefList<eng::Animator> Suspects_D5;
    eng::Ref<eng::Object> inspected1, inspected2, inspected3, inspected4;  // the marks on the suspects
    eng::Ref<eng::Object> D5_Submitter;

    // ---- The checkpost of days 1 and 4 ----
    eng::Ref<eng::Object> FailCar_Panel;   // the fine after a wrong report on a car that is not the last
    eng::Ref<eng::Object> CarCutPosition;  // where the player stands while inspecting
    eng::Ref<eng::Object> PoliceModel;     // the officer, away while the dog or a passenger has the scene
    eng::Ref<eng::Label> CarInspectStatus;
    eng::Ref<eng::AudioSource> EffectSound;
    eng::AudioClipPtr Scanner, Inspection;
    eng::Ref<eng::Object> Player;
    eng::Ref<eng::Object> PoliceDog;
    eng::Ref<eng::Object> DogBT;
    eng::RefList<eng::Object> CutComponents;  // the HUD that the checkpost's cut scenes hide
    eng::Ref<eng::Object> DrugsFound, ExplosiveFound, DogCut;
    eng::RefList<eng::Object> SuspectCar;  // the cars standing at the checkpost; day 4 brings its own
    eng::RefList<eng::Object> Day4SuspectCar;
    eng::Ref<eng::Object> Passport1, Passport2, PassPort3, Passport4;
    eng::Ref<eng::Object> Nothing_Diag, Scanner_Diag;
    eng::Ref<eng::AudioSource> BookSound;
    eng::AudioClipPtr Tick;
    eng::Ref<eng::Object> Carcut2;  // car 2's arrival
    // Each car's checklist marks, entry point - 1.
    eng::RefList<eng::Object> Pass1Checked, Pass2Checked, Pass3Checked, Pass4Checked;
    eng::Ref<eng::Object> Success_Dialogue, Clear_dialogue, Danger_Dialogue1, Danger_Dialogue3;
    eng::Ref<eng::Object> Day4_Dialogue1, Day4_Dialogue2, Day4_Dialogue4;
    eng::RefList<eng::Object> CheckerBTN;  // shown from a car's arrival until its report
    eng::Ref<eng::Animator> Car1, Car2, Car3, Car4;
    eng::Ref<eng::Object> Car1_Items, Car2_Items, Car3_Items, Car4_Items;
    eng::Ref<eng::Object> Car1Cut, Car3Cut, Car4Cut;                   // arrivals of cars 1, 3 and 4
    eng::Ref<eng::Object> Car1CutGo;                                   // car 1's departure
    eng::Ref<eng::Object> CivilCut1, CivilCut2, CivilCut3, CivilCut4;  // the talks with the passengers
    eng::Ref<eng::Object> Day1VCollider, Day4VCollider;

    // ---- Power buttons and ad hooks (GameManager_Powers*.cpp) ----
    // The button lists hold one entry per power, power number - 1: Laser, Cage, Fire, Bubble, Baloon, Electric. The
    // dog has no button here. The remote twins are used while the remote switch powerByRemote is "True". A scene
    // without power buttons leaves a list empty, and then nothing of it changes.
    eng::Ref<eng::Object> WatchVideo_Panel;  // offers a video for the power asked last
    eng::RefList<eng::Object> UnlockedPower_BT, UnlockedPower_BT_Remote, LockedPower_BT, LockedPower_BT_Remote;
    eng::RefList<eng::Object> placePowerBT;  // shown as the scene loads them; nothing shows them again
    eng::Ref<eng::Object> AD_Panel;          // the overlay while a video is fetched
    // Entry 0 of each holds the power buttons; the days and tasks hide every entry.
    eng::RefList<eng::Object> FightButtons;
    eng::RefList<eng::Object> FightButtonsRemote;  // their remote twins, at least as many
    eng::Ref<eng::Object> RB_MaximizeView;         // the banner-removal offer

    // ---- Side tasks (GameManager_Tasks*.cpp) ----
    eng::Ref<VehiclePicker> VP;
    eng::Ref<eng::Object> AbortTask;
    eng::Ref<eng::Object> SkipStartT_BT, SkipEndT_BT;  // skip the start and the end cut scene of a task
    eng::Ref<eng::Object> FailTask_Panel;
    eng::Ref<eng::Object> Fader;  // the full-screen fade before a task's loading panel
    eng::Ref<eng::Object> DayOpener_Holder;
    eng::Ref<eng::Object> SirenBT, SirenBT2;
    eng::RefList<eng::Object> RCC_Cars;  // the drivable police vehicles
    // One entry per task, task - 1.
    std::array<eng::Ref<eng::Object>, 6> TaskCut_Start, TaskCut_End, Task_Loading, TaskObjective_Panel;
    std::array<float, 6> TaskStartCut_Delay{}, TaskEndCut_Delay{};  // seconds each cut scene plays
    eng::RefList<eng::Object> Task1_Data, Task2_Data, Task3_Data, Task4_Data, Task5_Data, Task6_Data;
    eng::RefList<eng::Object> PlayerTaskStart_Pos;  // entry 3: where the fine task begins on foot
    // Task 2's second half: the bridge cut scene, then the kidnapper with his hostage and the shoot button.
    eng::Ref<eng::Object> TAsk2Pt2;
    eng::Ref<eng::Object> ShootingKidnapperCut;
    eng::Ref<eng::Object> ShootKidn_BT;
    eng::Ref<eng::Animator> Kidnapper, PolicemanCut2, Hostage;
    eng::Ref<eng::ParticleSystem> BloodParticle_Kidnapper;
    eng::AudioClipPtr ShootSound;

    // ---- The fine task and the penalties (GameManager_Fines*.cpp, GameManager_Penalties*.cpp) ----
    bool EtronFined = false, RangeFined = false, TurismoFined = false;  // reported in the current run of the task
    int NoParking = 0, WithoutPassport = 0, NoNumberPlate = 0;          // the report under way
    int CR1 = 0, CR2 = 0, CR3 = 0;                                      // the three tickers, shared by the reports
    int CurrentChallan = 0;                                             // the car 1..3 being questioned
    int ComplainNo = 0;                                                 // complaints in this visit
    bool Arrested = false;             // the arrest has begun in this visit: it begins once
    eng::Ref<eng::Object> IGABCut_BT;  // skips the fine task's warning call
    eng::Ref<eng::Timeline> BribeDirector;
    eng::Ref<eng::Object> NotEnoughforBribe, BribePanel, BribeCanvas, BribeCut;
    eng::Ref<eng::Object> CivilTCPanel, TCChallan;
    eng::Ref<eng::Object> GojailCut, GotinJail_Screen, DeafeatEmbarrasCut, GarageParent;
    eng::Ref<eng::Object> IGCall_Pop, IG_Calling;
    eng::Ref<eng::Object> PoliceArrest;
    eng::RefList<eng::Object> Garage_Data;
    eng::RefList<eng::Object> T4_Arrows;
    eng::Ref<eng::AudioSource> ComplainAudio;
    eng::AudioClipPtr EtronComplain, RangeComplain, TurismoComplain;
    eng::Ref<eng::Object> Successful_Fine, Wrong_Fine;
    eng::Ref<eng::Object> EtronInteractor, RangeInteractor, TurismoInteractor;
    eng::Ref<eng::Label> Complains;
    // Each car's report marks: entries 0..2 tick violations 1..3, entry 3 shows while nothing is ticked.
    eng::RefList<eng::Object> ChallanReport1, ChallanReport2, ChallanReport3;
    eng::RefList<eng::Object> Task4Cuts;                 // the questioning cut scene of each car, car - 1
    eng::RefList<eng::Object> Designated_ChallanModels;  // the parked model of each car, away while questioned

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

    // ---- The days (GameManager_Days*.cpp) ----
    void Day_Selector();
    void DayStart();
    void StartCutScene();
    void DeletePrefs();
    void Day5_BGM();
    void SkipMission_Start();
    void PostStart();
    void ObjectivePanel();
    void OBJBTN();
    void Objective_OK();
    void SetJeep();
    void SetLambo();
    void Mission_Success();
    void DayPref_Saver();
    void Mission_Failed();
    void LateLose();
    void DayCheck();

    // ---- Day 5 (GameManager_DaysInterview.cpp) ----
    void Day5_Music();
    void LateStatement();
    void D5_Suspect1Mic();
    void D5_Suspect2Mic();
    void D5_Suspect3Mic();
    void D5_Suspect4Mic();
    void Mic1Post();
    void Mic2Post();
    void Mic3Post();
    void Mic4Post();
    void Mic1PostL();
    void Mic2PostL();
    void Mic3PostL();
    void Mic4PostL();
    void Day5_SPlayer();
    void Day5_SBartender();
    void Day5_SDancing();
    void Day5_STalking();
    void Submit_Day5_Report();

    // ---- The checkpost (GameManager_Checkpost*.cpp) ----
    void Car1_Turn();
    void Car2_Turn();
    void Car3_Turn();
    void Car4_Turn();
    void Prefs_Resetter();
    void Car1_Item();
    void Car2_Item();
    void Car3_Item();
    void Car4_Item();
    void PassPort_Open();
    void Close_Passports();
    void Late();
    void ShowButtons();
    void HideButtons();
    void LateHide();
    void point1_ticker();
    void point2_ticker();
    void point3_ticker();
    void point4_ticker();
    void point5_ticker();
    void PointsReset();
    void Send_Scan();
    void Proceed_Next();
    void Post_Success();
    void End_Dialogues();
    void LateCar1_Check();
    void NextCar_NotFail();
    void Car1_DoorsOpen();
    void Car2_DoorsOpen();
    void Car3_DoorsOpen();
    void Car4_DoorsOpen();
    void Car1_DoorsClose();
    void Car2_DoorsClose();
    void Car3_DoorsClose();
    void Car4_DoorsClose();
    void Car1_TrunkOpen();
    void Car2_TrunkOpen();
    void Car3_TrunkOpen();
    void Car4_TrunkOpen();
    void Car1_TrunkClose();
    void Car2_TrunkClose();
    void Car3_TrunkClose();
    void Car4TrunkClose();
    void DogScan_Func();
    void DogScan_Stop();
    void LateStop();
    void Speak();
    void Speak_Later();
    void ScannerFound();
    void LateScanner();

    // ---- Side tasks (GameManager_Tasks*.cpp) ----
    void TaskSelector(int TaskID);
    void TaskEnd_Cut();
    void Failed_TaskCaller();
    void Task2_endFunc();
    void Task6_Poster();
    void SkipStart_Task();
    void Skip_EndTask();
    void Restart_Task();
    void Abort_Task();
    void TaskPopup_panel(int pno);
    void ShootKidnapper_Escaper();

    // ---- The fine task (GameManager_Fines*.cpp) ----
    void Tsk4_PrefsReset();
    void Ask_Questions(int q);
    void AfterMath_Questioning();
    void ETron_Ticker1();
    void ETron_Ticker2();
    void ETron_Ticker3();
    void Range_Ticker1();
    void Range_Ticker2();
    void Range_Ticker3();
    void Turismo_Ticker1();
    void Turismo_Ticker2();
    void Turismo_Ticker3();
    void ETron_ClearTick();
    void Range_ClearTick();
    void Turismo_ClearTick();
    void EtronFine_Report();
    void RangeFine_Report();
    void TurismoFine_Report();
    void Call_IG();
    void CallIG_AbortCut();
    void T4A_Enable();
    void T4A_Disable();

    // ---- The penalties (GameManager_Penalties*.cpp) ----
    void CallforArrest();
    void CivillianGotShot();
    void IGCall_NullMission();
    void PickIG_Call();
    void CivilTCReset();
    void Call_IGWithoutMission();
    void GiveBribe();
    void WatchVideoBribe();
    void Choose_Jail();
    void Choose_JailWithEnough();

    // ---- Power buttons and ad hooks (GameManager_Powers*.cpp) ----
    void onEnable() override;
    void CheckforWatch_Unlocks();
    void CheckforCounter_Unlocks();
    void Unlock_Laser();
    void Unlock_Cage();
    void Unlock_Fire();
    void Unlock_Bubble();
    void Unlock_Baloon();
    void Unlock_Electric();
    void Unlock_Dog();
    void OnClick_CounterWatch(int PowerNumber);
    void OpenVideoPanel(int PowerNumber);
    void OpenVideoPanelRemote(int PowerNumber);
    void Claim();
    void Rewarded_Call();
    void Late_Watch();
    void AfterOff();
    void WatchVideo_SkillBT();
    // The reward of every video that unlocks the power in `CurrentPower`.
    void Reward_Unlock();
    void ShowInterstatial_AD();
    void ShowInterstatial();
    void InterAD();
    void Late_ShowInterstatial_AD();
    void Show_RB_MaximizeView();
    void Remove_RB_MaximizeView();
    void Reward();
    // What Reward_Unlock does, for a reward that comes once the visit that asked for it has ended: the power is saved
    // and the live visit's buttons, if there is one, show it.
    static void unlockCurrentPower(eng::Settings& store);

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

    // The power buttons.
    void setPowerButtons(int power, bool unlocked);
    void watchForUnlock();

    // The days.
    void arriveForDay(int day);
    void askSuspect(int suspect);
    void suspectAnswers(int suspect);
    void suspectDone(int suspect);
    void markSuspect(int suspect);

    // The checkpost.
    void carTurn(int car);
    void carArrived(int car);
    void tickPoint(int point);
    void openDoorsOrTrunk(int car, bool trunk);
    void closeDoorsOrTrunk(int car, bool trunk);
    eng::Animator& carAnimator(int car);
    eng::Ref<eng::Object> dogFinding() const;
};
