// What a finger could touch now, over the stacked screens (the game, then the ad overlay): a control shown, live, its
// centre on screen, not covered on its own screen and not covered by a screen above.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "Engine/scene/World.h"
#include "Engine/ui/Control.h"
#include "Engine/ui/UISystem.h"

namespace playtest {

struct Reachable {
    eng::Control* control = nullptr;
    eng::UISystem* ui = nullptr;
    eng::Vec2 at{0, 0};  // the centre, where a finger goes down
};

// Top screen first. `candidates[i]`, when given, lists the controls of screens[i] to look at; otherwise every one.
std::vector<Reachable> controlsInReach(const std::vector<eng::World*>& screens,
                                       const std::vector<std::vector<eng::Control*>>* candidates = nullptr);

// The first control of type T among `reach`, with that name when one is given (a button also answers to its
// handlers' names).
bool answersTo(const eng::Control& c, std::string_view name);
template <class T>
std::optional<Reachable> firstOf(const std::vector<Reachable>& reach, std::string_view name = {}) {
    for (const Reachable& r : reach)
        if (dynamic_cast<T*>(r.control) && (name.empty() || answersTo(*r.control, name))) return r;
    return std::nullopt;
}

}  // namespace playtest
