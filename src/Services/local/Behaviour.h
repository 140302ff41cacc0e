// How a local ad network behaves, so that tests and playtests can make it fail: not start, not fill, or fail to
// show what it has loaded.
// Called by: tests, and the playtest's `ads A|B fill|nofill|showfail`.
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace services {

enum class Behaviour { Fill, NoFill, ShowFail, FailStart };

inline constexpr std::array<std::string_view, 4> kBehaviourNames{"fill", "nofill", "showfail", "failstart"};

constexpr std::optional<Behaviour> behaviourNamed(std::string_view n) {
    for (size_t i = 0; i < kBehaviourNames.size(); ++i)
        if (kBehaviourNames[i] == n) return Behaviour(i);
    return std::nullopt;
}

}  // namespace services
