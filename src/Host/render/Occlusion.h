// A small picture of how near the world's solid boxes come on screen, made on the CPU before a frame is drawn, so
// that a block behind the buildings of the street, and the cars and people on the street beyond, are not handed to
// the rasteriser at all: in a city most of what the frustum holds is behind a wall.
//
// It errs one way only: a pixel counts as covered when the whole of it lies within a face, at the face's farthest
// depth there, and a box is hidden only when every pixel it touches is covered nearer than the box's nearest point.
#pragma once

#include <cstdint>
#include <vector>

#include "Engine/core/Math.h"
#include "Engine/graphics/Mesh.h"

namespace eng {

class Occlusion {
public:
    static constexpr int kWidth = 128, kHeight = 72;

    // Draws the faces of `occluders` that look at `eye`; those nearer than `nearest` metres to the eye's plane, or
    // further than `reach` from the eye, are left out.
    void build(const Mat4& viewProj, Vec3 eye, const std::vector<Bounds>& occluders, float reach, float nearest = 0.5f);
    // True when `box` lies wholly behind what was drawn.
    bool hides(const Bounds& box) const;
    bool empty() const { return empty_; }

private:
    void face(const Vec4 (&corners)[4]);

    Mat4 viewProj_{1};
    float nearest_ = 0.5f;
    bool empty_ = true;
    // 1 / w of the nearest covering face at each pixel, 0 where nothing covers: larger is nearer.
    std::vector<float> depth_ = std::vector<float>(size_t(kWidth) * kHeight, 0.0f);
    std::vector<uint8_t> inside_;  // a face's grid corners within it; kept from face to face
};

}  // namespace eng
