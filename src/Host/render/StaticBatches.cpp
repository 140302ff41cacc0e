#include "Host/render/StaticBatches.h"

#include <cmath>
#include <map>
#include <tuple>

#include "Engine/scene/Transform.h"
#include "Host/render/Frustum.h"

namespace eng {

bool StaticBatches::merges(const MeshRenderer& r) {
    return r.isStatic && r.mesh && r.material && !r.material->transparent && !r.mesh->indices.empty();
}

bool StaticBatches::update(const GraphicsSystem& graphics) {
    if (source_ == &graphics && version_ == graphics.staticVersion()) return false;
    source_ = &graphics;
    version_ = graphics.staticVersion();
    batches_.clear();

    using Key = std::tuple<int, int, const Material*, bool>;
    std::map<Key, size_t> index;
    for (const MeshRenderer* r : graphics.renderers()) {
        if (!merges(*r)) continue;
        const Mat4& m = r->transform().worldMatrix();
        Vec3 c = transformBounds(r->mesh->bounds(), m).center();
        Key key{int(std::floor(c.x / kCellSize)), int(std::floor(c.z / kCellSize)), r->material.get(), r->castShadows};
        auto [it, added] = index.try_emplace(key, batches_.size());
        if (added) {
            StaticBatch& b = batches_.emplace_back();
            b.mesh = std::make_shared<Mesh>();
            b.mesh->name = "static batch";
            b.material = r->material;
            b.castShadows = r->castShadows;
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
    }
    for (StaticBatch& b : batches_) {
        b.mesh->changed();
        b.bounds = b.mesh->bounds();
    }
    return true;
}

}  // namespace eng
