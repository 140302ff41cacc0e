// Turns a traffic car's wheel about its axle while the wheel is on screen, and lets it slow to a stop while the car
// waits. Off screen it does no work and keeps its last speed.
// Scene data: a mesh renderer on the wheel's object; the car's traffic AI on the wheel or a parent.
#pragma once

#include "Engine/scene/Component.h"
#include "Engine/scene/Ref.h"

namespace eng {
class MeshRenderer;
class TrafficCar;
}  // namespace eng

class Wheels_Rotation : public eng::Component {
public:
    bool reverse = false;
    float rotateDegreesPerSecond = 800;
    eng::Ref<eng::MeshRenderer> _wheelRenderer;
    float rotation_value = 0;  // the signed speed now, degrees per second
    eng::Ref<eng::TrafficCar> _trafficController;

    void start() override;
    void update() override;

private:
    bool visible() const;
};
