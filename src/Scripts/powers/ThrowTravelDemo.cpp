/*
 * Renews the forward velocity each frame until the timed Late call; at the default speed of 11,
 * half a second covers about 5.5 units.
 */
#include "Scripts/powers/ThrowTravelDemo.h"

#include <chrono>

#include "Engine/physics/Rigidbody.h"
#include "Engine/scene/Object.h"
#include "Engine/scene/Transform.h"

using namespace std::chrono_literals;

void ThrowTravelDemo::start() {
    rb = object().get<eng::Rigidbody>();
    rb->useGravity = false;
    after(0.5s, &ThrowTravelDemo::Late);
}

void ThrowTravelDemo::update() { rb->setVelocity(transform().forward() * speed); }

void ThrowTravelDemo::Late() { object().destroy(); }
