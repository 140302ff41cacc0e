#include "Scripts/powers/Civillians_InteractorRagDoll.h"

#include "Engine/scene/Object.h"
#include "Scripts/powers/GirlScript.h"

// The bump, not the blow: the civilian's own volume gives the fist reaction for this same contact.
void Civillians_InteractorRagDoll::onTriggerEnter(eng::Collider& other) {
    if (!object().compareTag("Ignore Ragdoll") || object().layerName() != "Ignore Raycast") return;
    if (GirlScript* civilian = civilianOf(other)) civilian->PlayerHit();
}
