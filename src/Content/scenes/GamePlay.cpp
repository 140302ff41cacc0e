/*
 * Fills the game scene by passing one shared Rig through the content builders in a fixed order,
 * inside a BuildScope that lasts for the whole build; the controllers are made before the HUD and
 * the tasks and wired last.
 */
#include "Content/scenes/GamePlay.h"

#include "Content/gameplay/Rig.h"
#include "Engine/scene/World.h"

namespace game {

void buildGamePlay(eng::World& world) {
    using namespace gameplay;
    eng::World::BuildScope scope(world);
    Rig rig(world);
    buildWorld(rig);
    buildFleet(rig);
    buildPlayer(rig);
    buildStreetLife(rig);
    makeControllers(rig);
    buildHud(rig);
    buildPowers(rig);
    buildDriveHud(rig);
    buildScreens(rig);
    buildCheckpostDays(rig);
    buildChaseDays(rig);
    buildBarDay(rig);
    buildDayFlow(rig);
    buildOffers(rig);
    buildTaskFlow(rig);
    buildEscortAndRamTasks(rig);
    buildClockAndCameraTasks(rig);
    buildFineTask(rig);
    buildPenalties(rig);
    wireControllers(rig);
}

}  // namespace game
