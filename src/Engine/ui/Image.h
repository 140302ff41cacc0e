// A panel, a picture or an icon: a rounded rect of one colour, a texture of the graphics system, or an icon of the
// icon font drawn centred. Partly filled for bars and timers.
#pragma once

#include <string>

#include "Engine/ui/Graphic.h"

namespace eng {

class Image : public Graphic {
public:
    // A texture of the graphics system's library; empty draws a plain panel.
    std::string texture;
    Rect uv{0, 0, 1, 1};
    // Corner radius in reference pixels.
    float radius = 0;
    float fillAmount = 1;
    FillMethod fillMethod = FillMethod::Horizontal;
    // An icon's name: drawn in `color`, as large as fits and centred, in place of the panel.
    std::string icon;
    // Border width in reference pixels; 0 fills.
    float outline = 0;

    void draw(const Paint& paint, Rect rect) override;
};

}  // namespace eng
