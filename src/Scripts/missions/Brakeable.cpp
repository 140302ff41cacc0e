/*
 * Shows the intact mug on waking and swaps in the broken one on a press, with or without a
 * collider.
 */
#include "Scripts/missions/Brakeable.h"

#include "Engine/physics/Collider.h"

void Brakeable::awake() {
    intactMug->setActive(true);
    brokenMug->setActive(false);
    bc = object().get<eng::BoxCollider>();
}

void Brakeable::BreakObject() {
    intactMug->setActive(false);
    brokenMug->setActive(true);
    if (bc) bc->setEnabled(false);
}
