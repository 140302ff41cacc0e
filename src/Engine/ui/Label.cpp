/*
 * Lays text out into a cached block, places its lines by alignment and adds a text item for each
 * non-empty one. Measuring and drawing share the same layout, so their lines agree.
 */
#include "Engine/ui/Label.h"

namespace eng {

const TextBlock& Label::layout(const TextMetrics& m, Rect r, float scale) {
    // Holds every input of the layout; one left out would let stale lines come back after it
    // changed.
    Key k{text, r.w, r.h, size, scale, minSize, bold, wrap, fit, &m};
    if (k == key_) return block_;
    TextStyle style{size * scale, bold, wrap};
    block_ = fit ? fitText(m, text, style, {r.w, r.h}, minSize * scale) : layoutText(m, text, style, r.w);
    key_ = std::move(k);
    return block_;
}

std::vector<Rect> Label::lineRects(const TextMetrics& m, Rect r, float scale) {
    const TextBlock& b = layout(m, r, scale);
    constexpr float kVertical[] = {0, 0.5f, 1};    // Top, Middle, Bottom
    constexpr float kHorizontal[] = {0, 0.5f, 1};  // Left, Center, Right
    // A 60-pixel block in a 100-pixel rect starts 20 down for Middle and 40 down for Bottom.
    float y = r.y + (r.h - b.height()) * kVertical[int(verticalAlign)];
    std::vector<Rect> out;
    for (const TextLine& line : b.lines) {
        float x = r.x + (r.w - line.width) * kHorizontal[int(align)];
        out.push_back({x, y, line.width, b.lineHeight});
        y += b.lineHeight;
    }
    return out;
}

void Label::draw(const Paint& p, Rect r) {
    Color c = color * p.tint;
    if (c.a <= 0 || text.empty()) return;
    std::vector<Rect> rects = lineRects(p.metrics, r, p.scale);
    // Just refreshed by lineRects, so its lines match the rects index for index.
    const TextBlock& b = block_;
    for (size_t i = 0; i < rects.size(); ++i) {
        if (b.lines[i].text.empty()) continue;
        DrawItem& d = p.list.text(rects[i], b.lines[i].text, b.size, c, align, bold);
        d.clip = p.clip;
    }
}

}  // namespace eng
