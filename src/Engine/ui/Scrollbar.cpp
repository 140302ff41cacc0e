/*
 * Turns presses and drags into a value through along() and setValue(), which lays the handle out
 * by its anchors and tells the listeners, while one finger owns the bar until it lifts.
 */
#include "Engine/ui/Scrollbar.h"

namespace eng {

void Scrollbar::setValue(float v) {
    v = clamp01(v);
    if (v == value_) return;
    value_ = v;
    placeHandle();
    onValueChanged.invoke(world(), describe(), value_);
}

void Scrollbar::setSize(float s) {
    size_ = clamp01(s);
    placeHandle();
}

void Scrollbar::placeHandle() {
    Widget* h = handle.get();
    if (!h) return;
    float start = value_ * (1 - size_);
    int axis = vertical ? 1 : 0;
    h->anchorMin = {0, 0};
    h->anchorMax = {1, 1};
    h->anchorMin[axis] = start;
    h->anchorMax[axis] = start + size_;
    h->offsetMin = h->offsetMax = {0, 0};
}

float Scrollbar::along(Vec2 p) const {
    Rect r = Widget::screenRectOf(object());
    return vertical ? (r.h > 0 ? (p.y - r.y) / r.h : 0) : (r.w > 0 ? (p.x - r.x) / r.w : 0);
}

void Scrollbar::pointerDown(const PointerEvent& e) {
    if (finger_ >= 0) return;
    finger_ = e.id;
    float t = along(e.position);
    float start = value_ * (1 - size_);
    // Remembers where the handle was taken so it does not jump: at value 0.5 and size 0.2 it spans
    // 0.4 to 0.6, and a press at 0.45 stores 0.05. Off the handle, half the size centres it on the
    // finger.
    grab_ = (t >= start && t <= start + size_) ? t - start : size_ / 2;
    pointerDrag(e);
}

void Scrollbar::pointerDrag(const PointerEvent& e) {
    if (e.id != finger_) return;
    float travel = 1 - size_;
    if (travel <= 0) return;
    setValue((along(e.position) - grab_) / travel);
}

void Scrollbar::pointerUp(const PointerEvent& e, bool) {
    if (e.id == finger_) finger_ = -1;
}

}  // namespace eng
