// The player's way between walking and driving: the enter prompts by the parked police vehicles, the drive, phone
// order and exit with their fades, the player-side components that run only on foot, the traffic that runs only
// while he drives, and the sweep of roadside encounters when he takes a vehicle. It sits on the player's object
// (tagged "Player"), which stays active while he drives. The radio, walking and phone mission offers live on this
// component too (VehiclePicker_Offers*.cpp): their countdowns and job setters run on it after a mission start has
// switched it off, so the cycle still moves on.
//
// Vehicle numbers 1..9 name the police vehicles; entry number - 1 of `RCC_Cars` is the one driven. A number outside
// 1..9 places nothing and leaves the player as he is.
//
// Scene data sets every reference below. Buttons of the scene call the drive, order, exit and phone handlers.
#pragma once

#include "Engine/core/PerRun.h"
#include "Engine/scene/Component.h"
#include "Engine/scene/Object.h"
#include "Engine/scene/Ref.h"
#include "Engine/scene/Sequence.h"

namespace eng {
class AudioSource;
class Canvas;
class Label;
class MinimapMarker;
}  // namespace eng

class GameManager;
class MonsterRayCastChecker;
class NitroFinder;

class VehiclePicker : public eng::Component {
public:
    // The component of this visit, set by its start hook.
    static inline eng::PerRun<eng::Ref<VehiclePicker>> instance{eng::Ref<VehiclePicker>{}};

    eng::Ref<GameManager> GM;

    // ---- Walking and driving ----
    bool PlayerWalking = false;  // true while the player is on foot
    // Whether he was on foot when he last took a vehicle: a change from one vehicle to another leaves it false.
    bool StateChange = true;
    eng::Ref<eng::Object> CarController;            // the driving camera and controls; active while driving
    eng::RefList<eng::Object> CharacterController;  // the on-foot player's objects; active while walking
    eng::RefList<eng::Object> RCC_Cars;             // the nine drivable vehicles, by number - 1
    eng::RefList<eng::Object> DummyCars;            // the parked models, hidden while he drives
    eng::Ref<eng::Object> OGPlayer;                 // the on-foot player, parked at `PlayerRestLocation` meanwhile
    eng::Ref<eng::Object> PlayerRestLocation;
    eng::Ref<eng::Object> player;           // where a vehicle ordered on foot is placed
    eng::Ref<eng::Object> GarageSpawnPos;   // where a vehicle taken at its parking place is placed
    eng::Ref<eng::Object> PreviousVehicle;  // the vehicle placed last; the exit and a later order stand beside it
    eng::Ref<eng::Object> Current_ENVCar;   // the standing sheriff car whose trigger he entered last
    eng::Ref<NitroFinder> NF;

    // ---- Screens ----
    eng::Ref<eng::Object> PermitPanel;      // enter prompt of vehicles 1..9
    eng::Ref<eng::Object> ENV_PermitPanel;  // enter prompt of the standing sheriff car
    eng::Ref<eng::Canvas> PlayerCanvas;
    eng::Ref<eng::Canvas> PlayerCanvas2;
    eng::Ref<eng::Object> FadePanel;     // covers the screen and its buttons while a change is under way
    eng::Ref<eng::MinimapMarker> MI;     // the player's own mark on the minimap
    eng::Ref<eng::Object> ExitDoor;      // the exit button
    eng::Ref<eng::Object> VSpawn_Btn;    // the phone button
    eng::Ref<eng::Object> MobileScreen;  // the phone with its vehicle orders and missions

    // ---- Traffic ----
    eng::RefList<eng::Object> RideTraffic;  // runs while the player drives
    eng::RefList<eng::Object> Task1_Traffic;

    // ---- Mission offers ----
    eng::Ref<eng::Label> Cash;                    // the coin balance, rewritten after every coin change of the offers
    eng::Ref<eng::Object> NE_WalkingAbort;        // the not-enough-coins panels of the walking and radio offers, which
    eng::Ref<eng::Object> NE_CarAbort;            // carry the free decline; the scene closes them
    eng::RefList<eng::Object> PunchScreen;        // the radio offer screens, by cycle slot
    eng::RefList<eng::Object> JobPanel;           // the job panels of the days, at least 11
    eng::RefList<eng::Object> PunchScreen_Walk;   // the walking offer screens, by cycle slot
    eng::RefList<eng::Object> AllMissions;        // hidden while a radio offer is on screen
    eng::Ref<eng::Object> MonsterKillPanel;       // hides itself
    eng::Ref<MonsterRayCastChecker> MC;           // the roadside villain scanner, re-armed after a declined offer
    eng::RefList<eng::AudioSource> GamePlayMisc;  // the ambient sources silenced when an offered mission starts
    bool DontEnter = false;                       // latch against a second automatic acceptance
    int CIncomingMission = 0;                     // this visit's copy of the mission-cycle slot
    bool isAvailable = true;  // false for 29 s after a walking countdown starts: villain reports then earn nothing
    int MissionNumber = 0;    // the last phone pick

