// Static mesh renderers merged into one world-space mesh per grid cell and material, so a city block of buildings
// is a handful of draws. Rebuilt whenever the set of static renderers changes; a static renderer's mesh and place
// are read only then.
#pragma once

#include <vector>

#include "Engine/graphics/GraphicsSystem.h"

namespace eng {

struct StaticBatch {
    MeshPtr mesh;  // world space
    MaterialPtr material;
    Bounds bounds;
    bool castShadows = true;
};

class StaticBatches {
public:
    static constexpr float kCellSize = 64;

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
