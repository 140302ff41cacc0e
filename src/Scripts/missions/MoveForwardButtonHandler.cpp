/*
 * Caches the object's rigid body at start; each call then replaces the body's whole velocity,
 * sideways and vertical motion included.
 */
#include "Scripts/missions/MoveForwardButtonHandler.h"

#include "Engine/physics/Rigidbody.h"
#include "Engine/scene/Object.h"
#include "Engine/scene/Transform.h"

void MoveForwardButtonHandler::start() {
    rb = object().get<eng::Rigidbody>();
    // Overwrites any value the scene gave to speed.
    speed = 10;
}

void MoveForwardButtonHandler::MoveForward() { rb->setVelocity(transform().forward() * speed); }
