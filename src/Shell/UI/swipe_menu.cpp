/*
 * Recomputes the slots every frame, then moves the scrollbar and the children's scales a step
 * towards the slot that holds scroll_pos.
 */
#include "Shell/UI/swipe_menu.h"

#include "Engine/core/Math.h"
#include "Engine/scene/Transform.h"
#include "Engine/scene/World.h"
#include "Engine/ui/Scrollbar.h"
#include "Engine/ui/UISystem.h"

namespace {
// The share of the remaining gap closed per frame: a scale of 0.8 growing to 1 passes 0.82, then
// 0.838.
constexpr float kEase = 0.1f;
constexpr float kSideScale = 0.8f;
}  // namespace

void swipe_menu::update() {
    const int n = object().childCount();
    if (n < 2) return;
    pos.assign(size_t(n), 0);
    // Five children give slots 0, 0.25, 0.5, 0.75 and 1, each reaching 0.125 to either side; a
    // scroll_pos of 0.3 falls to slot 1. A single child would divide by zero, hence the return
    // above.
    const float distance = 1.0f / float(n - 1);
    for (int i = 0; i < n; ++i) pos[size_t(i)] = distance * float(i);
    const float half = distance / 2;
    auto inWindow = [&](int i) { return scroll_pos < pos[size_t(i)] + half && scroll_pos > pos[size_t(i)] - half; };

    // A scrollbar object without its Scrollbar fails this frame's hook, as a missing reference does.
    eng::Scrollbar& bar = *eng::Ref<eng::Scrollbar>(scrollbar->get<eng::Scrollbar>());
    if (world().system<eng::UISystem>().fingersDown() > 0) {
        // Written only while a finger is down, so the chosen slot stays fixed while the bar eases
        // towards it.
        scroll_pos = bar.value();
    } else {
        for (int i = 0; i < n; ++i)
            if (inWindow(i)) bar.setValue(eng::lerp(bar.value(), pos[size_t(i)], kEase));
    }
    for (int i = 0; i < n; ++i) {
        if (!inWindow(i)) continue;
        for (int j = 0; j < n; ++j) {
            eng::Transform& t = object().child(size_t(j))->transform();
            const float target = j == i ? 1.0f : kSideScale;
            const eng::Vec3 s = t.localScale();
            t.setLocalScale({eng::lerp(s.x, target, kEase), eng::lerp(s.y, target, kEase), 0});
        }
    }
}
