// The nitro of a drivable police vehicle, beside its car physics: while the nitro button is held it drives the body
// straight ahead, from 20 up to a little over 40 units a second, with the exhaust flames on. A touch of a traffic car
// holds the vehicle's height for 5 s, so that it does not climb onto the car.
// Scene data: a rigid body on the same object; the two flame effects.
#pragma once

#include "Engine/scene/Component.h"
#include "Engine/scene/Ref.h"

namespace eng {
class ParticleSystem;
class Rigidbody;
}  // namespace eng

class RCCController : public eng::Component {
public:
    float acceleration = 7;  // boost speed gained per second while held
    float currentSpeed = 20;
    bool isNitroActive = false;  // the boost may drive the body while true
    bool NitroMode = false;      // true while the nitro button is held
    eng::Ref<eng::ParticleSystem> Flame;
    eng::Ref<eng::ParticleSystem> Flame2;
    eng::Ref<eng::Rigidbody> rigidbody;

    void start() override;
    void update() override;
    void onTriggerEnter(eng::Collider& other) override;

    void NitroDown();
    void NitroUp();
    // One boost step, as a tap.
    void NitroClick();
    void StartVehicle();
    void ActivateNOS();
    void MoveVehicle();
    void ResetConstraint();

private:
    void setFlames(bool on);
};
