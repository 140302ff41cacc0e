// Base of what reacts to touches and keys: buttons, hold areas, scrollbars, sticks. The UI system sends each finger
// to the controls on the object it went down on (or the nearest object above it that has some) until it lifts.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/core/Math.h"
#include "Engine/scene/Component.h"

namespace eng {

struct PointerEvent {
    int id = 0;
    Vec2 position{0, 0};       // screen pixels, y down
    Vec2 pressPosition{0, 0};  // where this finger went down
    Vec2 delta{0, 0};          // since the last event of this finger
};

class Control : public Component {
public:
    // Key names that press this control while it is in reach: "Space", "E", "Escape", "1".
    std::vector<std::string> hotkeys;

    bool hasHotkey(std::string_view key) const {
        return std::find(hotkeys.begin(), hotkeys.end(), key) != hotkeys.end();
    }
    // Whether it takes presses at all just now (a dead button does not).
    virtual bool reachable() const { return true; }
    // Whether touches stop on its object even with no image there, as on an invisible stick area.
    virtual bool catchesTouches() const { return false; }

    virtual void pointerDown(const PointerEvent&) {}
    virtual void pointerDrag(const PointerEvent&) {}
    // `inside`: the finger lifted over this same control, nothing covering it.
    virtual void pointerUp(const PointerEvent&, bool /*inside*/) {}
    virtual void keyDown() {}
    virtual void keyUp() {}
};

}  // namespace eng
