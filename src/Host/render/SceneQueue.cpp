#include "Host/render/SceneQueue.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "Engine/scene/Transform.h"

namespace eng {

int meshProgramFor(const Material& m) {
    return (m.shading == Shading::Lit ? kLit : kUnlit) | (m.texture.empty() ? 0 : kTextured);
}

void SceneQueue::build(const GraphicsSystem& graphics, const StaticBatches& statics, MeshCache& meshes, MeshLods& lods,
                       const Frustum& view, Vec3 camera, const Frustum* shadow, const DetailRules& rules) {
    instances.clear();
    opaque.clear();
    transparent.clear();
    casters.clear();
    opaqueItems_.clear();
    transparentItems_.clear();
    casterItems_.clear();
    triangles = 0;
    shadowTriangles = 0;

    auto cast = [&](GpuMesh* gpu, GLsizei count, const Material* material, const Mat4& model) {
        casterItems_.push_back({gpu, count, material, model, 0});
        shadowTriangles += size_t(count / 3);
    };
    auto see = [&](GpuMesh* gpu, GLsizei count, const Material* material, const Mat4& model, float distance) {
        triangles += size_t(count / 3);
        (material->transparent ? transparentItems_ : opaqueItems_).push_back({gpu, count, material, model, distance});
    };

    // Beyond this, a batch's thin triangles are narrower than the rules allow.
    const float thinFrom = StaticBatches::kFarWidth * rules.pixelsPerMetre / rules.thinPixels;
    for (const StaticBatch& b : statics.batches()) {
        bool seen = view.sees(b.bounds);
        bool casts = shadow && b.castShadows && b.casterIndices > 0 && shadow->sees(b.bounds);
        if (!seen && !casts) continue;
        GpuMesh* gpu = meshes.get(b.mesh);
        if (!gpu) continue;
        if (casts) cast(gpu, GLsizei(b.casterIndices), b.material.get(), Mat4(1));
        float nearest = glm::distance(glm::clamp(camera, b.bounds.min, b.bounds.max), camera);
        GLsizei count = nearest > thinFrom ? GLsizei(b.farIndices) : gpu->indexCount;
        if (seen && count > 0) see(gpu, count, b.material.get(), Mat4(1), glm::distance(b.bounds.center(), camera));
    }
    for (const MeshRenderer* r : graphics.renderers()) {
        if (!r->mesh || !r->material || StaticBatches::merges(*r)) continue;
        const Material* material = r->material.get();
        if (material->shading == Shading::Sky) continue;  // the sky is drawn by its own pass
        const Mat4& m = r->transform().worldMatrix();
        Bounds world = transformBounds(r->mesh->bounds(), m);
        float distance = glm::distance(world.center(), camera);
        // Pixels a metre covers at its distance, and how many the thing spans.
        float perMetre = rules.pixelsPerMetre / std::max(distance, 0.1f);
        float across = 2 * world.radius() * perMetre;
        if (across < rules.cullPixels) continue;
        bool seen = view.sees(world);
        bool casts =
            shadow && r->castShadows && !material->transparent && across >= rules.shadowPixels && shadow->sees(world);
        if (!seen && !casts) continue;
        GpuMesh* full = meshes.get(r->mesh);
        if (!full) continue;
        // The coarse copy where its grid cell is finer than the rules' pixels, or than a texel of the shadow map.
        bool coarseView = false, coarseShadow = false;
        if (!material->transparent && material->texture.empty()) {
            auto axis2 = [&](int i) { return glm::dot(Vec3(m[i]), Vec3(m[i])); };
            float cell = MeshLods::cellFor(*r->mesh) * std::sqrt(std::max({axis2(0), axis2(1), axis2(2)}));
            coarseView = seen && cell * perMetre < rules.lodPixels;
            coarseShadow = casts && cell <= rules.shadowTexel;
        }
        GpuMesh* far = nullptr;
        if (coarseView || coarseShadow)
            if (const MeshPtr& coarse = lods.coarse(r->mesh)) far = meshes.get(coarse);
        if (casts) {
            GpuMesh* g = far && coarseShadow ? far : full;
            cast(g, g->indexCount, material, m);
        }
        if (seen) {
            GpuMesh* g = far && coarseView ? far : full;
            see(g, g->indexCount, material, m, distance);
        }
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
                               it.indexCount, it.material->doubleSided});
        instances.push_back(it.model);
    }
}

void SceneQueue::group(std::vector<Item>& items, std::vector<MeshDraw>& out, bool byMaterial) {
    // Casters need no material: any two with the same mesh draw together.
    auto rank = [byMaterial](const Item& i) {
        return std::tuple(byMaterial ? meshProgramFor(*i.material) : 0, byMaterial ? i.material : nullptr, i.mesh,
                          i.indexCount);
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
                   items[i].indexCount,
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
