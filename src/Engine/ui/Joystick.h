// A virtual stick: a finger that goes down inside its area and drags gives axes in -1..1 (x right, y up), back to 0
// when it lifts. The stick's centre is where the finger landed, so a thumb need not find a knob. Keys can drive it
// while it is on screen.
#pragma once

#include <optional>

#include "Engine/scene/Ref.h"
#include "Engine/ui/Control.h"
#include "Engine/ui/Widget.h"

namespace eng {

class Joystick : public Control {
public:
    // How far a finger drags for a full push, in reference pixels.
    float radius = 120;
    // Centred where the finger lands; otherwise at the middle of the area.
    bool floating = true;
    // A knob widget that shows the push, moved from its place by up to `radius`.
    Ref<Widget> knob;

    Vec2 axes() const;
    bool held() const { return finger_.has_value(); }
    // From keys (WASD, arrows); used while no finger holds the stick and only while it is shown.
    void setKeyAxes(Vec2 a) { keyAxes_ = a; }
    bool shown() const;

    bool catchesTouches() const override { return true; }
    void awake() override;
    void pointerDown(const PointerEvent& e) override;
    void pointerDrag(const PointerEvent& e) override;
    void pointerUp(const PointerEvent& e, bool) override;
    void onDisable() override;

private:
    void showKnob(Vec2 a);
    std::optional<int> finger_;  // any id: tools and some hosts use negative ones
    Vec2 origin_{0, 0};
    Vec2 fingerAxes_{0, 0};
    Vec2 keyAxes_{0, 0};
    Vec2 knobRest_{0, 0};
};

}  // namespace eng
