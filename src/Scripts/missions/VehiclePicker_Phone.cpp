// The phone: its button and screen, and the vehicle orders that place a vehicle at the player, or in place of the one
// he drives.
#include <chrono>

#include "Engine/ui/Canvas.h"
#include "Kits/minimap/MinimapMarker.h"
#include "Scripts/missions/VehiclePicker.h"
#include "Settings/Keys.h"

using namespace std::chrono_literals;

void VehiclePicker::OnClickSpawnBTN() {
    VSpawn_Btn->setActive(false);
    MobileScreen->setActive(true);
}

void VehiclePicker::MobileClose() {
    MobileScreen->setActive(false);
    VSpawn_Btn->setActive(true);
}

// `PlayerWalking` keeps its value until the vehicle is placed: the placement reads it to know where.
void VehiclePicker::OrderVehicle(int vno) {
    if (!vehicle(vno)) return;
    settings().set(keys::CurrentPicked, vno);
    PlayerCanvas2->setEnabled(false);
    MobileScreen->setActive(false);
    VSpawn_Btn->setActive(true);
    FadePanel->setActive(true);
    after(1.5s, &VehiclePicker::LatePick_Car);
    MI->setEnabled(false);
    ScriptsController_Disable();
    StateChange = PlayerWalking;
    CheckForRadioMission();
}

// On foot the vehicle comes to the player; at the wheel it takes the driven one's place.
void VehiclePicker::LatePick_Car() {
    eng::Object* car = vehicle(settings().get(keys::CurrentPicked));
    if (!car) return;
    placeAndTake(*car, PlayerWalking ? *player : *PreviousVehicle);
}