    void start() override;
    void onTriggerEnter(eng::Collider& other) override;
    void onTriggerExit(eng::Collider& other) override;

    // ---- Taking and leaving a vehicle ----
    void Drive_Vehicle();
    void AfterFade();
    void Drive_ENVVehicle();
    void AfterFade_ENV();
    void ExitVehicle();
    void LateExit_Vehicle();

    // ---- The phone ----
    void OrderVehicle(int vno);
    void LatePick_Car();
    void OnClickSpawnBTN();
    void MobileClose();

    // ---- Player-side components and traffic ----
    void ScriptsController_Disable();
    void ScriptsController_Enable();
    void RideTraffic_Enable();
    void RideTraffic_Disable();
    void Task1_TrafficEnable();
    void FindPacks();

    // ---- The radio offer (VehiclePicker_Offers.cpp) ----
    // A countdown to the radio offer, while he was on foot when he last took a vehicle.
    void CheckForRadioMission();
    void MissionSpotChecker();
    void TakeMission();
    void TakeMission_Late();
    void AbortMission();
    void WatchVideo_Abort();
    void EnteryAllow();
    void DisableNoise();

    // ---- The walking offer and the re-arm (VehiclePicker_OffersWalking.cpp) ----
    // The report of a roadside villain brought down.
    void CheckForRadioMissionWalking();
    void Late_MonsterPanel();
    void LateCoinAdd();
    void AgainSettle();
    void TakeMission_Walking();
    void TakeMission_LateWalking();
    void AbortMission_Walking();
    void WatchVideo_AbortWalking();
    // The offer re-arm: 40 s later, a new countdown to the next offer on foot or at the wheel.
    void CheckforWhichMission();
    void WalkMissionAfterCall();

    // ---- The phone's mission buttons (VehiclePicker_OffersPhone.cpp) ----
    void SelectMission_Mobile(int Mno);

private:
    // Entry `number` - 1 of `RCC_Cars`, or null for a number outside 1..9.
    eng::Object* vehicle(int number);
    // The start of both drive buttons: the fade over the change, with `afterFade` at its end.
    void beginDrive(void (VehiclePicker::*afterFade)());
    // The end of every fade that puts the player in a vehicle: everything put away, then `car` placed at `place`'s
    // position and rotation and taken, with the driving controls and the ride traffic on.
    void placeAndTake(eng::Object& car, const eng::Object& place);

    // ---- Mission offers ----
    eng::Sequence JobOpen();
    eng::Sequence JobOpen_Walking();
    eng::Sequence MissionSpotChecker_Walking();
    eng::Sequence JobSetter_For_Radio();
    eng::Sequence JobSetter_For_RadioWalk();
    eng::Sequence SelectedMission_throughPhone();
    eng::Sequence LateCheckMissions();
    // Both offers' job setters: the mission of the offered slot starts, a day after its job panel, and the cycle
    // moves on from that slot.
    eng::Sequence offeredJob(bool radio);
    // Whether an offer on screen may accept itself now.
    bool acceptsItself() const;
    // The take of an offer shown on `screens`, with `late` at the end of its fade; an offer whose slot names no
    // mission is not taken.
    void takeOffer(eng::RefList<eng::Object>& screens, void (VehiclePicker::*late)());
    // The end of a take's fade: the fade, the driving controls and every vehicle go.
    void leaveForJob();
    // A day's job panel `panel` alone on screen, with `day` chosen.
    void showJobPanel(int day, int panel);
    // The panel goes and the chosen day begins.
    void startDay(int panel);
    // A decline of the offer on `screens`: with the fee paid it returns true; too poor, the offer goes, the
    // not-enough-coins panel comes, and it returns false.
    bool payForDecline(eng::RefList<eng::Object>& screens, const eng::Ref<eng::Object>& notEnoughCoins);
    // What every decline that is not turned down for want of coins does first.
    void dropOffer(eng::RefList<eng::Object>& screens);
    void startWalkingCountdown();
    // The cycle one step on from `slot`, in this copy and in the saved key.
    void advanceCycle(int slot);
    void showCoins();
};
