// The game scene's components that carry no behaviour of their own: markers that other code looks for, trigger
// volumes whose hooks change nothing, holders of scene references that nothing reads, and the two run flags that
// flip on a key or a button and that nothing in the game reads.
// Scene data: the references below, where there are any.
#pragma once

#include <string>

#include "Engine/scene/Component.h"
#include "Engine/scene/Object.h"
#include "Engine/scene/Ref.h"
#include "Kits/character/ThirdPersonController.h"

namespace eng {
class Button;
}

// Tags the objects of a roadside villain scene: a mission start clears every live one, and the route line ends at
// the first.
class ComponentFinder : public eng::Component {};

class Destroyerthis : public eng::Component {};

class WaterPump : public eng::Component {};

class ButtonEnabler : public eng::Component {};

class ButtonEnablerMeele : public eng::Component {};

class Controller_Mode : public eng::Component {
public:
    eng::Ref<eng::Object> Gyro_Control;
    eng::Ref<eng::Object> Steering_Control;
    eng::Ref<eng::Object> Touch_Control;
};

// The player's controller in the game scene: the ready-made one as it is, under the game's own name.
class CustomPlayerController : public eng::ThirdPersonController {};

// Listens to `moveButton`'s clicks, when the scene gives one, and does nothing with them.
class UIControlHandler : public eng::Component {
public:
    eng::Ref<eng::Button> moveButton;

    void start() override;
};

// The two run flags: each finds the player's controller on its own object at start (logging when there is none) and
// flips `isRunning` on each `ToggleRun`. Keys reach game code only through on-screen controls, so `runKey` names the
// key of the control that the scene binds to `ToggleRun`.
class CustomRunToggle : public eng::Component {
public:
    std::string runKey = "Shift";
    eng::Ref<eng::ThirdPersonController> controller;
    bool isRunning = false;

    void start() override;
    void ToggleRun();
};

class RunButtonHandler : public eng::Component {
public:
    std::string runKey = "R";
    // The controller takes its input itself: it stands for the input component too.
    eng::Ref<eng::ThirdPersonController> controller;
    bool isRunning = false;

    void start() override;
    void ToggleRun();
};
