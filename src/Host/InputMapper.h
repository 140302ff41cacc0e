// Turns the window's touches, mouse and keys into the pointers and key names the UI takes. Touch comes first: each
// finger is its own pointer, and the mouse is one more finger with id 0.
#pragma once

#include <SDL_events.h>

#include <string_view>
#include <vector>

#include "Engine/core/Math.h"

namespace eng {

// Where the input goes; the UI in the game, a recorder in tests.
class InputSink {
public:
    virtual ~InputSink() = default;
    virtual void pointerDown(int id, Vec2 px) = 0;
    virtual void pointerMove(int id, Vec2 px) = 0;
    virtual void pointerUp(int id, Vec2 px) = 0;
    virtual void key(std::string_view name, bool down) = 0;
};

class InputMapper {
public:
    static constexpr int kMousePointer = 0;

    explicit InputMapper(InputSink& sink) : sink_(sink) {}

    // The window's size in its own units (mouse positions) and in drawn pixels (what the UI lays out in).
    void setScreen(Vec2 windowSize, Vec2 pixelSize);
    // Returns whether the event was input.
    bool handle(const SDL_Event& e);
    // Lifts every finger and key, so nothing stays held when the window loses focus.
    void releaseAll();

    size_t fingersDown() const { return fingers_.size(); }

private:
    struct Finger {
        SDL_FingerID finger;
        int id;
        Vec2 at;
    };
    Finger* find(SDL_FingerID finger);
    void press(std::string_view name, bool down);

    InputSink& sink_;
    Vec2 window_{1, 1};
    Vec2 pixels_{1, 1};
    bool mouseDown_ = false;
    Vec2 mouseAt_{0, 0};
    std::vector<Finger> fingers_;
    std::vector<std::string_view> keysHeld_;
};

}  // namespace eng
