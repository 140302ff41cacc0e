/*
 * Looks the picker up once and queues the departure, which reports the fall first and then
 * destroys the object, even with no picker.
 */
#include "Scripts/powers/VillianDethrone.h"

#include <chrono>

#include "Engine/scene/Object.h"
#include "Engine/scene/World.h"
#include "Scripts/missions/VehiclePicker.h"

using namespace std::chrono_literals;

void VillianDethrone::start() {
    VP = world().findFirst<VehiclePicker>();
    after(70s, &VillianDethrone::DisableVillian);
}

void VillianDethrone::DisableVillian() {
    if (VP) VP->CheckForRadioMissionWalking();
    object().destroy();
}
