/*
 * Three villain components pass their trigger contacts through one shared laser test, each with
 * its own `canInteract`, and differ in whom `Villian_Death` then tells.
 */
#include "Scripts/powers/AIGangsterDeath.h"

#include "Engine/physics/Collider.h"
#include "Engine/scene/Object.h"
#include "Scripts/missions/VehiclePicker.h"
#include "Scripts/powers/CivilBubbleController.h"
#include "Scripts/powers/MonsterBubbleAxe.h"

namespace villains {

bool isLaser(const eng::Collider& other) { return other.object().compareTag(kLaserTag); }

bool firstLaserContact(bool& canInteract, const eng::Collider& other) {
    // Other contacts do not spend the flag: a wall and then two laser hits give false, true,
    // false.
    if (!canInteract || !isLaser(other)) return false;
    canInteract = false;
    return true;
}

}  // namespace villains

void AIGangsterDeath::Villian_Death() {
    if (CB) CB->MainVillian_Death();
}

void AIGangsterDeath::onTriggerEnter(eng::Collider& other) {
    if (villains::firstLaserContact(canInteract, other)) Villian_Death();
}

void AIMonsterDeath::Villian_Death() {
    if (MB) MB->MainVillian_Death();
}

void AIMonsterDeath::onTriggerEnter(eng::Collider& other) {
    if (villains::firstLaserContact(canInteract, other)) Villian_Death();
}

void StartGangDeath::Villian_Death() {
    // Several villains of a group may report, but the picker's latch ignores further reports for
    // 29 s after one it accepts.
    if (VP) VP->CheckForRadioMissionWalking();
}

void StartGangDeath::onTriggerEnter(eng::Collider& other) {
    if (villains::firstLaserContact(canInteract, other)) Villian_Death();
}
