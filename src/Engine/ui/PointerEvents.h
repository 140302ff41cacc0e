// Press and release handlers for controls that act while held: a gas pedal, a fire button. Held from the first
// finger (or hotkey) down until the last one lifts, wherever it lifts; hiding it releases it.
#pragma once

#include <vector>

#include "Engine/ui/Control.h"
#include "Engine/ui/Listeners.h"

namespace eng {

class PointerEvents : public Control {
public:
    Listeners<> onPointerDown;
    Listeners<> onPointerUp;

    bool isHeld() const { return !holders_.empty(); }

    void pointerDown(const PointerEvent& e) override { press(e.id); }
    void pointerUp(const PointerEvent& e, bool) override { release(e.id); }
    void keyDown() override { press(kKey); }
    void keyUp() override { release(kKey); }
    void onDisable() override;

private:
    static constexpr int kKey = -0x7fffffff;  // a finger id no screen reports
    void press(int id);
    void release(int id);
    std::vector<int> holders_;
};

}  // namespace eng
