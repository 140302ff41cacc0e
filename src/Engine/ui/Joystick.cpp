/*
 * Turns one finger's drag, or the keys when no finger holds the stick, into axes within the unit
 * circle, and moves the knob to match the finger. A press fixes the centre that later drags
 * measure from; lifting or disabling lets go.
 */
#include "Engine/ui/Joystick.h"

#include "Engine/scene/Object.h"
#include "Engine/ui/Canvas.h"

namespace eng {

namespace {
// Keeps diagonals no stronger than straight pushes: (1, 1) becomes about (0.71, 0.71).
Vec2 clampToCircle(Vec2 a) {
    float len = glm::length(a);
    return len > 1 ? a / len : a;
}
}  // namespace

bool Joystick::shown() const {
    if (!isActiveAndEnabled()) return false;
    Canvas* c = Canvas::rootOf(object());
    return !c || c->live();
}

Vec2 Joystick::axes() const {
    if (finger_) return fingerAxes_;
    return shown() ? clampToCircle(keyAxes_) : Vec2{0, 0};
}

void Joystick::awake() {
    // Knob offsets are added to this stored place, so they never accumulate.
    if (Widget* k = knob.get()) knobRest_ = k->position();
}

void Joystick::pointerDown(const PointerEvent& e) {
    if (finger_) return;  // one thumb steers
    finger_ = e.id;
    origin_ = floating ? e.position : Widget::screenRectOf(object()).center();
    pointerDrag(e);
}

void Joystick::pointerDrag(const PointerEvent& e) {
    if (finger_ != e.id) return;
    float r = radius * Widget::scaleOf(object());
    Vec2 d = r > 0 ? (e.position - origin_) / r : Vec2{0, 0};
    // Screen y runs down, so it is flipped: with radius 120 at scale 1, dragging 60 pixels up
    // gives y 0.5.
    fingerAxes_ = clampToCircle({d.x, -d.y});
    showKnob(fingerAxes_);
}

void Joystick::pointerUp(const PointerEvent& e, bool) {
    if (finger_ != e.id) return;
    finger_.reset();
    fingerAxes_ = {0, 0};
    showKnob(fingerAxes_);
}

void Joystick::onDisable() {
    finger_.reset();
    fingerAxes_ = {0, 0};
    showKnob(fingerAxes_);
}

void Joystick::showKnob(Vec2 a) {
    if (Widget* k = knob.get()) k->setPosition(knobRest_ + Vec2{a.x, -a.y} * radius);
}

}  // namespace eng
