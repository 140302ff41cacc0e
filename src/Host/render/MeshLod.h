// Coarse stand-ins for the meshes of moving things far from the camera: a person or a car a few dozen pixels tall
// draws with a fraction of its triangles and looks the same. Made once per mesh by snapping its corners to a grid
// and dropping the triangles that collapse, then kept until the mesh is gone. Two levels: the second, on a grid
// kCoarserStep times as wide, for things further off still.
#pragma once

#include <memory>
#include <unordered_map>

#include "Engine/graphics/Mesh.h"

namespace eng {

// `mesh` with every corner moved to the middle of its `cell`-sized grid cell; triangles that shrink to a line,
// turn over or repeat another are left out. Faces stay flat, each in the mean colour of the face it came from.
MeshPtr clusterMesh(const Mesh& mesh, float cell);

class MeshLods {
public:
    // The grid a mesh of that size is simplified on: fine enough for a hand, never finer than this.
    static constexpr float kMinCell = 0.08f;
    static constexpr float kCoarserStep = 2.5f;
    static float cellFor(const Mesh& mesh) { return std::max(kMinCell, mesh.bounds().radius() * 0.12f); }

    // The coarse copy of `mesh` at `level` 1 or 2, or at the finer level where the coarser would not do; null when
    // simplifying would not save a third of the triangles of the level below, or once the mesh has changed since
    // its copies were made. A copy that loses a part the finer level kept (a wheel, a hand) would not do: such
    // meshes stay at level 1.
    const MeshPtr& coarse(const MeshPtr& mesh, int level = 1);
    // Forgets the copies of meshes that are gone.
    void sweep();

private:
    struct Entry {
        std::weak_ptr<Mesh> source;
        uint64_t version = 0;
        MeshPtr coarse, coarser;
    };
    std::unordered_map<const Mesh*, Entry> lods_;
};

}  // namespace eng
