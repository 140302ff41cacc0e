// Watches the escort: the gap between the player's car (this component's object) and the escorted car. Close, the
// gauge fills with the gap and a warning shows past 80 m; from 120 m nothing more is shown, and past 170 m the escort
// has failed and the escorted car stops where it is.
// Scene data: every reference; the component sits on the player's task car, among the task's objects.
#pragma once

#include "Engine/scene/Component.h"
#include "Engine/scene/Object.h"
#include "Engine/scene/Ref.h"

namespace eng {
class CarAIDriver;
class Image;
class Label;
class Rigidbody;
}  // namespace eng

class GameManager;

class Task1_Tracker : public eng::Component {
public:
    eng::Ref<GameManager> GM;
    eng::Ref<eng::CarAIDriver> AIScript;
    eng::Ref<eng::Rigidbody> RB;
    bool Tracking_ID = false;
    eng::Ref<eng::Image> Closure;
    eng::Ref<eng::Object> Closure_Parent, WarningPanel;
    eng::Ref<eng::Object> target;
    int Distance_Pointer = 0;
    eng::Ref<eng::Label> DistanceCalculator;
    eng::Ref<eng::Object> cam;

    void start() override;
    void onDisable() override;
    void update() override;
    void now();
};
