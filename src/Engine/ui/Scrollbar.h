// A track with a handle that a finger drags: value 0..1 runs left to right (or top to bottom), and the handle
// covers `size` of the track. A press on the track off the handle jumps the handle there.
#pragma once

#include "Engine/scene/Ref.h"
#include "Engine/ui/Control.h"
#include "Engine/ui/Listeners.h"
#include "Engine/ui/Widget.h"

namespace eng {

class Scrollbar : public Control {
public:
    bool vertical = false;
    // The handle's widget, a child of the track; its anchors follow the value.
    Ref<Widget> handle;
    Listeners<float> onValueChanged;

    float value() const { return value_; }
    float size() const { return size_; }
    // Clamps, moves the handle, and tells the listeners when it changed.
    void setValue(float v);
    void setSize(float s);

    void awake() override { placeHandle(); }
    void pointerDown(const PointerEvent& e) override;
    void pointerDrag(const PointerEvent& e) override;
    void pointerUp(const PointerEvent& e, bool) override;

private:
    void placeHandle();
    // Position along the track 0..1 of a screen point.
    float along(Vec2 p) const;
    float value_ = 0;
    float size_ = 0.2f;
    int finger_ = -1;
    float grab_ = 0;  // where on the handle it was taken, 0..size
};

}  // namespace eng
