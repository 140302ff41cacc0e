// A control that runs its click handlers on a tap: a finger down and up on the same button. A press that drags off
// and lifts elsewhere does not click, and a handler may switch its own button off to stop a second tap.
#pragma once

#include <string>
#include <vector>

#include "Engine/ui/Control.h"
#include "Engine/ui/Listeners.h"

namespace eng {

class Button : public Control {
public:
    bool interactable = true;
    Listeners<> onClick;
    // Multiplies the colours of its object and children while pressed or dead.
    Color pressedTint{0.8f, 0.8f, 0.8f, 1};
    Color disabledTint{0.6f, 0.6f, 0.6f, 0.7f};

    std::vector<std::string> handlerNames() const { return onClick.handlerNames(); }
    bool pressed() const { return !fingers_.empty(); }
    // Runs the handlers now, if it is shown and interactable.
    void click();

    bool reachable() const override { return interactable; }
    void pointerDown(const PointerEvent& e) override;
    void pointerUp(const PointerEvent& e, bool inside) override;
    void keyDown() override { click(); }
    void onDisable() override { fingers_.clear(); }

private:
    std::vector<int> fingers_;
};

}  // namespace eng
