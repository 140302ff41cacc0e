#include "Host/render/StaticBatches.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include "Engine/scene/Transform.h"
#include "Host/render/Frustum.h"

namespace eng {

namespace {

// Reorders the triangles into the runs StaticBatch describes.
// `casts`: one flag a triangle, whether its renderer casts a shadow.
void sortTriangles(StaticBatch& batch, const std::vector<bool>& casts) {
    Mesh& mesh = *batch.mesh;
    std::vector<uint32_t> runs[3];  // casting, ground, thin
    runs[0].reserve(mesh.indices.size());
    for (size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
        const Vec3 a = mesh.vertices[mesh.indices[t]].position, b = mesh.vertices[mesh.indices[t + 1]].position,
                   c = mesh.vertices[mesh.indices[t + 2]].position;
        Vec3 normal = glm::cross(b - a, c - a);
        float twiceArea = glm::length(normal);
        float longest = std::max({glm::distance(a, b), glm::distance(b, c), glm::distance(c, a)});
        float height = longest > 0 ? twiceArea / longest : 0;  // the least width
        bool level = twiceArea > 0 && std::abs(normal.y) > 0.95f * twiceArea;
        bool ground = level && std::max({a.y, b.y, c.y}) < StaticBatches::kGroundHeight;
        auto& to = runs[height < StaticBatches::kFarWidth ? 2 : ground || !casts[t / 3] ? 1 : 0];
        to.insert(to.end(), {mesh.indices[t], mesh.indices[t + 1], mesh.indices[t + 2]});
    }
    batch.casterIndices = uint32_t(runs[0].size());
    batch.castShadows = batch.casterIndices > 0;
    batch.farIndices = uint32_t(runs[0].size() + runs[1].size());
    for (int i : {1, 2}) runs[0].insert(runs[0].end(), runs[i].begin(), runs[i].end());
    mesh.indices = std::move(runs[0]);
}

}  // namespace

bool StaticBatches::merges(const MeshRenderer& r) {
    return r.isStatic && r.mesh && r.material && !r.material->transparent && !r.mesh->indices.empty();
}

bool StaticBatches::update(const GraphicsSystem& graphics) {
    if (source_ == &graphics && version_ == graphics.staticVersion()) return false;
    source_ = &graphics;
    version_ = graphics.staticVersion();
    batches_.clear();

    // Casting and non-casting renderers of a material share a batch: their triangles fall in different runs.
    using Key = std::tuple<int, int, const Material*>;
    std::map<Key, size_t> index;
    std::vector<std::vector<bool>> casts;
    for (const MeshRenderer* r : graphics.renderers()) {
        if (!merges(*r)) continue;
        const Mat4& m = r->transform().worldMatrix();
        Vec3 c = transformBounds(r->mesh->bounds(), m).center();
        Key key{int(std::floor(c.x / kCellSize)), int(std::floor(c.z / kCellSize)), r->material.get()};
        auto [it, added] = index.try_emplace(key, batches_.size());
        if (added) {
            StaticBatch& b = batches_.emplace_back();
            b.mesh = std::make_shared<Mesh>();
            b.mesh->name = "static batch";
            b.material = r->material;
            casts.emplace_back();
        }
        // append() recomputes the bounds on every call; defer that cost by appending raw and fixing up once below.
        Mesh& dst = *batches_[it->second].mesh;
        uint32_t base = uint32_t(dst.vertices.size());
        glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(m)));
        for (Vertex v : r->mesh->vertices) {
            v.position = Vec3(m * Vec4(v.position, 1));
            v.normal = glm::normalize(normalMatrix * v.normal);
            dst.vertices.push_back(v);
        }
        for (uint32_t i : r->mesh->indices) dst.indices.push_back(base + i);
        casts[it->second].resize(dst.indices.size() / 3, r->castShadows);
    }
    for (size_t i = 0; i < batches_.size(); ++i) {
        StaticBatch& b = batches_[i];
        sortTriangles(b, casts[i]);
        b.mesh->changed();
        b.bounds = b.mesh->bounds();
    }
    return true;
}

}  // namespace eng
