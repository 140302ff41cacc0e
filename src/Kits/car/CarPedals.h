// The player's controls at the wheel: gas and brake pedals, left and right buttons and a handbrake on screen, each
// a held control, fed to the car that the chase camera follows. The buttons are all-or-nothing, so the wheel is
// turned towards full lock at `steerRate` and comes back at `returnRate`, as a thumb on a real wheel would.
#pragma once

#include "Engine/scene/Component.h"
#include "Engine/scene/Ref.h"
#include "Engine/ui/PointerEvents.h"
#include "Kits/car/CarCamera.h"

namespace eng {

class CarPedals : public Component {
public:
    Ref<PointerEvents> gas, brake, left, right, handbrake;
    // Its target is the car these drive.
    Ref<CarCamera> camera;
    float steerRate = 2.6f;   // share of full lock per second while a button is held
    float returnRate = 4.0f;  // back to straight when neither is

    float steering() const { return steer_; }

    void onDisable() override;
    void fixedUpdate() override;

private:
    float steer_ = 0;
};

}  // namespace eng
