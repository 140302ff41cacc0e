// Flat things drawn over the 3D view, in screen pixels with y down: rounded panels, images, text and icons.
// The UI and the immediate-mode hook fill one each frame; the renderer draws it in order.
#pragma once

#include <string>
#include <vector>

#include "Engine/core/Math.h"

namespace eng {

enum class FillMethod { Horizontal, Vertical, Radial };
enum class TextAlign { Left, Center, Right };

struct DrawItem {
    enum class Kind { Rect, Image, Text, Icon } kind = Kind::Rect;
    Rect rect;  // screen pixels
    Color color{1, 1, 1, 1};
    float radius = 0;     // rounded corners (Rect, Image)
    float outline = 0;    // border width (Rect); 0 fills
    std::string texture;  // Image: a texture of the graphics system
    Rect uv{0, 0, 1, 1};
    float fill = 1;  // Image and Rect: the shown part 0..1
    FillMethod fillMethod = FillMethod::Horizontal;
    std::string text;  // Text: one line, UTF-8. Icon: the icon's name
    float size = 16;   // font size in pixels (Text, Icon)
    bool bold = false;
    TextAlign align = TextAlign::Left;  // within rect, vertically centred
    Rect clip{0, 0, 1e9f, 1e9f};
};

class DrawList {
public:
    std::vector<DrawItem> items;

    void clear() { items.clear(); }
    DrawItem& rect(Rect r, Color c, float radius = 0) {
        DrawItem& d = items.emplace_back();
        d.kind = DrawItem::Kind::Rect;
        d.rect = r;
        d.color = c;
        d.radius = radius;
        return d;
    }
    DrawItem& image(Rect r, std::string texture, Color tint = {1, 1, 1, 1}) {
        DrawItem& d = items.emplace_back();
        d.kind = DrawItem::Kind::Image;
        d.rect = r;
        d.texture = std::move(texture);
        d.color = tint;
        return d;
    }
    DrawItem& text(Rect r, std::string s, float size, Color c, TextAlign align = TextAlign::Left, bool bold = false) {
        DrawItem& d = items.emplace_back();
        d.kind = DrawItem::Kind::Text;
        d.rect = r;
        d.text = std::move(s);
        d.size = size;
        d.color = c;
        d.align = align;
        d.bold = bold;
        return d;
    }
    DrawItem& icon(Rect r, std::string name, Color c) {
        DrawItem& d = items.emplace_back();
        d.kind = DrawItem::Kind::Icon;
        d.rect = r;
        d.text = std::move(name);
        d.size = std::min(r.w, r.h);
        d.color = c;
        return d;
    }
};

// Measures text for layout. The host supplies one from the real font, so a playtest lays out exactly as the game.
class TextMetrics {
public:
    virtual ~TextMetrics() = default;
    // Width in pixels of one line of UTF-8 text at `size` pixels.
    virtual float width(std::string_view text, float size, bool bold = false) const = 0;
    // Distance between two baselines.
    virtual float lineHeight(float size) const { return size * 1.25f; }
};

// A stand-in for tests: every character is 0.55 of the size wide.
class ApproximateMetrics : public TextMetrics {
public:
    float width(std::string_view text, float size, bool bold = false) const override;
};

}  // namespace eng
