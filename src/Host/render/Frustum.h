// The six planes of a view-projection, for throwing away boxes that cannot be seen, and world-space boxes of
// transformed meshes.
#pragma once

#include <array>

#include "Engine/core/Math.h"
#include "Engine/graphics/Mesh.h"

namespace eng {

class Frustum {
public:
    explicit Frustum(const Mat4& viewProj);
    // False only when the box is wholly outside one plane.
    bool sees(const Bounds& box) const;

private:
    std::array<Vec4, 6> planes_;
};

// The axis-aligned box around `local` moved by `m`.
Bounds transformBounds(const Bounds& local, const Mat4& m);

}  // namespace eng
