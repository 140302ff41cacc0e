/*
 * Renews the forward velocity each frame until the timed Late call; at 70 metres a second, 0.7 s
 * gives a throw of about 49 metres.
 */
#include "Scripts/powers/ThrowTravel.h"

#include <chrono>

#include "Engine/physics/Rigidbody.h"
#include "Engine/scene/Object.h"
#include "Engine/scene/Transform.h"

using namespace std::chrono_literals;

void ThrowTravel::start() {
    rb = object().get<eng::Rigidbody>();
    rb->useGravity = false;
    after(0.7s, &ThrowTravel::Late);
}

void ThrowTravel::update() { rb->setVelocity(transform().forward() * speed); }

void ThrowTravel::Late() { object().destroy(); }
