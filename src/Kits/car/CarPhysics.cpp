#include "Kits/car/CarPhysics.h"

#include "Engine/physics/PhysicsSystem.h"
#include "Engine/scene/World.h"

namespace eng {

namespace {

constexpr float kGravity = 9.81f;
// Below this the car counts as standing: the brake pedal turns into reverse, and throttle stops braking.
constexpr float kStanding = 0.6f;
// Pedals off: the car slows by this much (m/s²), a little more at speed.
constexpr float kRollingDrag = 0.7f, kRollingDragPerSpeed = 0.012f;
// How quickly the sideways grip takes out the tyre's sliding, per second. Much quicker and the tyres, which
// also turn the body, overshoot each other step by step and set the car weaving.
constexpr float kSideStiffness = 11;
// Share of the grip the rear wheels keep with the handbrake on, so the tail can swing.
constexpr float kHandbrakeGrip = 0.45f;
// How far up from the ground to the centre of mass the tyres push: the body leans, but the car does not trip over
// its own wheels in a hard turn.
constexpr float kTyreForceHeight = 0.85f;
// A spring never pushes harder than this many times its share of the weight: a placed car does not leap.
constexpr float kMaxSpringLoad = 5;
// Slower than this (m/s, rad/s) for kSettleTime seconds, a car on its wheels is let sleep.
constexpr float kStillSpeed = 0.05f, kSettleTime = 1;
// Up closer to level than this is "on its wheels".
constexpr float kUprightCos = 0.5f;

// The engine's pull over the speed range, 0 at the top speed: full up to about half way, then falling off.
float torqueCurve(float share) { return share >= 1 ? 0 : std::min(1.0f, 2.2f * (1 - share)); }

}  // namespace

void CarPhysics::setInput(float throttle, float brake, float steer, bool handbrake) {
    throttle_ = clamp01(throttle);
    brake_ = clamp01(brake);
    steer_ = std::clamp(steer, -1.0f, 1.0f);
    handbrake_ = handbrake;
}

float CarPhysics::steerLimit(float v) const {
    return lerp(handling.steerAngle, handling.steerAngleAtTop, clamp01(std::abs(v) / handling.topSpeed));
}

int CarPhysics::wheelsOnGround() const {
    int n = 0;
    for (const auto& w : wheels_) n += w.grounded;
    return n;
}

void CarPhysics::halt() {
    setInput(0, 0, 0, false);
    if (!rigidbody) return;
    rigidbody->setVelocity(Vec3(0));
    rigidbody->setAngularVelocity(Vec3(0));
}

void CarPhysics::awake() {
    if (!rigidbody) rigidbody = object().get<Rigidbody>();
    groundMask &= ~(1u << (object().layer() & 31));
    if (rigidbody) rigidbody->interpolate = true;
    applyHandling();
}

// The body takes the handling's weight and centre of mass, also when the handling changes after the car woke.
void CarPhysics::applyHandling() {
    applied_ = handling;
    placeWheels();
    Rigidbody* rb = rigidbody.get();
    if (!rb) return;
    rb->mass = handling.mass;
    if (rb->centerOfMass() == handling.centerOfMass) return;
    rb->setCenterOfMass(handling.centerOfMass);
    // The body may already stand in the simulation about its old centre; placing it again keeps the car where it
    // stands instead of shifting it by the move of the centre.
    rb->movePosition(transform().position());
    rb->moveRotation(transform().rotation());
}

void CarPhysics::onEnable() { startEngineSound(); }

void CarPhysics::startEngineSound() {
    AudioSource* sound = engineSound.get();
    if (!sound || !sound->clip || sound->isPlaying()) return;
    sound->loop = true;
    sound->pitch = idlePitch;
    sound->play();
}

void CarPhysics::onDisable() {
    if (engineSound) engineSound->stop();
    flipTime_ = 0;
}

void CarPhysics::placeWheels() {
    const CarHandling& h = handling;
    const float mountY = h.wheelRadius + h.suspensionLength - h.sag;
    constexpr std::array<Vec2, 4> kCorners{Vec2(-1, 1), Vec2(1, 1), Vec2(-1, -1), Vec2(1, -1)};
    for (size_t i = 0; i < 4; ++i) {
        wheels_[i].front = kCorners[i].y > 0;
        wheels_[i].mount = Vec3(kCorners[i].x * h.track / 2, mountY, wheels_[i].front ? h.frontAxle : h.rearAxle);
    }
}

CarPhysics::Drive CarPhysics::resolvePedals(float v) const {
    Drive d;
    d.coast = throttle_ == 0 && brake_ == 0;
    if (throttle_ > 0) {
        if (v < -kStanding)
            d.brake = throttle_;
        else
            d.push = throttle_ * torqueCurve(std::max(v, 0.0f) / handling.topSpeed);
    }
    if (brake_ > 0) {
        if (v > kStanding)
            d.brake = std::max(d.brake, brake_);
        else if (throttle_ == 0)
            d.push = -brake_ * torqueCurve(std::max(-v, 0.0f) / handling.reverseSpeed);
    }
    return d;
}

void CarPhysics::fixedUpdate() {
    if (!rigidbody || rigidbody->isKinematic) return;
    Rigidbody& rb = *rigidbody;
    const CarHandling& h = handling;
    if (!(applied_ == h)) applyHandling();
    const float dt = time().fixedDelta;
    const Quat q = rb.rotation();
    forwardSpeed_ = glm::dot(rb.velocity(), q * kForward);
    speed = glm::length(rb.velocity()) * 3.6f;

    const float aim = steer_ * steerLimit(forwardSpeed_);
    steerAngle_ = moveTowards(steerAngle_, aim, h.steerRate * h.steerAngle * dt);
    const Drive drive = resolvePedals(forwardSpeed_);
    if (restOrWake(drive, dt)) return;

    // Each axle carries its share of the weight, by where the centre of mass lies between them.
    const float frontShare = clamp01((h.centerOfMass.z - h.rearAxle) / (h.frontAxle - h.rearAxle));
    auto& physics = world().system<PhysicsSystem>();
    for (auto& w : wheels_) {
        const float wheelMass = h.mass * (w.front ? frontShare : 1 - frontShare) / 2;
        const float k = wheelMass * kGravity / h.sag;
        const float c = h.damping * 2 * std::sqrt(k * wheelMass);
        stepWheel(w, physics, drive, k, c, wheelMass);
    }
    watchFlip(dt);
}

void CarPhysics::stepWheel(CarWheel& w, PhysicsSystem& physics, const Drive& drive, float springRate, float damperRate,
                           float wheelMass) {
    Rigidbody& rb = *rigidbody;
    const CarHandling& h = handling;
    const float dt = time().fixedDelta;
    const Quat q = rb.rotation();
    const Vec3 up = q * kUp;
    const Vec3 mount = rb.position() + q * w.mount;
    const float reach = h.suspensionLength + h.wheelRadius;
    auto hit = physics.raycast(mount, -up, reach, groundMask);
    if (!hit) {
        w.grounded = false;
        w.compression = w.load = 0;
        w.rollSpeed = glm::dot(rb.pointVelocity(mount), q * kForward);
        return;
    }
    w.grounded = true;
    w.compression = reach - hit->distance;
    // How fast the spring is pressed in, from the body's own motion over what it stands on: a ray's length
    // wavers by millimetres from step to step, and the damper would make a rattle of that.
    Vec3 closing = rb.pointVelocity(mount);
    if (hit->rigidbody) closing -= hit->rigidbody->pointVelocity(hit->point);
    const float pressing = -glm::dot(closing, up);
    w.load =
        std::clamp(springRate * w.compression + damperRate * pressing, 0.0f, kMaxSpringLoad * wheelMass * kGravity);
    rb.addForceAtPosition(up * w.load, mount);

    // The tyre's own axes, laid on the ground it stands on.
    const Vec3 n = hit->normal;
    Vec3 ahead = q * kForward;
    if (w.front) ahead = angleAxis(steerAngle_, up) * ahead;
    ahead -= n * glm::dot(ahead, n);
    if (glm::dot(ahead, ahead) < 1e-6f) return;
    ahead = glm::normalize(ahead);
    const Vec3 side = glm::cross(n, ahead);
    // Tyre forces act this share of the way up from the ground to the centre of mass, and the slip is measured
    // there too: the body's sway would otherwise read as the tyre sliding, and the tyres would fight it.
    const Vec3 com = rb.worldCenterOfMass();
    const Vec3 at = hit->point + up * (glm::dot(com - hit->point, up) * kTyreForceHeight);
    const Vec3 v = rb.pointVelocity(at);
    const float along = glm::dot(v, ahead), across = glm::dot(v, side);
    w.rollSpeed = along;

    // What stops the wheel rolling along: brakes, the handbrake on the rear, or rolling drag when coasting. None of
    // them may push it backwards once it stands.
    const float stopAll = std::abs(along) * wheelMass / dt;
    float braking = drive.brake * h.brakeForce / 4;
    if (handbrake_ && !w.front) braking = std::max(braking, h.brakeForce / 2);
    if (drive.coast) braking = std::max(braking, wheelMass * (kRollingDrag + kRollingDragPerSpeed * std::abs(along)));
    float longForce = -std::copysign(std::min(braking, stopAll), along);
    const int driven = h.frontDrive ? 4 : 2;
    if (h.frontDrive || !w.front) longForce += drive.push * h.enginePower / float(driven);

    float grip = h.grip;
    if (handbrake_ && !w.front) grip *= kHandbrakeGrip;
    float sideForce = -across * wheelMass * kSideStiffness;
    // The tyre holds only so much, against the load on it: past that it slides. Holding the line comes first, so
    // full throttle or a hard stop does not kick the tail out; the pedals keep a share of the grip whatever happens.
    const float limit = grip * w.load;
    sideForce = std::clamp(sideForce, -limit, limit);
    const float leftOver = std::max(std::sqrt(std::max(limit * limit - sideForce * sideForce, 0.0f)), 0.3f * limit);
    longForce = std::clamp(longForce, -leftOver, leftOver);
    rb.addForceAtPosition(ahead * longForce + side * sideForce, at);
}

// A car that has stood still on its wheels for a moment is let sleep: no rays, no forces, no cost. A pedal, a
// knock from another body or a move by game code wakes it, and it goes on from where it stood.
bool CarPhysics::restOrWake(const Drive& drive, float dt) {
    Rigidbody& rb = *rigidbody;
    const bool pedals = !drive.coast;
    if (rb.isSleeping()) {
        if (!pedals) return true;
        rb.wakeUp();
        stillTime_ = 0;
        return false;
    }
    const bool still = wheelsOnGround() == 4 && glm::length(rb.velocity()) < kStillSpeed &&
                       glm::length(rb.angularVelocity()) < kStillSpeed;
    stillTime_ = still && !pedals ? stillTime_ + dt : 0;
    if (stillTime_ < kSettleTime) return false;
    rb.sleep();
    for (auto& w : wheels_) w.rollSpeed = 0;
    return true;
}

void CarPhysics::watchFlip(float dt) {
    const Vec3 up = rigidbody->rotation() * kUp;
    const bool fallen = up.y < kUprightCos && wheelsOnGround() < 3;
    flipTime_ = fallen ? flipTime_ + dt : 0;
    if (flipTime_ >= rightingDelay) rightItself();
}

void CarPhysics::rightItself() {
    Rigidbody& rb = *rigidbody;
    flipTime_ = 0;
    const Quat q = rb.rotation();
    Vec3 heading = q * kForward;
    heading.y = 0;
    if (glm::dot(heading, heading) < 1e-4f) heading = q * kUp * Vec3(1, 0, 1);  // nose straight up or down
    if (glm::dot(heading, heading) < 1e-4f) heading = kForward;
    const Quat upright = lookRotation(glm::normalize(heading), kUp);
    // Set down on whatever is under it, from a little above, so it drops onto its springs.
    Vec3 at = rb.position();
    auto& physics = world().system<PhysicsSystem>();
    if (auto ground = physics.raycast(at + Vec3(0, 3, 0), -kUp, 8, groundMask)) at.y = ground->point.y;
    rb.movePosition(at + Vec3(0, 0.25f, 0));
    rb.moveRotation(upright);
    rb.setVelocity(Vec3(0));
    rb.setAngularVelocity(Vec3(0));
    for (auto& w : wheels_) w.compression = 0;
}

void CarPhysics::update() {
    const CarHandling& h = handling;
    const float dt = time().delta;
    for (size_t i = 0; i < 4; ++i) {
        CarWheel& w = wheels_[i];
        Object* model = wheelModels[i].get();
        if (!model) continue;
        w.spin = std::fmod(w.spin + glm::degrees(w.rollSpeed / h.wheelRadius) * dt, 360.0f);
        const float hang = h.suspensionLength - w.compression;
        model->transform().setLocalPosition(w.mount - kUp * hang);
        Quat turn = angleAxis(w.spin, kRight);
        if (w.front) turn = angleAxis(steerAngle_, kUp) * turn;
        model->transform().setLocalRotation(turn);
    }
    if (engineSound) {
        // Started here too: the source may have been switched on, or given its clip, after the car.
        startEngineSound();
        const float share = clamp01(std::abs(forwardSpeed_) / h.topSpeed);
        engineSound->pitch = lerp(idlePitch, topPitch, share) + 0.12f * throttle_;
    }
}

}  // namespace eng
