/*
 * Turns the held state of the nitro button into forward velocity. NitroDown and NitroUp switch
 * NitroMode, and while it is set update calls MoveVehicle each frame to raise currentSpeed and
 * write it to the body. start has to run first, because it fetches the rigid body that the other
 * methods use unchecked. The touch handling is separate and only adds, then removes, the height
 * freeze.
 */
#include "Scripts/missions/RCCController.h"

#include <chrono>

#include "Engine/graphics/ParticleSystem.h"
#include "Engine/physics/Collider.h"
#include "Engine/physics/Rigidbody.h"
#include "Engine/scene/Object.h"
#include "Engine/scene/Transform.h"

using namespace std::chrono_literals;

namespace {

constexpr float kRestSpeed = 20;
constexpr float kTopSpeed = 40;  // the boost stops pushing once it gets here
constexpr float kHeldAngularDrag = 10;
constexpr float kReleasedAngularDrag = 1.5f;

}  // namespace

void RCCController::start() {
    isNitroActive = true;
    currentSpeed = kRestSpeed;
    setFlames(false);
    rigidbody = object().get<eng::Rigidbody>();
}

void RCCController::update() {
    if (!NitroMode) return;
    isNitroActive = true;
    MoveVehicle();
}

void RCCController::NitroDown() {
    NitroMode = true;
    setFlames(true);
    rigidbody->angularDrag = kHeldAngularDrag;
}

void RCCController::NitroUp() {
    NitroMode = false;
    setFlames(false);
    // The next hold builds up from 20 again instead of from the speed this one reached.
    currentSpeed = kRestSpeed;
    rigidbody->angularDrag = kReleasedAngularDrag;
}

// Taps add up, since currentSpeed goes back to 20 only in NitroUp and start.
void RCCController::NitroClick() {
    isNitroActive = true;
    MoveVehicle();
}

void RCCController::StartVehicle() { isNitroActive = true; }

void RCCController::ActivateNOS() { isNitroActive = true; }

void RCCController::MoveVehicle() {
    // The limit is tested before the step, so the last step can pass it: at 39.95, with
    // acceleration 7 and a frame of 0.02 s, 0.14 is added and the speed ends at 40.09. From then
    // on no velocity is written.
    if (!isNitroActive || currentSpeed >= kTopSpeed) return;
    currentSpeed += acceleration * time().delta;
    rigidbody->setVelocity(transform().forward() * currentSpeed);
}

// Every touch schedules its own release; the first release ends the hold even if a later touch came meanwhile.
void RCCController::onTriggerEnter(eng::Collider& other) {
    if (!other.object().compareTag("Car")) return;
    rigidbody->constraints = rigidbody->constraints | eng::Freeze::PositionY;
    after(5s, &RCCController::ResetConstraint);
}

void RCCController::ResetConstraint() {
    // Clears the height bit alone, so constraints set for other reasons survive.
    rigidbody->constraints = eng::Freeze(uint8_t(rigidbody->constraints) & ~uint8_t(eng::Freeze::PositionY));
}

void RCCController::setFlames(bool on) {
    Flame->object().setActive(on);
    Flame2->object().setActive(on);
}
