// Walks UTF-8 text one code point at a time; broken sequences come out as U+FFFD so a bad string still draws.
#pragma once

#include <string_view>

namespace eng {

inline constexpr char32_t kReplacement = 0xFFFD;

// Decodes the code point at `i` and moves `i` past it. `i` must be below text.size().
char32_t nextCodepoint(std::string_view text, size_t& i);

}  // namespace eng
