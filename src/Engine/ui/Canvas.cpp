/*
 * Keeps the UI system's list of canvases in step with enabling, and climbs the parent chain to
 * tell whether a canvas shows and which is outermost.
 */
#include "Engine/ui/Canvas.h"

#include "Engine/scene/Object.h"
#include "Engine/scene/World.h"
#include "Engine/ui/UISystem.h"

namespace eng {

bool Canvas::live() const {
    if (!isActiveAndEnabled()) return false;
    for (const Object* p = object().parent(); p; p = p->parent())
        for (Canvas* c : p->getAll<Canvas>())
            if (!c->enabled()) return false;
    return true;
}

void Canvas::onEnable() { world().system<UISystem>().addCanvas(*this); }

void Canvas::onDisable() {
    if (auto* ui = world().findSystem<UISystem>()) ui->removeCanvas(*this);
}

Canvas* Canvas::rootOf(const Object& o) {
    Canvas* found = nullptr;
    // No early stop: the last canvas met on the climb is the outermost.
    for (const Object* p = &o; p; p = p->parent())
        if (Canvas* c = p->get<Canvas>()) found = c;
    return found;
}

}  // namespace eng
