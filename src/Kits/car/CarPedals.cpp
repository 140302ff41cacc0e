/*
 * Each physics step samples the held controls, moves the stored steering a little, and hands
 * everything to the camera's target in one setInput call.
 */
#include "Kits/car/CarPedals.h"

#include <algorithm>

namespace eng {

namespace {
bool held(const Ref<PointerEvents>& control) { return control && control->isHeld(); }
}  // namespace

void CarPedals::onDisable() {
    steer_ = 0;
    // The car keeps its last input until the next setInput, so a held gas would otherwise stay on.
    if (CarPhysics* car = camera ? camera->target.get() : nullptr) car->setInput(0, 0, 0, false);
}

void CarPedals::fixedUpdate() {
    CarPhysics* car = camera ? camera->target.get() : nullptr;
    if (!car || !car->isActiveAndEnabled()) return;
    const float dt = time().fixedDelta;
    const float want = float(held(right)) - float(held(left));
    // Left and right together cancel to 0, so the wheel straightens.
    if (want != 0)
        steer_ = std::clamp(steer_ + want * steerRate * dt, -1.0f, 1.0f);
    else
        steer_ = steer_ > 0 ? std::max(0.0f, steer_ - returnRate * dt) : std::min(0.0f, steer_ + returnRate * dt);
    car->setInput(held(gas) ? 1.0f : 0.0f, held(brake) ? 1.0f : 0.0f, steer_, held(handbrake));
}

}  // namespace eng
