// The pause, the player's death and respawn, and the switch of the player's on-foot components.
#include <chrono>

#include "Ads/Managers/PlacementRule.h"
#include "Engine/audio/AudioSource.h"
#include "Engine/scene/Transform.h"
#include "Engine/scene/World.h"
#include "Scripts/missions/GameManager.h"
#include "Scripts/missions/SwitchScripts.h"
#include "Scripts/missions/VehiclePicker.h"
#include "Scripts/powers/Baloon_Controller.h"
#include "Scripts/powers/Bubble_Controller.h"
#include "Scripts/powers/Cage_Controller.h"
#include "Scripts/powers/Electrify_Controller.h"
#include "Scripts/powers/HandCuffs_Controller.h"
#include "Scripts/powers/MonsterRayCastChecker.h"
#include "Scripts/powers/PlayerProximitySphereCast.h"
#include "Settings/Keys.h"

using namespace std::chrono_literals;

namespace {

// The player's on-foot components that a mission switches off, in the order they are switched: the civilians'
// culling, the villain scanner, the vehicles, then the five throw powers. The laser eye and the fire stay as they are.
void switchPlayerScripts(eng::Object& player, bool on) {
    switchScripts<PlayerProximitySphereCast, MonsterRayCastChecker, VehiclePicker, Bubble_Controller,
                  HandCuffs_Controller, Cage_Controller, Baloon_Controller, Electrify_Controller>(player, on);
}

}  // namespace

// The only writer of scale 0 in the game scene; the offline watchdog leaves a pause of ours standing.
void GameManager::Pause_Func() {
    BT_Click->play();
    OpenInventory_BT->setActive(false);
    Pause_Screen->setActive(true);
    world().setTimeScale(0);
}

void GameManager::Resume_Func() {
    world().setTimeScale(1);
    BT_Click->play();
    Pause_Screen->setActive(false);
    OpenInventory_BT->setActive(true);
}

void GameManager::TimeScale1Setter() { world().setTimeScale(1); }

void GameManager::PlayerDeadFailed() { after(5s, &GameManager::PlayerDead_Late); }

void GameManager::PlayerDead_Late() {
    BG_Sound->stop();
    LossMusic->play();
    MainPlayer->setActive(false);
    Failed_Screen->setActive(true);
    PlacementRule(settings(), keys::interPlacement_Others);
}

// Only the place: the respawn button's other handlers hide the failed screen and bring the player back.
void GameManager::PlayerReSpawn() {
    placePlayerAt(backtoCityPos);
    PlacementRule(settings(), keys::interPlacement_RestartDeath);
}

void GameManager::PlayerScripts_Disable() { switchPlayerScripts(*MainPlayer, false); }

void GameManager::PlayerScripts_Enable() { switchPlayerScripts(*MainPlayer, true); }

void GameManager::PlayerPos_PostCut() { placePlayerAt(DestinedPos); }

void GameManager::placePlayerAt(const eng::Ref<eng::Object>& place) {
    Police_Player->transform().copyPose(place->transform());
}
