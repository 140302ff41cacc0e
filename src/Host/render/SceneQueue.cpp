/*
 * Turns a frame's scene into lists of instanced draws for the camera and the shadow map. build()
 * first gathers items, from the static batches by chunk and from the remaining renderers one by
 * one, testing them against the view, the occlusion and the shadow frustum. group() then merges
 * equal opaque items and casters into draws, while transparent items stay separate. The draws hold
 * offsets into the shared instances array, and the picked ones also into pickedIndices, so both
 * arrays must stay as build() left them until the frame is drawn.
 */
#include "Host/render/SceneQueue.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "Engine/scene/Transform.h"

namespace eng {

// Combines the variant bits: a lit material with a texture gives 1 | 2 = 3. Shading other than Lit
// counts as unlit.
int meshProgramFor(const Material& m) {
    return (m.shading == Shading::Lit ? kLit : kUnlit) | (m.texture.empty() ? 0 : kTextured);
}

void SceneQueue::build(const GraphicsSystem& graphics, const StaticBatches& statics, MeshCache& meshes, MeshLods& lods,
                       const Frustum& view, Vec3 camera, const Frustum* shadow, const DetailRules& rules,
                       const Occlusion* occlusion) {
    // Clearing keeps the vectors' capacity, so later frames can refill them without allocating
    // again.
    instances.clear();
    opaque.clear();
    transparent.clear();
    casters.clear();
    opaqueItems_.clear();
    transparentItems_.clear();
    casterItems_.clear();
    triangles = 0;
    shadowTriangles = 0;

    pickedIndices.clear();
    // The key is 0 because casters are not ordered by distance.
    auto cast = [&](GpuMesh* gpu, GLsizei count, const Material* material, const Mat4& model, uint32_t first = 0,
                    bool picked = false) {
        casterItems_.push_back({gpu, count, material, model, 0, first, picked});
        shadowTriangles += size_t(count / 3);
    };
    auto see = [&](GpuMesh* gpu, GLsizei count, const Material* material, const Mat4& model, float distance,
                   uint32_t first = 0, bool picked = false) {
        triangles += size_t(count / 3);
        (material->transparent ? transparentItems_ : opaqueItems_)
            .push_back({gpu, count, material, model, distance, first, picked});
    };

    const FarDetail far{rules.pixelsPerMetre, rules.thinPixels, rules.hazeStart, rules.hazeEnd};
    for (const StaticBatch& b : statics.batches()) {
        pickChunks(b, view, camera, far, shadow, picks_, occlusion);
        if (picks_.seen.empty() && picks_.cast.empty()) continue;
        GpuMesh* gpu = meshes.get(b.mesh);
        if (!gpu) continue;
        const Material* material = b.material.get();
        // Near batches first: a batch's nearest chunk, not its middle, which for a large cell may be far off.
        float distance = picks_.whole || picks_.seen.empty()
                             ? glm::distance(glm::clamp(camera, b.bounds.min, b.bounds.max), camera)
                             : picks_.seen.front().nearest;
        // A batch seen whole draws from its own index buffer and copies nothing. Its vertices were
        // moved to world space when it was merged, hence the identity matrix.
        if (picks_.whole) {
            see(gpu, gpu->indexCount, material, Mat4(1), distance);
        } else if (!picks_.seen.empty()) {
            auto [first, count] = pick(*b.mesh, picks_.seen);
            see(gpu, count, material, Mat4(1), distance, first, true);
        }
        // Casters are picked even when the batch is seen whole, since the spans cover only the
        // runs that cast.
        if (!picks_.cast.empty()) {
            auto [first, count] = pick(*b.mesh, picks_.cast);
            cast(gpu, count, material, Mat4(1), first, true);
        }
    }
    for (const MeshRenderer* r : graphics.renderers()) {
        // Renderers that merge were already drawn through their batch and would appear twice.
        // Static transparent ones do not merge, so they are handled here.
        if (!r->mesh || !r->material || StaticBatches::merges(*r)) continue;
        const Material* material = r->material.get();
        if (material->shading == Shading::Sky) continue;  // the sky is drawn by its own pass
        const Mat4& m = r->transform().worldMatrix();
        Bounds world = transformBounds(r->mesh->bounds(), m);
        float distance = glm::distance(world.center(), camera);
        // Pixels a metre covers at its distance, and how many the thing spans, as far as the haze lets them show.
        float perMetre =
            rules.pixelsPerMetre / std::max(distance, 0.1f) * hazeContrast(distance, rules.hazeStart, rules.hazeEnd);
        // At 600 pixels per metre and 60 m away, a metre covers 10 pixels, so a radius of 0.5 m
        // spans 10. Haze at half contrast makes that 5: still drawn, but under the default 8
        // needed to cast a shadow.
        float across = 2 * world.radius() * perMetre;
        if (across < rules.cullPixels) continue;
        // Occlusion counts for the camera alone: a thing hidden from view may still throw a shadow
        // that shows.
        bool seen = view.sees(world) && !(occlusion && occlusion->hides(world));
        bool casts =
            shadow && r->castShadows && !material->transparent && across >= rules.shadowPixels && shadow->sees(world);
        if (!seen && !casts) continue;
        GpuMesh* full = meshes.get(r->mesh);
        if (!full) continue;
        // The coarse copies where their grid cell is finer than the rules' pixels, or than a texel of the shadow map.
        int viewLevel = 0, shadowLevel = 0;
        if (!material->transparent && material->texture.empty()) {
            // The matrix columns are the scaled axes. The longest one turns the cell into its
            // largest size in the world: scales of 1, 3 and 2 make a 0.1 m cell 0.3 m.
            auto axis2 = [&](int i) { return glm::dot(Vec3(m[i]), Vec3(m[i])); };
            float cell = MeshLods::cellFor(*r->mesh) * std::sqrt(std::max({axis2(0), axis2(1), axis2(2)}));
            auto level = [](float cell, float limit) {
                return cell * MeshLods::kCoarserStep < limit ? 2 : cell < limit ? 1 : 0;
            };
            if (seen) viewLevel = level(cell * perMetre, rules.lodPixels);
            if (casts) shadowLevel = level(cell, rules.shadowTexel);
        }
        // Falls back to the full mesh when there is no coarse copy or the cache returns none for
        // it.
        auto pickLevel = [&](int level) {
            if (level == 0) return full;
            GpuMesh* g = nullptr;
            if (const MeshPtr& coarse = lods.coarse(r->mesh, level)) g = meshes.get(coarse);
            return g ? g : full;
        };
        if (casts) {
            GpuMesh* g = pickLevel(shadowLevel);
            cast(g, g->indexCount, material, m);
        }
        if (seen) {
            GpuMesh* g = pickLevel(viewLevel);
            see(g, g->indexCount, material, m, distance);
        }
    }

    // Both group() calls and the transparent loop append to instances. A draw carries its own
    // firstInstance, so sorting the draws afterwards leaves their matrices valid.
    group(opaqueItems_, opaque, true);
    // Near groups first within each program: the software rasteriser skips shading what the depth test hides.
    std::stable_sort(opaque.begin(), opaque.end(), [](const MeshDraw& a, const MeshDraw& b) {
        return a.program != b.program ? a.program < b.program : a.nearest < b.nearest;
    });
    group(casterItems_, casters, false);
    // Farthest first, so blending layers near over far: keys 5, 20 and 12 become 20, 12, 5.
    // Grouping these would break that order, so each gets a draw of its own.
    std::stable_sort(transparentItems_.begin(), transparentItems_.end(),
                     [](const Item& a, const Item& b) { return a.key > b.key; });
    for (const Item& it : transparentItems_) {
        transparent.push_back({it.mesh, it.material, meshProgramFor(*it.material), uint32_t(instances.size()), 1,
                               it.indexCount, it.firstIndex, it.picked, it.material->doubleSided});
        instances.push_back(it.model);
    }
}

// Spans of 0 to 30, 30 to 60 and 90 to 120 are copied as two pieces and give a count of 90. The
// copied values still number the vertices of this mesh, so the draw must bind that mesh's
// vertices.
std::pair<uint32_t, GLsizei> SceneQueue::pick(const Mesh& mesh, const std::vector<ChunkPicks::Span>& spans) {
    const uint32_t first = uint32_t(pickedIndices.size());
    for (size_t i = 0; i < spans.size();) {
        size_t j = i + 1;
        while (j < spans.size() && spans[j].first == spans[j - 1].end) ++j;
        pickedIndices.insert(pickedIndices.end(), mesh.indices.begin() + spans[i].first,
                             mesh.indices.begin() + spans[j - 1].end);
        i = j;
    }
    return {first, GLsizei(pickedIndices.size() - first)};
}

// Sorting by rank puts equal items side by side, and each run of them becomes one draw whose
// matrices are contiguous in instances. Index range and picked are part of the rank because one
// instanced draw has a single range and a single index source.
void SceneQueue::group(std::vector<Item>& items, std::vector<MeshDraw>& out, bool byMaterial) {
    // Casters need no material: any two with the same mesh draw together.
    auto rank = [byMaterial](const Item& i) {
        return std::tuple(byMaterial ? meshProgramFor(*i.material) : 0, byMaterial ? i.material : nullptr, i.mesh,
                          i.indexCount, i.firstIndex, i.picked);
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
                   items[i].firstIndex,
                   items[i].picked,
                   items[i].material->doubleSided};
        for (; j < items.size() && rank(items[j]) == key; ++j) {
            instances.push_back(items[j].model);
            // Starts from the default 1e30, so the first item always replaces it.
            d.nearest = std::min(d.nearest, items[j].key);
        }
        d.instanceCount = uint32_t(j - i);
        out.push_back(d);
        i = j;
    }
}

}  // namespace eng
