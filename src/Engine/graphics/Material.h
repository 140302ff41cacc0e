// How a surface is drawn: a colour, an optional texture with offset and scale, and a shading model.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Engine/core/Math.h"

namespace eng {

enum class Shading {
    Lit,       // sun, shadow, ambient and haze
    Unlit,     // flat colour: lamps, lit windows, markers
    Sky,       // a vertical gradient from `color` (top) over `horizon` to `ground`
    Particle,  // camera-facing, blended
    Line,      // line renderers
};

class Material {
public:
    Material() = default;
    Material(std::string n, Color c, Shading s = Shading::Lit) : name(std::move(n)), color(c), shading(s) {}

    std::string name;
    Color color{1, 1, 1, 1};
    Shading shading = Shading::Lit;
    // The name of a texture in the graphics system's library; empty for none.
    std::string texture;
    Vec2 textureOffset{0, 0};
    Vec2 textureScale{1, 1};
    Color emission{0, 0, 0, 0};  // added light: glows at night
    bool transparent = false;    // drawn after the opaque, back to front, blended by color.a
    bool doubleSided = false;
    // Sky only.
    Color horizon{0.8f, 0.9f, 1, 1};
    Color ground{0.5f, 0.5f, 0.5f, 1};
    Color sunColor{1, 0.95f, 0.85f, 1};
    float sunIntensity = 1;
    Color ambient{0.45f, 0.5f, 0.6f, 1};
    bool stars = false;
};

using MaterialPtr = std::shared_ptr<Material>;

// A texture made in code: RGBA8, rows from the top.
struct Texture {
    std::string name;
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;
    bool repeat = true;
    bool smooth = true;   // filtered; false: the nearest texel, hard edged
    bool mipmaps = true;  // smooth only: smaller copies, for a texture drawn well below its size
    uint64_t version = 0;
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace eng
