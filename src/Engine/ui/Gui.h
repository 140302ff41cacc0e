// The immediate-mode hook's canvas: components draw labels and boxes into screen rects from onGui each frame, for
// overlays such as a frame counter or a debug readout. Rects are screen pixels; sizes are scaled by the screen's
// density, so text stays readable on a dense phone screen.
#pragma once

#include <string>
#include <string_view>

#include "Engine/core/Math.h"
#include "Engine/graphics/DrawList.h"

namespace eng {

class Gui {
public:
    // Sizes are in pixels of a screen at this density.
    static constexpr float kReferenceDpi = 160;

    Gui(DrawList& list, const TextMetrics& metrics, Vec2 screen, float dpiScale)
        : list_(list), metrics_(metrics), screen_(screen), dpiScale_(dpiScale) {}

    Vec2 screenSize() const { return screen_; }
    float dpiScale() const { return dpiScale_; }

    // Text wrapped on words inside `rect` and clipped to it; `size` before density scaling.
    void label(Rect rect, std::string_view text, float size = 14, Color color = {1, 1, 1, 1},
               TextAlign align = TextAlign::Left);
    void box(Rect rect, Color color, float radius = 0);
    void image(Rect rect, std::string texture, Color tint = {1, 1, 1, 1});
    void icon(Rect rect, std::string name, Color color = {1, 1, 1, 1});

private:
    DrawList& list_;
    const TextMetrics& metrics_;
    Vec2 screen_;
    float dpiScale_;
};

}  // namespace eng
