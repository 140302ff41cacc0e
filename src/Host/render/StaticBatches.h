// Static mesh renderers merged into one world-space mesh per large grid cell and material, so a whole district of
// buildings is a handful of draws. Each batch keeps its triangles in small square chunks, so that a frame can hand
// the rasteriser only the chunks it sees, still in one draw. Rebuilt whenever the set of static renderers changes; a
// static renderer's mesh and place are read only then.
#pragma once

#include <array>
#include <vector>

#include "Engine/graphics/GraphicsSystem.h"
#include "Host/render/Frustum.h"
#include "Host/render/Occlusion.h"

namespace eng {

// The triangles of a batch around one patch of ground, in runs by what they cast and how narrow they are: the
// further off a chunk, the narrower triangles are left out (a pole, a frame, a sill falls under a pixel there, and a
// thin one under a texel of the shadow map anywhere). Level faces near the ground with nothing under them to shade
// (roads, pavements, lawns) cast nothing. Within a run, the triangles facing straight along an axis come first, by
// axis, so that a frame can leave out the sides of a chunk that all face away from the camera.
struct StaticChunk {
    enum Run { kCasting, kCastingSmall, kWide, kSmall, kThin, kRuns };
    // +x, -x, +y, -y, +z, -z, then every other way.
    static constexpr int kFacings = 7;

    Bounds bounds;
    // Where the triangles of each run and facing begin among the batch's indices, runs in order and facings within
    // a run; the last is one past the chunk's last index.
    std::array<uint32_t, kRuns * kFacings + 1> starts{};

    uint32_t start(int run, int facing = 0) const { return starts[size_t(run * kFacings + facing)]; }
    uint32_t first() const { return starts.front(); }
    uint32_t end() const { return starts.back(); }
};

struct StaticBatch {
    MeshPtr mesh;  // world space
    MaterialPtr material;
    Bounds bounds;
    bool castShadows = true;  // some of it does
    std::vector<StaticChunk> chunks;
};

class StaticBatches {
public:
    // Chunks cull finely enough that a cell can be large: fewer cells, fewer draws.
    static constexpr float kCellSize = 400;
    static constexpr float kChunkSize = 20;
    static constexpr float kThinWidth = 0.15f;    // metres: narrower is thin, wider up to kSmallWidth small
    static constexpr float kSmallWidth = 0.6f;    // metres
    static constexpr float kGroundHeight = 0.5f;  // metres: level faces below this cast no shadow

    // Whether `r` is drawn through a batch rather than on its own. Transparent ones stay single, for sorting.
    static bool merges(const MeshRenderer& r);
    // Rebuilds if the graphics system's static set changed since the last call. True when it rebuilt.
    bool update(const GraphicsSystem& graphics);
    const std::vector<StaticBatch>& batches() const { return batches_; }

private:
    std::vector<StaticBatch> batches_;
    uint64_t version_ = ~uint64_t(0);
    const GraphicsSystem* source_ = nullptr;
};

// The share of its contrast a thing keeps at `distance` in a haze from `start` to `end` metres, floored so that
// nothing divides by nothing. An end not past the start: no haze.
float hazeContrast(float distance, float start, float end);

// How narrow a static triangle may be and still be drawn, by its distance: it must span `pixels` on screen, and more
// in the haze, which takes away from its contrast what it adds of the haze's colour.
struct FarDetail {
    float pixelsPerMetre = 600;  // on screen, one metre from the camera
    float pixels = 1;
    float hazeStart = 0, hazeEnd = 0;  // metres

    // The least width in metres drawn at `distance`.
    float leastWidth(float distance) const;
};

// What a frame draws of one batch, as runs of the batch's indices.
struct ChunkPicks {
    struct Span {
        uint32_t first, end;
        float nearest;  // metres from the camera to the chunk
    };
    // The chunks `view` sees, nearest first, so that the depth test spares the shading of what they hide; of each,
    // the triangles wide enough for its distance that do not all face away.
    std::vector<Span> seen;
    std::vector<Span> cast;  // the casting runs of the chunks `shadow` sees, in the batch's order
    bool whole = false;      // every chunk seen in full: the batch's own indices serve as they are
};
// `shadow` null: nothing casts. `occlusion` null: nothing hides. `out` is cleared first; its storage is kept from
// frame to frame.
void pickChunks(const StaticBatch& batch, const Frustum& view, Vec3 camera, const FarDetail& detail,
                const Frustum* shadow, ChunkPicks& out, const Occlusion* occlusion = nullptr);

}  // namespace eng
