/*
 * Splits text at newlines, then fills each line greedily with words, measuring every candidate
 * line with the given metrics. A Breaker carries the settings and the growing block through one
 * layout. Fitting to a box repeats that whole layout at different sizes and keeps the best block
 * that fits.
 */
#include "Engine/ui/TextLayout.h"

#include <algorithm>
#include <utility>

namespace eng {

namespace {

// Counts a lead byte plus its UTF-8 continuation bytes (10xxxxxx), so a split never cuts a
// character: "é", the bytes C3 A9, gives 2.
size_t codePointLength(std::string_view s, size_t at) {
    size_t n = 1;
    while (at + n < s.size() && (static_cast<unsigned char>(s[at + n]) & 0xC0) == 0x80) ++n;
    return n;
}

struct Breaker {
    const TextMetrics& m;
    TextStyle style;
    float maxWidth;
    bool breakWords;
    TextBlock block;

    float measure(std::string_view s) const { return m.width(s, style.size, style.bold); }
    void push(std::string line) {
        float w = measure(line);
        block.width = std::max(block.width, w);
        block.lines.push_back({std::move(line), w});
    }

    // Puts a word too wide for any line into as many full lines as it needs; returns the remainder.
    std::string split(std::string_view word) {
        std::string line;
        for (size_t i = 0; i < word.size();) {
            size_t n = codePointLength(word, i);
            std::string longer = line + std::string(word.substr(i, n));
            // The empty-line test puts at least one character on each line, even when that
            // character alone is wider than maxWidth.
            if (!line.empty() && measure(longer) > maxWidth) {
                push(std::move(line));
                line = std::string(word.substr(i, n));
            } else {
                line = std::move(longer);
            }
            i += n;
        }
        // The remainder is not pushed, so the next word can still join it on the same line.
        return line;
    }

    void paragraph(std::string_view text) {
        // Unwrapped text keeps its spaces and may be wider than maxWidth; fitText then sees the
        // excess width and shrinks it.
        if (!style.wrap) {
            push(std::string(text));
            return;
        }
        std::string line;
        size_t i = 0;
        bool any = false;
        while (i <= text.size()) {
            size_t end = text.find(' ', i);
            if (end == std::string_view::npos) end = text.size();
            std::string_view word = text.substr(i, end - i);
            i = end + 1;
            // Runs of spaces give empty words, so wrapped text collapses them to a single space.
            if (word.empty()) continue;
            any = true;
            std::string candidate = line.empty() ? std::string(word) : line + " " + std::string(word);
            if (measure(candidate) <= maxWidth) {
                line = std::move(candidate);
                continue;
            }
            if (!line.empty()) push(std::exchange(line, {}));
            if (measure(word) <= maxWidth || !breakWords) {
                line = std::string(word);  // when not breaking, left whole to stick out for the caller to see
            } else {
                line = split(word);
            }
        }
        // A paragraph without words still adds one empty line, so blank lines keep their height:
        // "a\n\nb" makes three lines.
        if (!line.empty() || !any) push(std::move(line));
    }
};

TextBlock layout(const TextMetrics& m, std::string_view text, TextStyle style, float maxWidth, bool breakWords) {
    Breaker b{m, style, maxWidth, breakWords, {}};
    b.block.size = style.size;
    b.block.lineHeight = m.lineHeight(style.size);
    for (size_t start = 0;;) {
        size_t nl = text.find('\n', start);
        b.paragraph(text.substr(start, nl == std::string_view::npos ? std::string_view::npos : nl - start));
        if (nl == std::string_view::npos) break;
        start = nl + 1;
    }
    return std::move(b.block);
}

}  // namespace

TextBlock layoutText(const TextMetrics& m, std::string_view text, TextStyle style, float maxWidth) {
    return layout(m, text, style, maxWidth, true);
}

TextBlock fitText(const TextMetrics& m, std::string_view text, TextStyle style, Vec2 box, float minSize) {
    auto attempt = [&](float size, bool breakWords, TextBlock& out) {
        TextStyle s = style;
        s.size = size;
        out = layout(m, text, s, box.x, breakWords);
        return out.width <= box.x && out.height() <= box.y;
    };
    // Shrinking only ever helps, so the largest fitting size is found by halving the interval.
    auto search = [&](float lo, float hi, bool breakWords, TextBlock& best) {
        // The largest size is tried first, as text that already fits needs no search. After that
        // lo always fits and hi never does, and best holds the layout at lo. From 4 to 16 the gap
        // of 12 falls below 0.05 after 8 halvings.
        if (attempt(hi, breakWords, best)) return true;
        if (!attempt(lo, breakWords, best)) return false;
        TextBlock probe;
        for (int i = 0; i < 14 && hi - lo > 0.05f; ++i) {
            float mid = (lo + hi) / 2;
            if (attempt(mid, breakWords, probe)) {
                lo = mid;
                best = std::move(probe);
            } else {
                hi = mid;
            }
        }
        return true;
    };
    // Keeps the interval in order when the style is already smaller than minSize: size 3 with
    // minSize 4 searches from 3 to 3.
    minSize = std::min(minSize, style.size);
    TextBlock best;
    if (search(minSize, style.size, false, best)) return best;
    if (search(std::min(1.0f, minSize), minSize, true, best)) return best;
    // Nothing fitted, so the caller gets the smallest layout, which may exceed the box.
    attempt(std::min(1.0f, minSize), true, best);
    return best;
}

}  // namespace eng
