/*
 * Keeps bounds and version in step with the vertices, and merges one mesh into another.
 */
#include "Engine/graphics/Mesh.h"

namespace eng {

void Mesh::changed() {
    if (vertices.empty()) {
        bounds_ = {};
    } else {
        bounds_.min = bounds_.max = vertices[0].position;
        for (auto& v : vertices) {
            bounds_.min = glm::min(bounds_.min, v.position);
            bounds_.max = glm::max(bounds_.max, v.position);
        }
    }
    ++version_;
}

void Mesh::append(const Mesh& other, const Mat4& transform) {
    uint32_t base = uint32_t(vertices.size());
    // The inverse transpose keeps normals perpendicular under uneven scaling; the transform must
    // be invertible, so no axis may be scaled to 0.
    glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(transform)));
    for (Vertex v : other.vertices) {
        v.position = Vec3(transform * Vec4(v.position, 1));
        v.normal = glm::normalize(normalMatrix * v.normal);
        vertices.push_back(v);
    }
    for (uint32_t i : other.indices) indices.push_back(base + i);
    changed();
}

}  // namespace eng
