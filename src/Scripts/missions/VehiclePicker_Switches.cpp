// The player-side components that run only on foot, the traffic switches, and the sweep of roadside encounters.
#include "Engine/scene/World.h"
#include "Kits/minimap/MinimapMarker.h"
#include "Scripts/missions/Markers.h"
#include "Scripts/missions/VehiclePicker.h"

namespace {

// A component the player must carry: missing, it fails the hook that switches it, as a missing reference does.
template <class Script>
void switchScript(eng::Object& player, bool on) {
    eng::Ref<Script>(player.get<Script>())->setEnabled(on);
}

}  // namespace

// The civilian culling and the villain scanner come with their components; the minimap mark is the one here now.
void VehiclePicker::ScriptsController_Disable() { switchScript<eng::MinimapMarker>(object(), false); }

void VehiclePicker::ScriptsController_Enable() { switchScript<eng::MinimapMarker>(object(), true); }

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
