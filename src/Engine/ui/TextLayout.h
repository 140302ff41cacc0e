// Breaks text into lines that fit a width, on word boundaries, and finds the largest size at which a text fits a
// box. Labels and the immediate-mode labels both lay out through here, with the host's real font metrics.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Engine/graphics/DrawList.h"

namespace eng {

struct TextLine {
    std::string text;
    float width = 0;
};

struct TextBlock {
    std::vector<TextLine> lines;
    float size = 0;        // screen pixels
    float lineHeight = 0;  // baseline to baseline
    float width = 0;       // of the widest line
    float height() const { return lineHeight * float(lines.size()); }
};

struct TextStyle {
    float size = 16;
    bool bold = false;
    bool wrap = true;
};

// Lines no wider than `maxWidth` when wrapping; a word wider than a whole line is broken between characters.
// "\n" always starts a new line.
TextBlock layoutText(const TextMetrics& m, std::string_view text, TextStyle style, float maxWidth);

// The layout at the largest size up to style.size whose lines all fit inside `box` without breaking any word;
// below `minSize` words are broken too, so the result never exceeds the box unless not even one character fits.
TextBlock fitText(const TextMetrics& m, std::string_view text, TextStyle style, Vec2 box, float minSize = 4);

}  // namespace eng
