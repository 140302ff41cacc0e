/*
 * Sets the upward velocity afresh each frame, so the climb follows the object's current tilt; the
 * two constructors differ only in the sound they hand to the base, which start queues as a timed
 * call.
 */
#include "Scripts/powers/RisingEffect.h"

#include <chrono>

#include "Engine/physics/Rigidbody.h"
#include "Engine/scene/Object.h"
#include "Engine/scene/Transform.h"
#include "Scripts/missions/SoundManager.h"
#include "Scripts/powers/PowerHits.h"

using namespace std::chrono_literals;

Flying_Baloon::Flying_Baloon() : RisingEffect(&SoundManager::Baloon_Fly) {}
FlyingObject::FlyingObject() : RisingEffect(&SoundManager::Bubble_Fly) {}

void RisingEffect::start() {
    rb = object().get<eng::Rigidbody>();
    rb->useGravity = false;
    after(1.5s, &RisingEffect::LatePlay);
}

void RisingEffect::update() { rb->setVelocity(transform().up() * speed); }

void RisingEffect::LatePlay() { powers::say(flight_); }
