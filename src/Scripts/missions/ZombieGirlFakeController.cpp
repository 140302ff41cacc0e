#include "Scripts/missions/ZombieGirlFakeController.h"

#include "Engine/animation/Animator.h"
#include "Engine/physics/Collider.h"

void ZombieGirlFakeController::onEnable() {
    if (auto* animator = object().get<eng::Animator>()) animator->play("SwordKick");
    detectCube->setActive(true);
}

// Going off also hides the detection volume, through the disable hook.
void ZombieGirlFakeController::onTriggerEnter(eng::Collider& other) {
    if (!other.object().compareTag("Player")) return;
    ZombieGirlAI->setActive(true);
    object().setActive(false);
}

// Also runs as the scene unloads, when the volume may be gone already.
void ZombieGirlFakeController::onDisable() {
    if (detectCube) detectCube->setActive(false);
}
