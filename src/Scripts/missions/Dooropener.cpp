/*
 * Plays the door's state on each entry by an object tagged "Player".
 */
#include "Scripts/missions/Dooropener.h"

#include "Engine/physics/Collider.h"
#include "Engine/scene/Object.h"

void Dooropener::onTriggerEnter(eng::Collider& other) {
    if (other.object().compareTag("Player")) GaragaeDoor->play("Garage");
}
