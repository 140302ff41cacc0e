// The root of a screen: everything below it is laid out in reference pixels and scaled to the screen by its height,
// so a layout made for 1920x1080 holds from 4:3 to 21:9 with widths stretched by anchors.
#pragma once

#include "Engine/core/Math.h"
#include "Engine/scene/Component.h"

namespace eng {

class Canvas : public Component {
public:
    // Higher draws on top and takes touches first. Canvases nested in another draw as part of it.
    int sortOrder = 0;
    Vec2 referenceResolution{1920, 1080};

    // Reference pixels to screen pixels.
    float scale(Vec2 screen) const { return referenceResolution.y > 0 ? screen.y / referenceResolution.y : 1; }
    // Whether it draws and takes touches: switched on, on an active object, and not inside a hidden canvas.
    bool live() const;
    // The outermost canvas above `o` (or on it), or null.
    static Canvas* rootOf(const Object& o);

    // Known to the UI system while switched on, so a frame need not search the whole world for canvases.
    void onEnable() override;
    void onDisable() override;
};

}  // namespace eng
