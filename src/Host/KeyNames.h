// The keys the game knows, by the names the UI takes. Physical positions, so WASD stays under the left hand on any
// keyboard layout.
#pragma once

#include <SDL_scancode.h>

#include <string_view>

namespace eng {

struct KeyName {
    SDL_Scancode code;
    std::string_view name;
};

inline constexpr KeyName kKeyNames[] = {
    {SDL_SCANCODE_W, "W"},
    {SDL_SCANCODE_A, "A"},
    {SDL_SCANCODE_S, "S"},
    {SDL_SCANCODE_D, "D"},
    {SDL_SCANCODE_E, "E"},
    {SDL_SCANCODE_UP, "Up"},
    {SDL_SCANCODE_DOWN, "Down"},
    {SDL_SCANCODE_LEFT, "Left"},
    {SDL_SCANCODE_RIGHT, "Right"},
    {SDL_SCANCODE_LSHIFT, "Shift"},
    {SDL_SCANCODE_RSHIFT, "Shift"},
    {SDL_SCANCODE_SPACE, "Space"},
    {SDL_SCANCODE_F, "F"},
    {SDL_SCANCODE_Q, "Q"},
    {SDL_SCANCODE_H, "H"},
    {SDL_SCANCODE_TAB, "Tab"},
    {SDL_SCANCODE_M, "M"},
    {SDL_SCANCODE_N, "N"},
    {SDL_SCANCODE_P, "P"},
    {SDL_SCANCODE_RETURN, "Return"},
    {SDL_SCANCODE_KP_ENTER, "Return"},
    {SDL_SCANCODE_ESCAPE, "Escape"},
    // A phone's back button does what Escape does.
    {SDL_SCANCODE_AC_BACK, "Escape"},
    {SDL_SCANCODE_1, "1"},
    {SDL_SCANCODE_2, "2"},
    {SDL_SCANCODE_3, "3"},
    {SDL_SCANCODE_4, "4"},
    {SDL_SCANCODE_5, "5"},
    {SDL_SCANCODE_6, "6"},
    {SDL_SCANCODE_7, "7"},
    {SDL_SCANCODE_8, "8"},
    {SDL_SCANCODE_9, "9"},
};

// The name of a key, or empty for a key the game does not use.
constexpr std::string_view keyName(SDL_Scancode code) {
    for (const KeyName& k : kKeyNames)
        if (k.code == code) return k.name;
    return {};
}

}  // namespace eng
