// Icon names to code points of the icon font, read from the list the font package ships beside it.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

namespace eng {

using IconMap = std::unordered_map<std::string, char32_t>;

// Reads lines of `name hex` (a plain code-point list) or `"name": hex,` (a style-sheet map); other lines are skipped.
IconMap parseIconCodepoints(std::string_view text);
// Empty when the file cannot be read.
IconMap loadIconCodepoints(const std::string& path);

}  // namespace eng
