// A red line on the ground from `startObject` to the roadside villain scene, the first live one found at start; while
// `VillianSpawned` is set, it follows both ends every frame, otherwise it is drawn once.
// Scene data: `startObject`, `VillianSpawned`; its own object carries the line renderer.
#pragma once

#include "Engine/scene/Component.h"
#include "Engine/scene/Object.h"
#include "Engine/scene/Ref.h"

namespace eng {
class LineRenderer;
}  // namespace eng

class PathDrawer : public eng::Component {
public:
    eng::Ref<eng::Object> startObject;
    eng::Ref<eng::Object> endObject;
    eng::Ref<eng::Object> VillianENDpooint;
    eng::Ref<eng::LineRenderer> lineRenderer;
    bool VillianSpawned = false;

    void start() override;
    void update() override;
    void Villian_Path();
    void DrawPath();
};
