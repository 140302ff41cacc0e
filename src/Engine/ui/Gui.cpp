/*
 * Turns immediate-mode calls into draw list items; text size and corner radius are multiplied by
 * the density scale, while rects stay in screen pixels.
 */
#include "Engine/ui/Gui.h"

#include "Engine/ui/TextLayout.h"

namespace eng {

void Gui::label(Rect r, std::string_view text, float size, Color color, TextAlign align) {
    TextBlock b = layoutText(metrics_, text, {size * dpiScale_, false, true}, r.w);
    constexpr float kHorizontal[] = {0, 0.5f, 1};  // Left, Center, Right
    float y = r.y;
    for (const TextLine& line : b.lines) {
        float x = r.x + (r.w - line.width) * kHorizontal[int(align)];
        // A blank line adds no item but still takes its height below. The clip is the whole rect,
        // so lines past its bottom are cut.
        if (!line.text.empty()) list_.text({x, y, line.width, b.lineHeight}, line.text, b.size, color, align).clip = r;
        y += b.lineHeight;
    }
}

void Gui::box(Rect r, Color color, float radius) { list_.rect(r, color, radius * dpiScale_); }

void Gui::image(Rect r, std::string texture, Color tint) { list_.image(r, std::move(texture), tint); }

void Gui::icon(Rect r, std::string name, Color color) {
    // The shorter side sets the square: a 100 by 40 rect gives a 40-pixel icon, 30 in from the
    // left.
    float side = std::min(r.w, r.h);
    list_.icon({r.x + (r.w - side) / 2, r.y + (r.h - side) / 2, side, side}, std::move(name), color);
}

}  // namespace eng
