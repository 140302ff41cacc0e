// The UI system's draw list: each live canvas in sort order, its objects in tree order, then the immediate-mode hooks.
#include "Engine/scene/World.h"
#include "Engine/ui/Button.h"
#include "Engine/ui/Canvas.h"
#include "Engine/ui/Gui.h"
#include "Engine/ui/UISystem.h"
#include "Engine/ui/UITree.h"

namespace eng {

namespace {

struct Painter {
    DrawList& list;
    const TextMetrics& metrics;
    float scale;

    void walk(Object& o, Rect parentRect, Rect clip, Color tint, bool isRoot) {
        if (!o.activeInHierarchy() || o.destroying() || (!isRoot && ui::hiddenByCanvas(o))) return;
        const Widget* w = o.get<Widget>();
        Rect rect = !isRoot && w ? w->rectIn(parentRect, scale) : parentRect;
        if (const Button* b = o.get<Button>(); b && b->isActiveAndEnabled()) {
            if (!b->interactable)
                tint = tint * b->disabledTint;
            else if (b->pressed())
                tint = tint * b->pressedTint;
        }
        Paint paint{list, metrics, scale, clip, tint};
        for (Graphic* g : o.getAll<Graphic>())
            if (g->isActiveAndEnabled()) g->draw(paint, rect);
        Rect inner = ui::childClip(o, rect, clip);
        // Children may be added while drawing only by a misbehaving draw; index, do not iterate.
        for (size_t i = 0; i < o.children().size(); ++i) walk(*o.children()[i], rect, inner, tint, false);
    }
};

}  // namespace

void UISystem::buildDrawList(DrawList& out) {
    Rect screen{0, 0, screen_.x, screen_.y};
    for (Canvas* c : liveCanvases()) {
        Painter p{out, *metrics_, c->scale(screen_)};
        p.walk(c->object(), screen, screen, {1, 1, 1, 1}, true);
    }
    Gui gui(out, *metrics_, screen_, dpiScale());
    world_.drawGui(gui);
}

}  // namespace eng
