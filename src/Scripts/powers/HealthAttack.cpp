/*
 * Turns a tagged contact into a health loss.
 */
#include "Scripts/powers/HealthAttack.h"

#include "Engine/physics/Collider.h"
#include "Kits/character/ThirdPersonController.h"

namespace {
constexpr float kShockCost = 40;
}

// Nothing is clamped here: from 30 health the setter is handed -10.
void HealthDecree(eng::ThirdPersonController& player) { player.setHealth(player.currentHealth() - kShockCost); }

void HealthAttack::onTriggerEnter(eng::Collider& other) {
    if (other.object().compareTag("ShockDamage") && VThree) HealthDecree(*VThree);
}
