// The street graph painted as a picture for the maps: light roads and pavements on a dark ground, one pixel to a
// fixed number of metres. Made once; the minimap samples it turned, the big map shows it whole.
#pragma once

#include "Engine/graphics/Material.h"
#include "Kits/traffic/StreetGraph.h"

namespace eng {

struct StreetMap {
    TexturePtr texture;
    Vec3 origin{0};  // the world point at the texture's top-left corner (north-west: least x, most z)
    float metresPerPixel = 1;

    static constexpr Color kGround = Color::hex(0x1d2430, 0.92f);
    static constexpr Color kPavement = Color::hex(0x4a5566);
    static constexpr Color kRoad = Color::hex(0xd9dee6);

    // The pixel (fractional) of a world point.
    Vec2 pixelOf(Vec3 world) const {
        return {(world.x - origin.x) / metresPerPixel, (origin.z - world.z) / metresPerPixel};
    }
    // The colour at a world point; the ground outside the picture.
    Color sample(Vec3 world) const;
};

StreetMap paintStreets(const StreetGraph& g, std::string name, float metresPerPixel = 1, float margin = 40);

}  // namespace eng
