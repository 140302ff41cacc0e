/*
 * Hides the circle when the player enters; nothing here shows it again.
 */
#include "Scripts/missions/PlayerTrigg.h"

#include "Engine/physics/Collider.h"

void PlayerTrigg::onTriggerEnter(eng::Collider& other) {
    if (other.object().compareTag("Player")) Circle->setActive(false);
}
