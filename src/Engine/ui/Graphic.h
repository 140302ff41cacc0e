// Something a UI object shows: an image or a label. The UI system draws each live one in tree order and hit-tests
// those that are raycast targets.
#pragma once

#include "Engine/core/Math.h"
#include "Engine/graphics/DrawList.h"
#include "Engine/scene/Component.h"

namespace eng {

// What a graphic needs to draw itself.
struct Paint {
    DrawList& list;
    const TextMetrics& metrics;
    float scale;  // screen pixels to a reference pixel
    Rect clip;
    Color tint{1, 1, 1, 1};  // from a pressed or dead button
};

inline Rect intersect(Rect a, Rect b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

class Graphic : public Component {
public:
    Color color{1, 1, 1, 1};
    // Whether touches stop here. A hit lands on the topmost target and goes to the controls on it or above it.
    bool raycastTarget = true;

    // `rect` is the object's screen rect.
    virtual void draw(const Paint& paint, Rect rect) = 0;
};

}  // namespace eng
