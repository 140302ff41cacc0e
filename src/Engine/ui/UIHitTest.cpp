// Hit testing, reach and finding for the UI system.
#include <algorithm>

#include "Engine/scene/World.h"
#include "Engine/ui/Button.h"
#include "Engine/ui/Canvas.h"
#include "Engine/ui/UISystem.h"
#include "Engine/ui/UITree.h"

namespace eng {

namespace {

// A graphic can be a target without any control, which is how a plain panel blocks what lies under
// it. Disabled components do not count.
bool isTarget(const Object& o) {
    for (auto& c : o.components()) {
        if (!c->isActiveAndEnabled()) continue;
        if (auto* g = dynamic_cast<const Graphic*>(c.get()); g && g->raycastTarget) return true;
        if (auto* k = dynamic_cast<const Control*>(c.get()); k && k->catchesTouches()) return true;
    }
    return false;
}

bool hasLiveControl(const Object& o) {
    for (Control* c : o.getAll<Control>())
        if (c->isActiveAndEnabled()) return true;
    return false;
}

// Sibling indices from the root down: compared as a whole, earlier in the tree sorts first.
std::vector<int> treePosition(const Object& o) {
    // Vectors compare element by element, so {0, 2} sorts before its child {0, 2, 1}, and both
    // before {1}.
    std::vector<int> path;
    for (const Object* p = &o; p; p = p->parent()) path.push_back(p->siblingIndex());
    std::reverse(path.begin(), path.end());
    return path;
}

}  // namespace

void UISystem::addCanvas(Canvas& c) {
    if (std::find(canvases_.begin(), canvases_.end(), Ref<Canvas>(&c)) == canvases_.end()) canvases_.emplace_back(&c);
}

void UISystem::removeCanvas(Canvas& c) {
    // Also drops entries whose canvas no longer exists.
    std::erase_if(canvases_, [&](const Ref<Canvas>& r) { return !r || r == &c; });
}

std::vector<Canvas*> UISystem::liveCanvases() const {
    std::vector<std::pair<Canvas*, std::vector<int>>> found;
    for (const Ref<Canvas>& r : canvases_) {
        Canvas* c = r.get();
        // A canvas nested in another is not its own root, so it is left out here and reached
        // through the root's tree instead of being visited twice.
        if (c && Canvas::rootOf(c->object()) == c && c->live() && !c->object().destroying())
            found.emplace_back(c, treePosition(c->object()));
    }
    std::sort(found.begin(), found.end(), [](auto& a, auto& b) {
        return a.first->sortOrder != b.first->sortOrder ? a.first->sortOrder < b.first->sortOrder : a.second < b.second;
    });
    std::vector<Canvas*> out;
    for (auto& [c, pos] : found) out.push_back(c);
    return out;
}

// Canvases are sorted bottom to top, so the search runs backwards and ends at the first hit.
Object* UISystem::hitTest(Vec2 p) const {
    Rect screen{0, 0, screen_.x, screen_.y};
    if (!screen.contains(p)) return nullptr;
    auto canvases = liveCanvases();
    Object* hit = nullptr;
    for (auto it = canvases.rbegin(); it != canvases.rend() && !hit; ++it) {
        Canvas& c = **it;
        ui::visitTopFirst(c.object(), screen, screen, c.scale(screen_), true, [&](const ui::Node& n) {
            // The point must lie in the object's own rect and in the clip from its ancestors, so
            // the part of a child scrolled out of a clipping parent cannot be hit.
            if (!n.rect.contains(p) || !n.clip.contains(p) || !isTarget(n.object)) return false;
            hit = &n.object;
            return true;
        });
    }
    return hit;
}

// Climbs from the hit object to the nearest ancestor with a live control, so a touch on a label
// inside a button reaches the button. It never looks beneath the hit object: a panel with no
// control above it gives null, even over a button.
Object* UISystem::controlAt(Vec2 p) const {
    Object* hit = hitTest(p);
    Canvas* canvas = hit ? Canvas::rootOf(*hit) : nullptr;
    for (Object* o = hit; o; o = o->parent()) {
        if (hasLiveControl(*o)) return o;
        if (canvas && o == &canvas->object()) break;
    }
    return nullptr;
}

bool UISystem::inReach(const Control& c) const {
    if (!c.isActiveAndEnabled() || !c.reachable()) return false;
    Vec2 centre = Widget::screenRectOf(c.object()).center();
    // Comparing objects lets a button count as in reach when its own label covers the centre, but
    // not when another control or a panel does.
    return controlAt(centre) == &c.object();
}

std::vector<Button*> UISystem::buttonsInReach() const {
    std::vector<Button*> out;
    for (Button* b : world_.findAll<Button>())
        if (inReach(*b)) out.push_back(b);
    return out;
}

// Falls back to the first match that is out of reach, so a result does not mean tap() will
// succeed; null means no button matched.
Button* UISystem::findButton(std::string_view name) const {
    Button* any = nullptr;
    for (Button* b : world_.findAll<Button>()) {
        if (b->object().name != name && !b->onClick.has(name)) continue;
        if (inReach(*b)) return b;
        if (!any) any = b;
    }
    return any;
}

// Visits every object of the canvases from the top down, not just those under a point. A control
// that has the hotkey but is covered or off screen is passed over, and the search goes on below
// it.
Control* UISystem::hotkeyTarget(std::string_view name) const {
    Rect screen{0, 0, screen_.x, screen_.y};
    auto canvases = liveCanvases();
    Control* found = nullptr;
    for (auto it = canvases.rbegin(); it != canvases.rend() && !found; ++it) {
        Canvas& c = **it;
        ui::visitTopFirst(c.object(), screen, screen, c.scale(screen_), true, [&](const ui::Node& n) {
            for (Control* k : n.object.getAll<Control>())
                if (k->hasHotkey(name) && inReach(*k)) {
                    found = k;
                    return true;
                }
            return false;
        });
    }
    return found;
}

}  // namespace eng
