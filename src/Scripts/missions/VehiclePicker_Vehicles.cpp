// The visit's start, the enter prompts of the parked vehicles, and taking and leaving a vehicle at its parking place.
#include <array>
#include <chrono>
#include <string_view>

#include "Ads/Managers/PlacementRule.h"
#include "Engine/physics/Collider.h"
#include "Engine/scene/Transform.h"
#include "Engine/scene/World.h"
#include "Engine/ui/Canvas.h"
#include "Kits/minimap/MinimapMarker.h"
#include "Scripts/missions/GameManager.h"
#include "Scripts/missions/NitroFinder.h"
#include "Scripts/missions/VehiclePicker.h"
#include "Settings/Keys.h"

using namespace std::chrono_literals;

namespace {

// The tag of each parked vehicle's trigger, by vehicle number - 1.
constexpr std::array<std::string_view, 9> kVehicleTags{
    "Police_Car", "Police_Sheriff", "Police_Truck", "Police_Turismo", "Police_Etron",
    "Police_BMW", "Police_ATV",     "Police_Range", "Police_Sport",
};
constexpr std::string_view kStandingSheriffTag = "ENV_Sheriff";

// The number of the vehicle that tag names, or 0.
int vehicleNumber(const eng::Object& o) {
    // The index is shifted by one, so "Police_Truck" at index 2 gives 3. Zero stays free for
    // "none": it fails the `if` in both trigger hooks, which then try the sheriff tag.
    for (size_t i = 0; i < kVehicleTags.size(); ++i)
        if (o.compareTag(kVehicleTags[i])) return int(i) + 1;
    return 0;
}

}  // namespace

void VehiclePicker::start() {
    *instance = eng::Ref<VehiclePicker>(this);
    VSpawn_Btn->setActive(true);
    PlayerWalking = true;
    settings().remove(keys::CurrentPicked);
    settings().remove(keys::CurrentDriving);
    settings().set(keys::AbortedX, 0);
    // A nonzero INMISSION would keep an offer from taking itself, and a nonzero Ambiguity would
    // end every offer countdown without a screen, so both go back to 0 here.
    settings().set(keys::INMISSION, 0);
    settings().set(keys::Ambiguity, 0);
    DontEnter = false;
    CIncomingMission = settings().get(keys::IncomingMission);
}

void VehiclePicker::onTriggerEnter(eng::Collider& other) {
    if (!object().compareTag("Player")) return;
    eng::Object& o = other.object();
    if (int number = vehicleNumber(o)) {
        // Kept for `Drive_Vehicle`, which takes no number of its own.
        settings().set(keys::CurrentDriving, number);
        PermitPanel->setActive(true);
    } else if (o.compareTag(kStandingSheriffTag)) {
        Current_ENVCar = o;
        ENV_PermitPanel->setActive(true);
    }
}

// Left as the player found it: leaving one trigger while standing in another hides the prompt all the same.
void VehiclePicker::onTriggerExit(eng::Collider& other) {
    eng::Object& o = other.object();
    if (int number = vehicleNumber(o)) {
        PermitPanel->setActive(false);
        settings().set(keys::CurrentDriving, number);
    } else if (o.compareTag(kStandingSheriffTag)) {
        ENV_PermitPanel->setActive(false);
    }
}

// Numbers run from 1 to 9, and `RCC_Cars` must hold the vehicles in the order of the tags: 9 gives
// entry 8, while 0 and 10 give null.
eng::Object* VehiclePicker::vehicle(int number) {
    if (number < 1 || number > int(kVehicleTags.size())) return nullptr;
    return RCC_Cars[size_t(number - 1)].get();
}

void VehiclePicker::Drive_Vehicle() {
    // Tested before the fade begins: on a missing vehicle `AfterFade` returns before
    // `placeAndTake` can take the fade panel down, and the screen would stay covered.
    if (!vehicle(settings().get(keys::CurrentDriving))) return;
    beginDrive(&VehiclePicker::AfterFade);
}

void VehiclePicker::Drive_ENVVehicle() { beginDrive(&VehiclePicker::AfterFade_ENV); }

void VehiclePicker::beginDrive(void (VehiclePicker::*afterFade)()) {
    PlayerCanvas2->setEnabled(false);
    FadePanel->setActive(true);
    GM->DayCheck();
    after(2s, afterFade);
    ScriptsController_Disable();
    // Must be read before `PlayerWalking` is cleared below. From foot it becomes true and the 40 s
    // radio countdown starts; from another vehicle it becomes false and no further countdown is
    // added.
    StateChange = PlayerWalking;
    CheckForRadioMission();
    // Cleared now and not at the placement 2 s later, so a villain-down report during the fade
    // earns nothing. A phone order has to wait with this, but here the place does not depend on
    // it.
    PlayerWalking = false;
}

void VehiclePicker::AfterFade() {
    eng::Object* car = vehicle(settings().get(keys::CurrentDriving));
    if (!car) return;
    MI->setEnabled(false);
    PermitPanel->setActive(false);
    placeAndTake(*car, *GarageSpawnPos);
}

// The standing sheriff car is vehicle 2, placed where the sheriff car stands.
void VehiclePicker::AfterFade_ENV() {
    MI->setEnabled(false);
    ENV_PermitPanel->setActive(false);
    placeAndTake(*vehicle(2), *Current_ENVCar);
}

void VehiclePicker::placeAndTake(eng::Object& car, const eng::Object& place) {
    for (auto& c : RCC_Cars) c->setActive(false);
    for (auto& c : DummyCars) c->setActive(false);
    // Posed while still off, so that the car comes on already in place. After a phone order at the
    // wheel, `place` is the driven vehicle, switched off just above; only its pose is needed.
    car.transform().copyPose(place.transform());
    for (auto& c : CharacterController) c->setActive(false);

    car.setActive(true);
    CarController->setActive(true);
    PlayerCanvas->setEnabled(false);
    PlayerCanvas2->setEnabled(false);
    FadePanel->setActive(false);
    ExitDoor->setActive(true);
    // For a phone order the walk ends here; `beginDrive` has cleared the flag already.
    PlayerWalking = false;
    // The car just placed, not the first live car controller found: a task's own car may be live as well.
    PreviousVehicle = car;
    // The player's figure waits at the rest location during the drive, until `LateExit_Vehicle`
    // brings it back.
    OGPlayer->transform().setPosition(PlayerRestLocation->transform().position());

    RideTraffic_Enable();
    FindPacks();
    NF->StartSet();
}

void VehiclePicker::ExitVehicle() {
    ExitDoor->setActive(false);
    FadePanel->setActive(true);
    MobileClose();
    after(1.5s, &VehiclePicker::LateExit_Vehicle);
    RideTraffic_Disable();
}

void VehiclePicker::LateExit_Vehicle() {
    MI->setEnabled(true);
    for (auto& c : RCC_Cars) c->setActive(false);
    FadePanel->setActive(false);
    // The vehicle is off by now but keeps its pose, so the player steps out where it stood. The
    // move comes before the character objects go on, so they never show at the rest location.
    OGPlayer->transform().copyPose(PreviousVehicle->transform());

    CarController->setActive(false);
    for (auto& c : CharacterController) c->setActive(true);
    PlayerCanvas->setEnabled(true);
    PlayerCanvas2->setEnabled(true);
    ScriptsController_Enable();
    for (auto& c : DummyCars) c->setActive(true);

    PlayerWalking = true;
    StateChange = true;
    PlacementRule(settings(), keys::interPlacement_Others);
}
