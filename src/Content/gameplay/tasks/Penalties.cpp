// The penalties: the warning call, the arrest, the bribes and the jail.
#include "Content/gameplay/tasks/penalties/Penalties.h"
#include "Content/gameplay/Rig.h"
#include "Scripts/missions/GameManager.h"

namespace game::gameplay {

void buildPenalties(Rig& rig) {
    GameManager& gm = *rig.GM;
    penalties::buildPenaltyScreens(rig);
    gm.IG_Calling = &penalties::buildCallCut(rig);
    gm.PoliceArrest = &penalties::buildArrestCut(rig);
    penalties::buildArrestWatch(rig);
    penalties::buildBribeCut(rig);
    gm.GojailCut = &penalties::buildJailCut(rig);
    gm.DeafeatEmbarrasCut = &penalties::buildJailStill(rig);
    // The garage's parked cars would stand in the staged shots; the visit ends after an arrest, so nothing needs them
    // back but the jail's return to its screen.
    gm.Garage_Data = rig.DummyCars;
    gm.GarageParent = rig.VehiclesGarage;
}

}  // namespace game::gameplay
