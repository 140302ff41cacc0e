/*
 * Ends the escort at the first touch by a collider tagged "President_Car" and records the win
 * under `PresidentEscorted`.
 */
#include "Scripts/missions/StoppingDistance_T1.h"

#include "Engine/physics/Collider.h"
#include "Engine/physics/Rigidbody.h"
#include "Engine/scene/Object.h"
#include "Kits/car/CarAIDriver.h"
#include "Scripts/missions/GameManager.h"
#include "Settings/Keys.h"

void StoppingDistance_T1::onTriggerEnter(eng::Collider& other) {
    if (!canTrigger || !other.object().compareTag("President_Car")) return;
    AIScript->setEnabled(false);
    // With only the driver off, the body would keep its momentum and roll on.
    RB->isKinematic = true;
    canTrigger = false;
    GM->TaskEnd_Cut();
    settings().set(keys::PresidentEscorted, 1);
}
