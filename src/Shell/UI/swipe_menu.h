// A horizontal list that snaps: while the finger is down the list follows the scrollbar; once it lifts, the
// scrollbar eases into the slot nearest to where it was left, and the child in that slot grows to full size while the
// others shrink. With fewer than two children there is nothing to snap between, and it does nothing.
// The scene puts it on the object whose children are the list's entries and sets `scrollbar` (the object that
// carries the list's horizontal Scrollbar).
#pragma once

#include <vector>

#include "Engine/scene/Component.h"
#include "Engine/scene/Object.h"
#include "Engine/scene/Ref.h"

class swipe_menu : public eng::Component {
public:
    eng::Ref<eng::Object> scrollbar;
    // The scrollbar's value last seen while the finger was down.
    float scroll_pos = 0;
    // The slot positions 0..1, rebuilt every frame.
    std::vector<float> pos;

    void update() override;
};
