// The car physics controller: a body on four sprung wheels that feel the ground with rays each physics step, with an
// engine, brakes, reverse, a handbrake and steering that narrows with speed. The player's pedals and buttons and the
// AI driver steer it through the same setInput. A car left on its side or its roof is put back on its wheels.
#pragma once

#include <array>

#include "Engine/audio/AudioSource.h"
#include "Engine/physics/PhysicsTypes.h"
#include "Engine/physics/Rigidbody.h"
#include "Engine/scene/Component.h"
#include "Engine/scene/Object.h"
#include "Kits/car/CarHandling.h"

namespace eng {

class PhysicsSystem;

// Cut scenes (100) draw over the car's chase camera, and it over the camera that follows the player on foot.
inline constexpr int kCarCameraPriority = 20;

// Front left, front right, rear left, rear right.
enum class WheelPlace { FrontLeft, FrontRight, RearLeft, RearRight };

struct CarWheel {
    Vec3 mount{0};  // top of the spring, in the car's own space
    bool front = false;
    // What the last physics step found.
    bool grounded = false;
    float compression = 0;  // metres the spring is pressed in
    float load = 0;         // newtons the spring pushes with
    float rollSpeed = 0;    // metres per second of the tyre over the ground
    float spin = 0;         // degrees the model has turned about its axle
};

class CarPhysics : public Component {
public:
    CarHandling handling;
    // The body this drives: the one on the car's own object, found when the car wakes if the scene left it empty.
    Ref<Rigidbody> rigidbody;
    // Its pitch follows the speed; it plays, looping, while the car is on.
    Ref<AudioSource> engineSound;
    float idlePitch = 0.75f, topPitch = 1.9f;
    // The wheel models, turned and steered each frame; their origins are the wheels' centres.
    std::array<Ref<Object>, 4> wheelModels;
    // What the wheels stand on. The car's own layer is left out, so the rays do not find the car itself.
    uint32_t groundMask = kAllLayers;
    // Seconds on its side or roof before it is put back on its wheels.
    float rightingDelay = 2;

    // Speed over the ground in kilometres an hour, as a speedometer shows it. Refreshed every physics step.
    float speed = 0;

    // Pedals 0..1, steering -1 (left) .. 1 (right). The brake pedal backs the car up once it stands.
    void setInput(float throttle, float brake, float steer, bool handbrake);
    float throttleInput() const { return throttle_; }
    float brakeInput() const { return brake_; }
    float steerInput() const { return steer_; }

    // Metres per second along the car's nose; below zero when backing.
    float forwardSpeed() const { return forwardSpeed_; }
    // Degrees the front wheels are turned now, right positive.
    float steerAngle() const { return steerAngle_; }
    // The widest the front wheels may turn at a given speed in metres per second.
    float steerLimit(float metresPerSecond) const;
    const std::array<CarWheel, 4>& wheels() const { return wheels_; }
    int wheelsOnGround() const;
    // Stops it where it is: speed, spin and pedals to nothing.
    void halt();

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void fixedUpdate() override;
    void update() override;

private:
    struct Drive {
        float push = 0;     // share of the engine, signed along the nose
        float brake = 0;    // share of the brakes
        bool coast = true;  // neither pedal: the car rolls to a stop
    };
    void applyHandling();
    void placeWheels();
    void startEngineSound();
    Drive resolvePedals(float v) const;
    void stepWheel(CarWheel& w, PhysicsSystem& physics, const Drive& drive, float springRate, float damperRate,
                   float wheelMass);
    bool restOrWake(const Drive& drive, float dt);
    void watchFlip(float dt);
    void rightItself();

    CarHandling applied_;
    std::array<CarWheel, 4> wheels_;
    float throttle_ = 0, brake_ = 0, steer_ = 0;
    bool handbrake_ = false;
    float steerAngle_ = 0;
    float forwardSpeed_ = 0;
    float flipTime_ = 0;
    float stillTime_ = 0;
};

}  // namespace eng
