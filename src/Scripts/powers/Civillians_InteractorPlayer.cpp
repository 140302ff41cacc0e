/*
 * Passes the player's contact on as `PlayerHit`, ignoring colliders that yield no civilian.
 */
#include "Scripts/powers/Civillians_InteractorPlayer.h"

#include "Scripts/powers/GirlScript.h"

void Civillians_InteractorPlayer::onTriggerEnter(eng::Collider& other) {
    if (GirlScript* civilian = civilianOf(other)) civilian->PlayerHit();
}
