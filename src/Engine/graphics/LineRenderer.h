// A strip of connected segments drawn as a flat ribbon: a route to the next goal, a skid trail, a laser. Scrolling the
// material's texture offset makes arrows run along it.
#pragma once

#include <vector>

#include "Engine/core/Math.h"
#include "Engine/graphics/Material.h"
#include "Engine/scene/Component.h"

namespace eng {

class LineRenderer : public Component {
public:
    std::vector<Vec3> positions;
    bool useWorldSpace = true;  // false: positions are in the object's space and move with it
    bool loop = false;          // joins the last point back to the first
    float startWidth = 0.2f;
    float endWidth = 0.2f;
    Color color{1, 1, 1, 1};
    MaterialPtr material;  // Shading::Line

    void setPositions(std::vector<Vec3> points) { positions = std::move(points); }
    size_t positionCount() const { return positions.size(); }
    Vec3 worldPosition(size_t i) const;
    // The width at a fraction 0..1 of the way along.
    float widthAt(float t) const { return lerp(startWidth, endWidth, clamp01(t)); }
    // Along the points, in metres.
    float length() const;

    void onEnable() override;
    void onDisable() override;
};

}  // namespace eng
