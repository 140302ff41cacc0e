#include "Host/InputMapper.h"

#include <SDL_touch.h>

#include <algorithm>

#include "Host/KeyNames.h"

namespace eng {

void InputMapper::setScreen(Vec2 windowSize, Vec2 pixelSize) {
    window_ = glm::max(windowSize, Vec2(1));
    pixels_ = glm::max(pixelSize, Vec2(1));
}

InputMapper::Finger* InputMapper::find(SDL_FingerID finger) {
    auto it = std::find_if(fingers_.begin(), fingers_.end(), [&](const Finger& f) { return f.finger == finger; });
    return it == fingers_.end() ? nullptr : &*it;
}

bool InputMapper::handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_FINGERDOWN: {
            // Touch positions are fractions of the window.
            Vec2 px{e.tfinger.x * pixels_.x, e.tfinger.y * pixels_.y};
            if (find(e.tfinger.fingerId)) return true;
            // The lowest free id above the mouse's, so ids stay small and a lifted finger's id comes back.
            int id = kMousePointer + 1;
            while (std::any_of(fingers_.begin(), fingers_.end(), [&](const Finger& f) { return f.id == id; })) ++id;
            fingers_.push_back({e.tfinger.fingerId, id, px});
            sink_.pointerDown(id, px);
            return true;
        }
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            Vec2 px{e.tfinger.x * pixels_.x, e.tfinger.y * pixels_.y};
            Finger* f = find(e.tfinger.fingerId);
            if (!f) return true;  // a finger that was down before the window looked, or already lifted
            int id = f->id;
            f->at = px;
            if (e.type == SDL_FINGERMOTION) {
                sink_.pointerMove(id, px);
            } else {
                std::erase_if(fingers_, [&](const Finger& g) { return g.id == id; });
                sink_.pointerUp(id, px);
            }
            return true;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            // A touch screen also sends a mouse copy of each touch; the finger has been seen already.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return true;
            mouseAt_ = Vec2(e.button.x, e.button.y) * pixels_ / window_;
            bool down = e.type == SDL_MOUSEBUTTONDOWN;
            if (down == mouseDown_) return true;
            mouseDown_ = down;
            if (down)
                sink_.pointerDown(kMousePointer, mouseAt_);
            else
                sink_.pointerUp(kMousePointer, mouseAt_);
            return true;
        }
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) return true;
            mouseAt_ = Vec2(e.motion.x, e.motion.y) * pixels_ / window_;
            // A finger only moves while it touches.
            if (mouseDown_) sink_.pointerMove(kMousePointer, mouseAt_);
            return true;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            if (e.key.repeat) return true;
            std::string_view name = keyName(e.key.keysym.scancode);
            if (!name.empty()) press(name, e.type == SDL_KEYDOWN);
            return true;
        }
        default:
            return false;
    }
}

void InputMapper::press(std::string_view name, bool down) {
    // Both Shift keys share a name: the name is down while either is, so count each press.
    auto held = std::count(keysHeld_.begin(), keysHeld_.end(), name);
    if (down) {
        keysHeld_.push_back(name);
        if (held == 0) sink_.key(name, true);
    } else if (held > 0) {
        keysHeld_.erase(std::find(keysHeld_.begin(), keysHeld_.end(), name));
        if (held == 1) sink_.key(name, false);
    }
}

void InputMapper::releaseAll() {
    if (mouseDown_) sink_.pointerUp(kMousePointer, mouseAt_);
    mouseDown_ = false;
    std::vector<Finger> fingers = std::move(fingers_);
    fingers_.clear();
    for (const Finger& f : fingers) sink_.pointerUp(f.id, f.at);
    std::vector<std::string_view> names = keysHeld_;
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    keysHeld_.clear();
    for (std::string_view n : names) sink_.key(n, false);
}

}  // namespace eng
