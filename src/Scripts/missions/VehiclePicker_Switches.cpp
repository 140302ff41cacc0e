// The player-side components that run only on foot, the traffic switches, and the sweep of roadside encounters.
#include "Engine/scene/World.h"
#include "Kits/minimap/MinimapMarker.h"
#include "Scripts/missions/Markers.h"
#include "Scripts/missions/SwitchScripts.h"
#include "Scripts/missions/VehiclePicker.h"
#include "Scripts/powers/MonsterRayCastChecker.h"
#include "Scripts/powers/PlayerProximitySphereCast.h"

// Disabling the scanner stops it and writes `OnRoad` = 1; enabling it writes 0 and arms it again.
void VehiclePicker::ScriptsController_Disable() {
    switchScripts<PlayerProximitySphereCast, eng::MinimapMarker, MonsterRayCastChecker>(object(), false);
}

void VehiclePicker::ScriptsController_Enable() {
    switchScripts<MonsterRayCastChecker, PlayerProximitySphereCast, eng::MinimapMarker>(object(), true);
}

// A missing entry ends the loop quietly and leaves the later ones as they are.
void VehiclePicker::RideTraffic_Enable() {
    for (auto& t : RideTraffic) {
        if (!t) return;
        t->setActive(true);
    }
}

void VehiclePicker::RideTraffic_Disable() {
    for (auto& t : RideTraffic) {
        if (!t) return;
        t->setActive(false);
    }
}

void VehiclePicker::Task1_TrafficEnable() {
    for (auto& t : Task1_Traffic) t->setActive(true);
}

// The objects go at the end of the frame, so a marker met twice in the list is harmless.
void VehiclePicker::FindPacks() {
    for (ComponentFinder* f : world().findAll<ComponentFinder>())
        if (f->isActiveAndEnabled()) f->object().destroy();
}
