// The game's window and its OpenGL ES 3.0 context.
#pragma once

#include <SDL_video.h>

#include <stdexcept>

#include "Engine/core/Math.h"

namespace eng {

// Why no window could be had, in words for the player.
class WindowError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Window {
public:
    // Opens a resizable window with a current GL ES 3.0 context. Throws WindowError.
    Window(const char* title, int width, int height);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    void swap();
    // In the window system's units (mouse positions)...
    glm::ivec2 size() const;
    // ...and in drawn pixels, which differ on a high-density screen.
    glm::ivec2 pixelSize() const;
    // The density the UI should lay out for. A desktop screen is seen from further off than a phone, so one of its
    // pixels looks about as big as a phone's at the UI's reference 160 dpi; a high-density screen scales that up.
    float dpi() const;
    SDL_Window* handle() const { return window_; }

private:
    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
};

}  // namespace eng
