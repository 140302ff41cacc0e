// One frame's mesh draws: what the camera sees and what casts into the shadow map, culled by bounds, grouped so that
// renderers sharing a mesh and a material become one instanced draw, and sorted by program, material and mesh.
// Transparent draws come apart, back to front.
#pragma once

#include <vector>

#include "Engine/graphics/GraphicsSystem.h"
#include "Host/render/Frustum.h"
#include "Host/render/GpuCache.h"
#include "Host/render/MeshLod.h"
#include "Host/render/StaticBatches.h"

namespace eng {

struct MeshDraw {
    GpuMesh* mesh = nullptr;
    const Material* material = nullptr;
    int program = 0;  // a MeshProgram variant
    uint32_t firstInstance = 0;
    uint32_t instanceCount = 0;
    GLsizei indexCount = 0;
    uint32_t firstIndex = 0;  // into the mesh's own indices, or into the queue's picked ones
    bool picked = false;      // drawn from SceneQueue::pickedIndices
    bool doubleSided = false;
    float nearest = 1e30f;  // metres from the camera to the closest instance
};

// Program variants by bit: lit, textured.
enum MeshProgram { kUnlit = 0, kLit = 1, kTextured = 2, kMeshPrograms = 4 };
int meshProgramFor(const Material& m);

// How much of a moving thing is worth drawing, by its size on screen in pixels. Static batches are always whole.
struct DetailRules {
    float pixelsPerMetre = 600;  // on screen, one metre from the camera
    float cullPixels = 1;        // smaller than this across, it is not drawn
    float shadowPixels = 8;      // smaller than this across, it casts no shadow
    float lodPixels = 2;         // a mesh whose simplifying grid cell is smaller than this draws coarse
    float thinPixels = 1;        // a static batch's narrow triangles are left out where they would be narrower
    float shadowTexel = 0;       // metres a texel of the shadow map covers
    // Metres where the haze begins and where it hides everything: in it, things need more pixels to show as much.
    float hazeStart = 0, hazeEnd = 0;
};

class SceneQueue {
public:
    // `shadow` null: nothing is gathered for the shadow map.
    void build(const GraphicsSystem& graphics, const StaticBatches& statics, MeshCache& meshes, MeshLods& lods,
               const Frustum& view, Vec3 camera, const Frustum* shadow, const DetailRules& rules,
               const Occlusion* occlusion = nullptr);

    std::vector<Mat4> instances;  // model matrices for every draw below
    // The indices of the static chunks seen this frame, a batch's in one piece, for the draws that are `picked`.
    std::vector<uint32_t> pickedIndices;
    std::vector<MeshDraw> opaque, transparent, casters;
    size_t triangles = 0;        // drawn by the camera
    size_t shadowTriangles = 0;  // drawn into the shadow map

private:
    struct Item {
        GpuMesh* mesh;
        GLsizei indexCount;
        const Material* material;
        Mat4 model;
        float key;  // distance for transparent sorting
        uint32_t firstIndex = 0;
        bool picked = false;
    };
    // Appends the spans to pickedIndices, joining those that meet; returns the first index written and the count.
    std::pair<uint32_t, GLsizei> pick(const Mesh& mesh, const std::vector<ChunkPicks::Span>& spans);
    ChunkPicks picks_;
    void group(std::vector<Item>& items, std::vector<MeshDraw>& out, bool byMaterial);
    std::vector<Item> opaqueItems_, transparentItems_, casterItems_;
};

}  // namespace eng
