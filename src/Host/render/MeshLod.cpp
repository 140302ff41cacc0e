#include "Host/render/MeshLod.h"

#include <array>
#include <cmath>
#include <unordered_set>
#include <vector>

namespace eng {

namespace {

uint64_t cellKey(glm::ivec3 c) {
    // 21 bits an axis: far more cells than any mesh spans.
    auto bits = [](int v) { return uint64_t(uint32_t(v) & 0x1FFFFF); };
    return bits(c.x) | bits(c.y) << 21 | bits(c.z) << 42;
}

// The same three clusters in the same turning order give the same key, whichever corner comes first.
std::array<uint32_t, 3> canonical(uint32_t a, uint32_t b, uint32_t c) {
    if (b < a && b < c) return {b, c, a};
    if (c < a && c < b) return {c, a, b};
    return {a, b, c};
}

struct TriangleHash {
    size_t operator()(const std::array<uint32_t, 3>& t) const {
        return size_t(t[0]) * 73856093u ^ size_t(t[1]) * 19349663u ^ size_t(t[2]) * 83492791u;
    }
};

}  // namespace

MeshPtr clusterMesh(const Mesh& mesh, float cell) {
    const Vec3 origin = mesh.bounds().min;
    std::unordered_map<uint64_t, uint32_t> clusterOfCell;
    std::vector<uint32_t> cluster(mesh.vertices.size());
    std::vector<Vec3> sum;
    std::vector<float> count;
    for (size_t i = 0; i < mesh.vertices.size(); ++i) {
        Vec3 p = mesh.vertices[i].position;
        auto [it, added] =
            clusterOfCell.try_emplace(cellKey(glm::ivec3(glm::floor((p - origin) / cell))), uint32_t(sum.size()));
        if (added) {
            sum.emplace_back(0);
            count.push_back(0);
        }
        cluster[i] = it->second;
        sum[it->second] += p;
        count[it->second] += 1;
    }
    for (size_t c = 0; c < sum.size(); ++c) sum[c] /= count[c];

    auto out = std::make_shared<Mesh>();
    out->name = mesh.name + " far";
    std::unordered_set<std::array<uint32_t, 3>, TriangleHash> kept;
    for (size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
        const Vertex* v[3] = {&mesh.vertices[mesh.indices[t]], &mesh.vertices[mesh.indices[t + 1]],
                              &mesh.vertices[mesh.indices[t + 2]]};
        uint32_t c[3] = {cluster[mesh.indices[t]], cluster[mesh.indices[t + 1]], cluster[mesh.indices[t + 2]]};
        if (c[0] == c[1] || c[1] == c[2] || c[0] == c[2]) continue;
        Vec3 before = glm::cross(v[1]->position - v[0]->position, v[2]->position - v[0]->position);
        Vec3 after = glm::cross(sum[c[1]] - sum[c[0]], sum[c[2]] - sum[c[0]]);
        float area = glm::length(after);
        // A face that turned over would show its back where its front was.
        if (area < 1e-8f || glm::dot(before, after) <= 0) continue;
        if (!kept.insert(canonical(c[0], c[1], c[2])).second) continue;
        Vec3 meanNormal = v[0]->normal + v[1]->normal + v[2]->normal;
        Vec3 normal = after / area;
        if (glm::dot(normal, meanNormal) < 0) normal = -normal;
        Vec4 mean = (v[0]->color.vec() + v[1]->color.vec() + v[2]->color.vec()) / 3.0f;
        Color colour(mean.r, mean.g, mean.b, mean.a);
        Vec2 uv = (v[0]->uv + v[1]->uv + v[2]->uv) / 3.0f;
        uint32_t base = uint32_t(out->vertices.size());
        for (uint32_t k : {c[0], c[1], c[2]}) out->vertices.push_back({sum[k], normal, colour, uv});
        for (uint32_t k = 0; k < 3; ++k) out->indices.push_back(base + k);
    }
    out->changed();
    return out;
}

namespace {

// Whether two copies of a mesh span nearly the same box: a coarser copy that lost a part at an end does not.
bool sameExtent(const Mesh& a, const Mesh& b, float cell) {
    return glm::all(glm::lessThanEqual(glm::abs(a.bounds().min - b.bounds().min), Vec3(cell))) &&
           glm::all(glm::lessThanEqual(glm::abs(a.bounds().max - b.bounds().max), Vec3(cell)));
}

}  // namespace

const MeshPtr& MeshLods::coarse(const MeshPtr& mesh, int level) {
    auto [it, added] = lods_.try_emplace(mesh.get());
    Entry& e = it->second;
    // A new mesh can reuse the address of a freed one: trust the entry only while it still points at this mesh.
    if (!added && e.source.lock() != mesh) {
        e = {};
        added = true;
    }
    if (added) {
        e.source = mesh;
        e.version = mesh->version();
        const float cell = cellFor(*mesh);
        e.coarse = clusterMesh(*mesh, cell);
        if (e.coarse->indices.empty() || e.coarse->indices.size() * 3 > mesh->indices.size() * 2) e.coarse = nullptr;
        const Mesh& finer = e.coarse ? *e.coarse : *mesh;
        e.coarser = clusterMesh(*mesh, cell * kCoarserStep);
        if (e.coarser->indices.empty() || e.coarser->indices.size() * 3 > finer.indices.size() * 2 ||
            !sameExtent(*e.coarser, finer, cell * kCoarserStep))
            e.coarser = nullptr;
    } else if (e.version != mesh->version()) {
        // A mesh that changes after it was first seen may change every frame (a trail, a rope): simplifying it
        // each time would cost more than drawing it whole.
        e.version = mesh->version();
        e.coarse = e.coarser = nullptr;
    }
    return level >= 2 && e.coarser ? e.coarser : e.coarse;
}

void MeshLods::sweep() {
    for (auto it = lods_.begin(); it != lods_.end();)
        it = it->second.source.expired() ? lods_.erase(it) : std::next(it);
}

}  // namespace eng
