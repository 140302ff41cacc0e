// Where a world point falls on a map: a view centred somewhere, turned so that a heading points up, at a scale.
// The minimap turns with the player; the big map keeps north (+z) up.
#pragma once

#include "Engine/core/Math.h"

namespace eng {

struct MapView {
    Vec3 centre{0};
    float headingDegrees = 0;  // the world yaw that points up: 0 is north (+z), 90 east (+x)
    float metresPerPixel = 1;

    // Screen offset from the map's centre, in pixels, y down.
    Vec2 toScreen(Vec3 world) const;
    // The inverse: the world point (at the centre's height) under a screen offset.
    Vec3 toWorld(Vec2 offset) const;
};

// Keeps an offset inside a circle of `radius`, on the line towards it; `clamped` says whether it had to.
Vec2 clampToCircle(Vec2 offset, float radius, bool& clamped);

// The yaw of a direction in degrees: 0 along +z, 90 along +x.
inline float yawOf(Vec3 d) { return glm::degrees(std::atan2(d.x, d.z)); }

// The arrow icon nearest a yaw on a north-up map.
const char* arrowIcon(float yawDegrees);

}  // namespace eng
