// The rectangle of a UI object, laid out inside its parent's: anchors pick a part of the parent (0..1, y down, so
// (0,0) is the top-left corner) and offsets, in reference pixels, move the corners from there.
#pragma once

#include "Engine/core/Math.h"
#include "Engine/scene/Component.h"

namespace eng {

class Widget : public Component {
public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    // The point that position() places and that a resize keeps still; 0..1 of the widget's own rect.
    Vec2 pivot{0.5f, 0.5f};
    // Top-left corner from the anchorMin point, bottom-right corner from the anchorMax point.
    Vec2 offsetMin{-50, -50};
    Vec2 offsetMax{50, 50};
    // Children are drawn and hit only inside this rect.
    bool clip = false;

    // Changes the anchors and keeps the offsets.
    Widget& setAnchors(Vec2 min, Vec2 max);
    // Fills the parent, less the margins.
    Widget& stretch(float left = 0, float top = 0, float right = 0, float bottom = 0);
    // A fixed size at one point of the parent: anchor and pivot both at `anchor` ((1,0) is the top-right corner),
    // `inset` in from there towards the middle (at a centre anchor it is a plain offset, y down).
    Widget& place(Vec2 anchor, Vec2 inset, Vec2 size);
    // A band across the parent's full width at a fixed height, its top at `top` (0..1) plus `offset`.
    Widget& band(float top, float offset, float height);

    // The pivot's distance from its anchor point, in reference pixels.
    Vec2 position() const { return offsetMin + size() * pivot; }
    // How much larger than the anchors' span; with both anchors at one point, simply the size.
    Vec2 size() const { return offsetMax - offsetMin; }
    Widget& setPosition(Vec2 p);
    Widget& setSize(Vec2 s);

    // The rect inside a parent rect in screen pixels, with `scale` screen pixels to a reference pixel.
    Rect rectIn(Rect parent, float scale) const;
    // In screen pixels, from the nearest parent carrying a Widget, else the canvas.
    Rect screenRect() const;
    // The same for any object; one without a Widget takes its parent's rect.
    static Rect screenRectOf(const Object& o);
    // Screen pixels to a reference pixel for `o`, from its canvas.
    static float scaleOf(const Object& o);
};

}  // namespace eng
