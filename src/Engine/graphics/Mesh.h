// Geometry made at run time: flat-shaded triangles with a colour per vertex.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Engine/core/Math.h"

namespace eng {

struct Vertex {
    Vec3 position{0};
    Vec3 normal{0, 1, 0};
    Color color{1, 1, 1, 1};
    Vec2 uv{0};
};

struct Bounds {
    Vec3 min{0};
    Vec3 max{0};
    Vec3 center() const { return (min + max) * 0.5f; }
    Vec3 size() const { return max - min; }
    float radius() const { return glm::length(max - min) * 0.5f; }
};

class Mesh {
public:
    std::string name;
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;  // triangles

    const Bounds& bounds() const { return bounds_; }
    // Call after changing the vertices: recomputes the bounds and tells the renderer to upload again.
    void changed();
    uint64_t version() const { return version_; }
    size_t triangles() const { return indices.size() / 3; }
    // Appends another mesh moved by `transform`.
    void append(const Mesh& other, const Mat4& transform = Mat4(1));

private:
    Bounds bounds_;
    uint64_t version_ = 0;
};

using MeshPtr = std::shared_ptr<Mesh>;

}  // namespace eng
