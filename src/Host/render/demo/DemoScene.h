// A small world made in code to look at the renderer: ground, coloured boxes, a glass box, a lamp post, smoke, a
// route line, sun, sky and haze, with a UI panel of text and icons over it.
#pragma once

#include "Engine/graphics/DrawList.h"
#include "Engine/scene/World.h"

namespace demo {

struct DemoOptions {
    int extraTriangles = 0;  // more buildings and props, for timing
    bool night = false;
    bool lookAtSun = false;  // turns the camera to the sky
};

void buildScene(eng::World& world, const DemoOptions& options);
void buildUi(eng::DrawList& ui, const eng::TextMetrics& metrics, int width, int height);

}  // namespace demo
