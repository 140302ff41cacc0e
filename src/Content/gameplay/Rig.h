// The game scene is built in parts (the world, the player, the fleet, the street life, the HUD and its screens, the
// controllers) that hand each other what they made through this one record. The parts run in the order of
// buildGamePlay, and the controllers come last, so that everything on the player starts before GameManager.
#pragma once

#include <array>
#include <memory>

#include "Content/city/City.h"
#include "Engine/scene/Object.h"
#include "Engine/scene/Ref.h"

namespace eng {
class AudioSource;
class Canvas;
class CarCamera;
class Label;
class MinimapMarker;
class ThirdPersonController;
class Timeline;
class World;
}  // namespace eng

class GameManager;
class NitroFinder;
class VehiclePicker;

namespace game::gameplay {

struct Rig {
    explicit Rig(eng::World& world) : w(world) {}
    eng::World& w;
    std::shared_ptr<const city::CityHandles> city;
    std::shared_ptr<const eng::StreetGraph> streets;

    // The world parts that the controllers switch.
    eng::Ref<eng::Object> ENVExtension, Game_ENV, TrafficParent, VehiclesGarage, MonsterVerse, GangstaBoss;
    eng::Ref<eng::Object> StartCutContainer;
    eng::Ref<struct CaptionLine> captions;  // shows the captions of the cut scenes it is given
    eng::Ref<struct SkyWatch> sky;
    eng::RefList<eng::Object> Day_Particles, StartingGameObjects, Police_Sirens, DummySirens;

    // The fleet: the drivable vehicles by number - 1, their parked models, the standing sheriff car.
    eng::RefList<eng::Object> RCC_Cars, DummyCars;
    eng::Ref<eng::Object> standingSheriff;
    eng::Ref<eng::Object> GarageSpawnPos;

    // The player.
    eng::Ref<eng::Object> MainPlayer, PlayerRestLocation, orderSpot;
    // Where the player is just now, on foot or at the wheel: what the maps and the traffic centre on.
    eng::Ref<eng::Object> focus;
    eng::Ref<eng::ThirdPersonController> controller;
    eng::Ref<eng::MinimapMarker> MI;
    eng::RefList<eng::Object> CharacterController;
    eng::Ref<eng::Object> GameStartPos, backtoCityPos, DestinedPos;

    // The HUD. The screens outside GameUI have canvases of their own.
    eng::Ref<eng::Object> GameUI;
    eng::Ref<eng::Canvas> PlayerCanvas, PlayerCanvas2;
    eng::Ref<eng::Object> CarController;
    eng::Ref<eng::CarCamera> carCamera;
    eng::Ref<NitroFinder> NF;

    // The days: each day's part fills its entries (index day - 1).
    std::array<eng::Ref<eng::Object>, 5> dayData, dayCutScenes;

    // The controllers, made first and wired last.
    eng::Ref<GameManager> GM;
    eng::Ref<VehiclePicker> VP;
};

// The parts, in the order they are built: the controllers are made before the HUD binds its buttons to them and
// wired once everything they name exists.
void buildWorld(Rig& rig);
void buildFleet(Rig& rig);
void buildPlayer(Rig& rig);
void buildStreetLife(Rig& rig);
void buildHud(Rig& rig);
// The officer's powers on MainPlayer and their buttons above the punch.
void buildPowers(Rig& rig);
// The roadside villain scanner on MainPlayer, with its alerts and music.
void buildVillainScanner(Rig& rig);
void buildDriveHud(Rig& rig);
void buildScreens(Rig& rig);
// The days' places, sets, people and cut scenes, each in src/Content/gameplay/days/.
void buildCheckpostDays(Rig& rig);  // days 1 and 4
void buildChaseDays(Rig& rig);      // days 2 and 3
void buildBarDay(Rig& rig);         // day 5
// What every day shares (objective screen, skip and abort, defeat cut scene), and the ways into a day: the day zones
// with their offer screens, the radio and walking offers, the phone's missions, the coin-collect panel.
void buildDayFlow(Rig& rig);
void buildOffers(Rig& rig);
// The six side tasks, each in src/Content/gameplay/tasks/: what every task shares (the task zones and their objective
// panels, the loading panels, the skip, abort and failure screens), the driving tasks, the fine task on foot, and the
// penalties that the fine task and the powers lead to (the warning call, the arrest, the bribes and the jail).
void buildTaskFlow(Rig& rig);
void buildEscortAndRamTasks(Rig& rig);    // tasks 1, 2 and 5
void buildClockAndCameraTasks(Rig& rig);  // tasks 3 and 6
void buildFineTask(Rig& rig);             // task 4
void buildPenalties(Rig& rig);
void makeControllers(Rig& rig);
void wireControllers(Rig& rig);
// Puts the captions of `cut` on the screen while it plays.
void showCaptions(Rig& rig, eng::Timeline& cut);

}  // namespace game::gameplay
