#include "Scripts/powers/BoxColliderRuntimeVisualizer.h"

#include <array>
#include <cstdint>

#include "Engine/scene/Object.h"

namespace {

// Corners as signs of the half size: the bottom four, then the top four, each round the same way.
constexpr std::array<std::array<float, 3>, 8> kCorners{{
    {-1, -1, -1},
    {1, -1, -1},
    {1, -1, 1},
    {-1, -1, 1},
    {-1, 1, -1},
    {1, 1, -1},
    {1, 1, 1},
    {-1, 1, 1},
}};

// Two triangles a face: bottom, top, back, front, left, right.
constexpr std::array<uint32_t, 36> kTriangles{0, 1, 2, 2, 3, 0, 4, 5, 6, 6, 7, 4, 0, 1, 5, 5, 4, 0,
                                              2, 3, 7, 7, 6, 2, 0, 3, 7, 7, 4, 0, 1, 2, 6, 6, 5, 1};

}  // namespace

// The box is built in the object's own space, where the collider's centre and size are given; the renderer then
// carries it with the object's position, rotation and scale, just as the physics carries the collider.
void BoxColliderRuntimeVisualizer::start() {
    boxCollider = object().get<eng::BoxCollider>();
    // Without a box collider this stops here, before anything is added to the object.
    eng::Vec3 centre = boxCollider->center();
    eng::Vec3 half = boxCollider->size() / 2.0f;
    mesh = std::make_shared<eng::Mesh>();
    mesh->name = "BoxColliderRuntimeVisualizer";
    auto& renderer = object().add<eng::MeshRenderer>();
    meshFilter = renderer;
    for (const auto& c : kCorners) {
        eng::Vec3 sign(c[0], c[1], c[2]);
        eng::Vertex v;
        v.position = centre + sign * half;
        // The corners are shared by three faces: a normal out of the corner shades the box softly from every side.
        v.normal = glm::normalize(sign);
        mesh->vertices.push_back(v);
    }
    mesh->indices.assign(kTriangles.begin(), kTriangles.end());
    mesh->changed();

    auto material = std::make_shared<eng::Material>("Standard", eng::Color(0, 1, 0, 1), eng::Shading::Lit);
    // The faces do not all wind the same way; both sides drawn keep the box solid from wherever it is seen.
    material->doubleSided = true;
    renderer.mesh = mesh;
    renderer.material = material;
}
