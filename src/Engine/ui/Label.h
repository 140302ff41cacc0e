// Text in a widget's rect: wrapped on words, aligned, and with `fit` shrunk until it fits so it never clips.
#pragma once

#include <string>

#include "Engine/ui/Graphic.h"
#include "Engine/ui/TextLayout.h"

namespace eng {

enum class VerticalAlign { Top, Middle, Bottom };

class Label : public Graphic {
public:
    Label() { raycastTarget = false; }
    explicit Label(std::string t, float sz = 40) : text(std::move(t)), size(sz) { raycastTarget = false; }

    std::string text;
    float size = 40;  // reference pixels
    TextAlign align = TextAlign::Center;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    bool bold = false;
    bool wrap = true;
    bool fit = false;
    // fit goes no smaller than this (reference pixels) before it breaks words.
    float minSize = 12;

    // The lines as they are drawn in `rect` (screen pixels); laid out again only when something changed.
    const TextBlock& layout(const TextMetrics& m, Rect rect, float scale);
    // Each line's screen rect as drawn, top to bottom.
    std::vector<Rect> lineRects(const TextMetrics& m, Rect rect, float scale);

    void draw(const Paint& paint, Rect rect) override;

private:
    struct Key {
        std::string text;
        float w = -1, h = -1, size = 0, scale = 0, minSize = 0;
        bool bold = false, wrap = false, fit = false;
        const TextMetrics* metrics = nullptr;
        bool operator==(const Key&) const = default;
    };
    Key key_;
    TextBlock block_;
};

}  // namespace eng
