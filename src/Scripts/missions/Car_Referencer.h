// What a traffic car carries for others to find: its parts, its health (lowered by the laser beam) and a
// self-destruct countdown of 10 s of game time that the scene may start and stop.
// Scene data: the parts and numbers below; which handler starts the countdown.
#pragma once

#include "Engine/scene/Component.h"
#include "Engine/scene/Object.h"
#include "Engine/scene/Ref.h"

namespace eng {
class TrafficObstacle;
}

class Car_Referencer : public eng::Component {
public:
    bool is_Jeep = false;
    bool IsStopCar = false;
    eng::Ref<eng::Object> Entering_Position;
    eng::Ref<eng::TrafficObstacle> Navobstacle;
    eng::Ref<eng::Object> Vehicle;
    eng::Ref<eng::Object> Model;
    eng::Ref<eng::Object> Old_Driver;
    eng::Ref<eng::Object> Driver;
    eng::Ref<eng::Object> Door;
    float _timer = 0;  // seconds left of the countdown
    bool _started = false;
    int CarHealth = 0;
    int CarTypeID = 0;
    bool isCheatCar = false;

    void update() override;
    void Start_Destruct();
    // Halts the countdown; a later start begins again from 10 s.
    void Stop_Destruct();
};
