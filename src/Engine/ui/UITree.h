// Walks the objects of a canvas as the UI sees them: active, not inside a switched-off canvas, each with its screen
// rect and the clip its ancestors impose. Shared by hit testing and hotkeys.
#pragma once

#include "Engine/scene/Object.h"
#include "Engine/ui/Canvas.h"
#include "Engine/ui/Graphic.h"
#include "Engine/ui/Widget.h"

namespace eng::ui {

struct Node {
    Object& object;
    Rect rect;
    Rect clip;
};

inline bool hiddenByCanvas(const Object& o) {
    for (Canvas* c : o.getAll<Canvas>())
        if (!c->enabled()) return true;
    return false;
}

inline Rect childClip(const Object& o, Rect rect, Rect clip) {
    const Widget* w = o.get<Widget>();
    return w && w->clip ? intersect(clip, rect) : clip;
}

// Topmost first: later children before earlier ones, children before their parent. Stops when `f` returns true.
template <class F>
bool visitTopFirst(Object& o, Rect parentRect, Rect clip, float scale, bool isRoot, F&& f) {
    if (!o.activeInHierarchy() || o.destroying() || (!isRoot && hiddenByCanvas(o))) return false;
    const Widget* w = o.get<Widget>();
    Rect rect = !isRoot && w ? w->rectIn(parentRect, scale) : parentRect;
    Rect inner = childClip(o, rect, clip);
    const auto& kids = o.children();
    for (size_t i = kids.size(); i-- > 0;)
        if (visitTopFirst(*kids[i], rect, inner, scale, false, f)) return true;
    return f(Node{o, rect, clip});
}

}  // namespace eng::ui
