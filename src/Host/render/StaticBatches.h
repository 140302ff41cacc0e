// Static mesh renderers merged into one world-space mesh per grid cell and material, so a city block of buildings
// is a handful of draws; the draw count matters more than the finer culling of smaller cells. Rebuilt whenever the set
// of static renderers changes; a static renderer's mesh and place are read only then.
#pragma once

#include <vector>

#include "Engine/graphics/GraphicsSystem.h"

namespace eng {

struct StaticBatch {
    MeshPtr mesh;  // world space
    MaterialPtr material;
    Bounds bounds;
    bool castShadows = true;  // some of it does
    // The mesh's triangles come in three runs. First the wide ones that cast a shadow, then the wide ones that do not
    // or that lie level near the ground with nothing under them to shade (roads, pavements, lawns); together those are
    // all that shows from far away. The thin rest (poles, frames, rails) fall under a pixel there and under a texel
    // of the shadow map anywhere.
    uint32_t casterIndices = 0;
    uint32_t farIndices = 0;
};

class StaticBatches {
public:
    static constexpr float kCellSize = 120;
    static constexpr float kFarWidth = 0.15f;     // metres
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

}  // namespace eng
