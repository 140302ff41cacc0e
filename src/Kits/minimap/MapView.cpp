/*
 * Converts between world points and screen offsets by rotating about the centre and scaling, with
 * the up axis negated because screen y runs down.
 */
#include "Kits/minimap/MapView.h"

namespace eng {

Vec2 MapView::toScreen(Vec3 world) const {
    float a = glm::radians(headingDegrees);
    float dx = world.x - centre.x, dz = world.z - centre.z;
    // Into the view's own axes: right along the heading's right, up along the heading.
    float right = dx * std::cos(a) - dz * std::sin(a);
    // With heading 90, a point 10 m east gives right 0 and up 10, so at 1 metre per pixel it lands
    // at (0, -10).
    float up = dx * std::sin(a) + dz * std::cos(a);
    return Vec2(right, -up) / metresPerPixel;
}

Vec3 MapView::toWorld(Vec2 offset) const {
    float a = glm::radians(headingDegrees);
    float right = offset.x * metresPerPixel, up = -offset.y * metresPerPixel;
    return {centre.x + right * std::cos(a) + up * std::sin(a), centre.y,
            centre.z - right * std::sin(a) + up * std::cos(a)};
}

Vec2 clampToCircle(Vec2 offset, float radius, bool& clamped) {
    float l = glm::length(offset);
    clamped = l > radius;
    return clamped ? offset * (radius / l) : offset;
}

const char* arrowIcon(float yaw) {
    static constexpr const char* kArrows[] = {"north", "north_east", "east", "south_east",
                                              "south", "south_west", "west", "north_west"};
    // The 22.5 centres each 45 degree sector on its arrow: yaw -30 becomes 352.5, index 7,
    // north_west.
    int i = int(std::floor(std::fmod(std::fmod(yaw, 360.0f) + 360.0f + 22.5f, 360.0f) / 45.0f)) % 8;
    return kArrows[i];
}

}  // namespace eng
