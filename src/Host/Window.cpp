/*
 * Opens an SDL window with an OpenGL ES 3 context, or throws WindowError. The constructor goes
 * through display, video subsystem, window, context and driver version in that order, and each
 * failure undoes the steps before it, because the destructor does not run for an object whose
 * constructor threw. Once built, the window's two sizes are asked of SDL on each call, and dpi is
 * worked out from them.
 */
#include "Host/Window.h"

#include <SDL.h>

#include <cstring>
#include <string>

#include "Engine/core/Log.h"

namespace eng {

namespace {

constexpr unsigned kGlVersion = 0x1F02;  // GL_VERSION
using GetString = const unsigned char* (*)(unsigned);

// The version the driver gave, which may be lower than the one asked for.
std::string glVersion() {
    // The lookup needs a current context, so this is called only after SDL_GL_CreateContext has
    // succeeded.
    auto get = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* v = get ? get(kGlVersion) : nullptr;
    return v ? reinterpret_cast<const char*>(v) : "";
}

bool isGles3(const std::string& version) {
    constexpr std::string_view prefix = "OpenGL ES ";
    // "OpenGL ES 3.2" passes; "OpenGL ES 2.0" fails on the digit, and a desktop version such as
    // "4.6.0" on the prefix.
    return version.starts_with(prefix) && version.size() > prefix.size() && version[prefix.size()] >= '3';
}

bool hasEnv(const char* name) {
    const char* v = SDL_getenv(name);
    // A variable that is set but empty counts as not set.
    return v && *v;
}

}  // namespace

Window::Window(const char* title, int width, int height) {
    constexpr const char* kNoDisplay = "no display (set DISPLAY, or SDL_VIDEODRIVER=offscreen)";
    // Without a display SDL would fall back on drawing to nowhere; that is only wanted when asked for by name.
    bool chosen = hasEnv("SDL_VIDEODRIVER");
    if (!chosen && !hasEnv("DISPLAY") && !hasEnv("WAYLAND_DISPLAY")) throw WindowError(kNoDisplay);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw WindowError(std::string(kNoDisplay) + ": " + SDL_GetError());
    std::string_view driver = SDL_GetCurrentVideoDriver();
    // DISPLAY may be set and still lead nowhere, so the driver SDL settled on is checked as well.
    if (!chosen && (driver == "offscreen" || driver == "dummy")) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw WindowError(kNoDisplay);
    }
    // These are read when the window and its context are created, so they have to be set before
    // both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);

    window_ = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        // Copied before the cleanup, since later SDL calls may replace the error text.
        std::string why = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw WindowError("no OpenGL ES 3.0 window: " + why);
    }
    context_ = SDL_GL_CreateContext(window_);
    std::string version = context_ ? glVersion() : "";
    if (!context_ || !isGles3(version)) {
        std::string why = context_ ? "the driver gives " + version : SDL_GetError();
        if (context_) SDL_GL_DeleteContext(context_);
        SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw WindowError("no OpenGL ES 3.0: " + why);
    }
    // Frames are paced to the target rate by the loop; vsync, where there is one, only stops tearing.
    SDL_GL_SetSwapInterval(1);
    log::info("{} on {}", version, SDL_GetCurrentVideoDriver());
}

Window::~Window() {
    // The reverse of the order they were made in: the context was made for the window, and both
    // need the video subsystem.
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::swap() { SDL_GL_SwapWindow(window_); }

glm::ivec2 Window::size() const {
    glm::ivec2 s;
    SDL_GetWindowSize(window_, &s.x, &s.y);
    return s;
}

glm::ivec2 Window::pixelSize() const {
    glm::ivec2 s;
    SDL_GL_GetDrawableSize(window_, &s.x, &s.y);
    return s;
}

float Window::dpi() const {
    constexpr float kReferenceDpi = 160;
    glm::ivec2 points = size(), pixels = pixelSize();
    // A window 720 units high drawn with 1440 pixels gives 160 * 1440 / 720 = 320. A height of 0
    // gives the reference value instead of a division by zero.
    return points.y > 0 ? kReferenceDpi * float(pixels.y) / float(points.y) : kReferenceDpi;
}

}  // namespace eng
