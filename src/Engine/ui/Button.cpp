#include "Engine/ui/Button.h"

namespace eng {

void Button::click() {
    if (!interactable || !isActiveAndEnabled()) return;
    onClick.invoke(world(), describe());
}

void Button::pointerDown(const PointerEvent& e) {
    if (interactable) fingers_.push_back(e.id);
}

void Button::pointerUp(const PointerEvent& e, bool inside) {
    auto it = std::find(fingers_.begin(), fingers_.end(), e.id);
    if (it == fingers_.end()) return;  // went down while dead, or before a switch-off
    fingers_.erase(it);
    if (inside) click();
}

}  // namespace eng
