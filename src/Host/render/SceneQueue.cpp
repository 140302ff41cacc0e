#include "Host/render/SceneQueue.h"

#include <algorithm>
#include <tuple>

#include "Engine/scene/Transform.h"

namespace eng {

int meshProgramFor(const Material& m) {
    return (m.shading == Shading::Lit ? kLit : kUnlit) | (m.texture.empty() ? 0 : kTextured);
}

void SceneQueue::build(const GraphicsSystem& graphics, const StaticBatches& statics, MeshCache& meshes,
                       const Frustum& view, Vec3 camera, const Frustum* shadow) {
    instances.clear();
    opaque.clear();
    transparent.clear();
    casters.clear();
    opaqueItems_.clear();
    transparentItems_.clear();
    casterItems_.clear();
    triangles = 0;

    auto consider = [&](const MeshPtr& mesh, const Material* material, const Mat4& model, const Bounds& world,
                        bool castShadows) {
        bool seen = view.sees(world);
        bool casts = shadow && castShadows && !material->transparent && shadow->sees(world);
        if (!seen && !casts) return;
        GpuMesh* gpu = meshes.get(mesh);
        if (!gpu) return;
        if (casts) casterItems_.push_back({gpu, material, model, 0});
        if (!seen) return;
        triangles += size_t(gpu->indexCount / 3);
        float distance = glm::distance(world.center(), camera);
        (material->transparent ? transparentItems_ : opaqueItems_).push_back({gpu, material, model, distance});
    };

    for (const StaticBatch& b : statics.batches()) consider(b.mesh, b.material.get(), Mat4(1), b.bounds, b.castShadows);
    for (const MeshRenderer* r : graphics.renderers()) {
        if (!r->mesh || !r->material || StaticBatches::merges(*r)) continue;
        if (r->material->shading == Shading::Sky) continue;  // the sky is drawn by its own pass
        const Mat4& m = r->transform().worldMatrix();
        consider(r->mesh, r->material.get(), m, transformBounds(r->mesh->bounds(), m), r->castShadows);
    }

    group(opaqueItems_, opaque, true);
    // Near groups first within each program: the software rasteriser skips shading what the depth test hides.
    std::stable_sort(opaque.begin(), opaque.end(), [](const MeshDraw& a, const MeshDraw& b) {
        return a.program != b.program ? a.program < b.program : a.nearest < b.nearest;
    });
    group(casterItems_, casters, false);
    std::stable_sort(transparentItems_.begin(), transparentItems_.end(),
                     [](const Item& a, const Item& b) { return a.key > b.key; });
    for (const Item& it : transparentItems_) {
        transparent.push_back({it.mesh, it.material, meshProgramFor(*it.material), uint32_t(instances.size()), 1,
                               it.material->doubleSided});
        instances.push_back(it.model);
    }
}

void SceneQueue::group(std::vector<Item>& items, std::vector<MeshDraw>& out, bool byMaterial) {
    // Casters need no material: any two with the same mesh draw together.
    auto rank = [byMaterial](const Item& i) {
        return std::tuple(byMaterial ? meshProgramFor(*i.material) : 0, byMaterial ? i.material : nullptr, i.mesh);
    };
    std::sort(items.begin(), items.end(), [&](const Item& a, const Item& b) { return rank(a) < rank(b); });
    for (size_t i = 0; i < items.size();) {
        size_t j = i;
        auto key = rank(items[i]);
        MeshDraw d{items[i].mesh,
                   items[i].material,
                   meshProgramFor(*items[i].material),
                   uint32_t(instances.size()),
                   0,
                   items[i].material->doubleSided};
        for (; j < items.size() && rank(items[j]) == key; ++j) {
            instances.push_back(items[j].model);
            d.nearest = std::min(d.nearest, items[j].key);
        }
        d.instanceCount = uint32_t(j - i);
        out.push_back(d);
        i = j;
    }
}

}  // namespace eng
