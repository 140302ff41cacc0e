/*
 * Gathers what game code asks of a body between physics steps. Forces and velocity changes only
 * accumulate in fields here, and PhysicsSystem, a friend class, works from that private state. The
 * enable, disable and destroy hooks enter the body into the system and take it out.
 */
#include "Engine/physics/Rigidbody.h"

#include "Engine/physics/PhysicsSystem.h"
#include "Engine/scene/World.h"

namespace eng {

void Rigidbody::setVelocity(Vec3 v) {
    velocity_ = v;
    velocitySet_ = true;
}

void Rigidbody::setAngularVelocity(Vec3 w) {
    angularVelocity_ = w;
    angularVelocitySet_ = true;
}

// Adds the turn about the centre of mass to the linear velocity: turning at (0,0,2), a point 3
// along x from the centre gains (0,6,0).
Vec3 Rigidbody::pointVelocity(Vec3 worldPoint) const {
    return velocity_ + glm::cross(angularVelocity_, worldPoint - worldCenterOfMass());
}

void Rigidbody::addForce(Vec3 f, ForceMode mode) {
    switch (mode) {
        case ForceMode::Force:
            force_ += f;
            break;
        case ForceMode::Acceleration:
            // Mass is applied now, so a later change of mass does not rescale what is already
            // gathered.
            force_ += f * mass;
            break;
        case ForceMode::Impulse:
            impulse_ += f;
            break;
        case ForceMode::VelocityChange:
            impulse_ += f * mass;
            break;
    }
}

void Rigidbody::addRelativeForce(Vec3 f, ForceMode mode) { addForce(rotation_ * f, mode); }

void Rigidbody::addForceAtPosition(Vec3 f, Vec3 worldPoint, ForceMode mode) {
    addForce(f, mode);
    addTorque(glm::cross(worldPoint - worldCenterOfMass(), f), mode);
}

void Rigidbody::addTorque(Vec3 t, ForceMode mode) {
    switch (mode) {
        case ForceMode::Force:
            torque_ += t;
            break;
        // The inertia lives with the simulation, so these wait for the step as turn rates.
        case ForceMode::Acceleration:
            angularAcceleration_ += t;
            break;
        case ForceMode::Impulse:
            angularImpulse_ += t;
            break;
        case ForceMode::VelocityChange:
            angularVelocityChange_ += t;
            break;
    }
}

void Rigidbody::onEnable() { world().system<PhysicsSystem>().addBody(*this); }

void Rigidbody::onDisable() {
    // system_ starts null, so a body that was never added has nothing to remove.
    if (system_) system_->removeBody(*this);
}

void Rigidbody::onDestroy() {
    if (system_) system_->removeBody(*this);
}

}  // namespace eng
