// A body the physics moves: mass, drag, gravity and forces, or a kinematic body that game code moves and that pushes
// dynamic bodies aside. Its colliders are those on its object and on children without a body of their own.
#pragma once

#include <optional>

#include "Engine/physics/PhysicsTypes.h"
#include "Engine/scene/Component.h"

namespace eng {

class PhysicsSystem;
struct BodyHandle;

class Rigidbody : public Component {
public:
    float mass = 1;  // kilograms
    float drag = 0;  // share of speed lost per second, roughly
    float angularDrag = 0.05f;
    bool useGravity = true;
    bool isKinematic = false;
    // Writes a pose blended between the last two steps, so motion is smooth at any frame rate.
    bool interpolate = false;
    Freeze constraints = Freeze::None;

    Vec3 velocity() const { return velocity_; }
    void setVelocity(Vec3 v);
    // Radians per second about each world axis.
    Vec3 angularVelocity() const { return angularVelocity_; }
    void setAngularVelocity(Vec3 w);
    // In the body's own space; the body turns about it.
    Vec3 centerOfMass() const { return centerOfMass_; }
    void setCenterOfMass(Vec3 local) { centerOfMass_ = local; }
    Vec3 worldCenterOfMass() const { return position_ + rotation_ * centerOfMass_; }
    // Velocity of a world point carried by the body.
    Vec3 pointVelocity(Vec3 worldPoint) const;

    // The pose of the last physics step, which an interpolated transform trails.
    Vec3 position() const { return position_; }
    Quat rotation() const { return rotation_; }

    // Forces and torques act at the next physics step.
    void addForce(Vec3 force, ForceMode mode = ForceMode::Force);
    void addRelativeForce(Vec3 localForce, ForceMode mode = ForceMode::Force);
    void addForceAtPosition(Vec3 force, Vec3 worldPoint, ForceMode mode = ForceMode::Force);
    void addTorque(Vec3 torque, ForceMode mode = ForceMode::Force);

    // Kinematic bodies travel there over the next step, pushing what they meet; dynamic ones are placed there.
    void movePosition(Vec3 p) { movePosition_ = p; }
    void moveRotation(Quat q) { moveRotation_ = glm::normalize(q); }

    void sleep() { sleepRequest_ = SleepRequest::Sleep; }
    void wakeUp() { sleepRequest_ = SleepRequest::Wake; }
    bool isSleeping() const { return sleeping_; }

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

private:
    friend class PhysicsSystem;
    enum class SleepRequest { None, Sleep, Wake };

    PhysicsSystem* system_ = nullptr;
    BodyHandle* handle_ = nullptr;
    Vec3 velocity_{0}, angularVelocity_{0};
    Vec3 centerOfMass_{0};
    Vec3 position_{0};
    Quat rotation_{1, 0, 0, 0};
    bool sleeping_ = false;

    // Gathered until the next step.
    Vec3 force_{0}, torque_{0}, impulse_{0}, angularImpulse_{0}, angularVelocityChange_{0}, angularAcceleration_{0};
    bool velocitySet_ = false, angularVelocitySet_ = false;
    std::optional<Vec3> movePosition_;
    std::optional<Quat> moveRotation_;
    SleepRequest sleepRequest_ = SleepRequest::None;
};

}  // namespace eng
