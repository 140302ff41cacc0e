/*
 * Computes widget rectangles from anchors and offsets. The setters only rewrite those fields, and
 * nothing is cached: each request for a screen rect walks down from the canvas and applies
 * rectIn() at every level, so a change shows at once.
 */
#include "Engine/ui/Widget.h"

#include <vector>

#include "Engine/scene/Object.h"
#include "Engine/ui/Canvas.h"
#include "Engine/ui/UISystem.h"

namespace eng {

Widget& Widget::setAnchors(Vec2 min, Vec2 max) {
    anchorMin = min;
    anchorMax = max;
    return *this;
}

Widget& Widget::stretch(float left, float top, float right, float bottom) {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    offsetMin = {left, top};
    // Offsets grow right and down, so the right and bottom margins are negated to pull the corner
    // inwards.
    offsetMax = {-right, -bottom};
    return *this;
}

Widget& Widget::place(Vec2 anchor, Vec2 inset, Vec2 size) {
    anchorMin = anchorMax = pivot = anchor;
    // A widget at the right or bottom edge moves left or up as its inset grows.
    Vec2 inward{anchor.x > 0.5f ? -1.0f : 1.0f, anchor.y > 0.5f ? -1.0f : 1.0f};
    // Anchor (1, 0), inset (10, 20) and size (100, 50) give offsets (-110, 20) to (-10, 70).
    offsetMin = inset * inward - size * pivot;
    offsetMax = offsetMin + size;
    return *this;
}

Widget& Widget::band(float top, float offset, float height) {
    anchorMin = {0, top};
    anchorMax = {1, top};
    pivot = {0.5f, 0};
    offsetMin = {0, offset};
    offsetMax = {0, offset + height};
    return *this;
}

Widget& Widget::setPosition(Vec2 p) {
    Vec2 s = size();
    offsetMin = p - s * pivot;
    offsetMax = offsetMin + s;
    return *this;
}

Widget& Widget::setSize(Vec2 s) {
    // Must be read before the offsets change, as position() derives from them.
    Vec2 p = position();
    offsetMin = p - s * pivot;
    offsetMax = offsetMin + s;
    return *this;
}

// Anchors scale with the parent, offsets with scale: in a parent 800 wide, anchors at 0.5 and
// offsets of -50 and 50 at scale 2 span 300 to 500. Crossed corners give zero size.
Rect Widget::rectIn(Rect parent, float scale) const {
    Vec2 origin{parent.x, parent.y};
    Vec2 span{parent.w, parent.h};
    Vec2 min = origin + anchorMin * span + offsetMin * scale;
    Vec2 max = origin + anchorMax * span + offsetMax * scale;
    return {min.x, min.y, std::max(0.0f, max.x - min.x), std::max(0.0f, max.y - min.y)};
}

Rect Widget::screenRect() const { return screenRectOf(object()); }

namespace {
Vec2 screenOf(const Object& o) {
    auto* ui = o.world().findSystem<UISystem>();
    return ui ? ui->screenSize() : Vec2{1920, 1080};
}
}  // namespace

float Widget::scaleOf(const Object& o) {
    Canvas* canvas = Canvas::rootOf(o);
    Vec2 screen = screenOf(o);
    // Without a canvas the screen height decides: 2160 pixels give 2.
    return canvas ? canvas->scale(screen) : screen.y / 1080.0f;
}

Rect Widget::screenRectOf(const Object& o) {
    Vec2 screen = screenOf(o);
    Canvas* canvas = Canvas::rootOf(o);
    float scale = scaleOf(o);
    // The chain below the canvas, outermost first; the canvas itself covers the screen.
    std::vector<const Object*> chain;
    // For the canvas object itself the chain is empty, and the result is the whole screen.
    for (const Object* p = &o; p && !(canvas && p == &canvas->object()); p = p->parent()) chain.push_back(p);
    Rect r{0, 0, screen.x, screen.y};
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        if (const Widget* w = (*it)->get<Widget>()) r = w->rectIn(r, scale);
    return r;
}

}  // namespace eng
