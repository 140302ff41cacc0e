/*
 * Tracks which ids hold the control, so handlers run for the first press and the last release, not
 * for fingers in between.
 */
#include "Engine/ui/PointerEvents.h"

#include <algorithm>

namespace eng {

void PointerEvents::press(int id) {
    if (std::find(holders_.begin(), holders_.end(), id) != holders_.end()) return;
    holders_.push_back(id);
    if (holders_.size() == 1) onPointerDown.invoke(world(), describe());
}

void PointerEvents::release(int id) {
    auto it = std::find(holders_.begin(), holders_.end(), id);
    if (it == holders_.end()) return;
    holders_.erase(it);
    if (holders_.empty()) onPointerUp.invoke(world(), describe());
}

void PointerEvents::onDisable() {
    // A pedal hidden while pressed must not stay pressed.
    if (holders_.empty()) return;
    // Emptied before the handlers run, so a later release of the same id finds nothing and cannot
    // fire onPointerUp again.
    holders_.clear();
    onPointerUp.invoke(world(), describe());
}

}  // namespace eng
