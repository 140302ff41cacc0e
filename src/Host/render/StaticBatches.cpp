#include "Host/render/StaticBatches.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <tuple>

#include "Engine/scene/Transform.h"

namespace eng {

namespace {

glm::ivec2 squareOf(Vec3 p, float size) { return {int(std::floor(p.x / size)), int(std::floor(p.z / size))}; }

// Which of StaticChunk's runs a triangle belongs in.
int runOf(Vec3 a, Vec3 b, Vec3 c, bool casts) {
    Vec3 normal = glm::cross(b - a, c - a);
    float twiceArea = glm::length(normal);
    float longest = std::max({glm::distance(a, b), glm::distance(b, c), glm::distance(c, a)});
    float height = longest > 0 ? twiceArea / longest : 0;  // the least width
    if (height < StaticBatches::kThinWidth) return StaticChunk::kThin;
    bool small = height < StaticBatches::kSmallWidth;
    bool level = twiceArea > 0 && std::abs(normal.y) > 0.95f * twiceArea;
    bool ground = level && std::max({a.y, b.y, c.y}) < StaticBatches::kGroundHeight;
    if (ground || !casts) return small ? StaticChunk::kSmall : StaticChunk::kWide;
    return small ? StaticChunk::kCastingSmall : StaticChunk::kCasting;
}

// By the way the triangle's winding faces, which is what decides whether it is culled as a back face.
int facingOf(Vec3 a, Vec3 b, Vec3 c) {
    Vec3 n = glm::cross(b - a, c - a);
    float length = glm::length(n);
    if (length <= 0) return StaticChunk::kFacings - 1;
    n /= length;
    for (int axis = 0; axis < 3; ++axis)
        if (std::abs(n[axis]) > 0.9999f) return axis * 2 + (n[axis] > 0 ? 0 : 1);
    return StaticChunk::kFacings - 1;
}

// Reorders the triangles by chunk, by run within a chunk and by facing within a run, and records the chunks.
// `casts`: one flag a triangle, whether its renderer casts a shadow.
void sortTriangles(StaticBatch& batch, const std::vector<bool>& casts) {
    Mesh& mesh = *batch.mesh;
    struct Triangle {
        int x, z, group;  // group: run * kFacings + facing
        uint32_t index;
    };
    std::vector<Triangle> order;
    order.reserve(mesh.indices.size() / 3);
    auto corner = [&](size_t t, int k) { return mesh.vertices[mesh.indices[t * 3 + size_t(k)]].position; };
    for (size_t t = 0; t < mesh.indices.size() / 3; ++t) {
        Vec3 a = corner(t, 0), b = corner(t, 1), c = corner(t, 2);
        glm::ivec2 square = squareOf((a + b + c) / 3.0f, StaticBatches::kChunkSize);
        int group = runOf(a, b, c, casts[t]) * StaticChunk::kFacings + facingOf(a, b, c);
        order.push_back({square.x, square.y, group, uint32_t(t)});
    }
    // By chunk, then group, then the order they came in. A cell holds a few hundred thousand triangles but only
    // some hundreds of chunks: counting them into their places is much cheaper than comparing them.
    constexpr size_t kGroups = StaticChunk::kRuns * StaticChunk::kFacings;
    glm::ivec2 low(std::numeric_limits<int>::max()), high(std::numeric_limits<int>::min());
    for (const Triangle& t : order) {
        low = glm::min(low, glm::ivec2(t.x, t.z));
        high = glm::max(high, glm::ivec2(t.x, t.z));
    }
    const size_t rows = order.empty() ? 0 : size_t(high.y - low.y + 1);
    auto bucketOf = [&](const Triangle& t) {
        return (size_t(t.x - low.x) * rows + size_t(t.z - low.y)) * kGroups + size_t(t.group);
    };
    const size_t buckets = order.empty() ? 0 : size_t(high.x - low.x + 1) * rows * kGroups;
    if (buckets <= (size_t(1) << 22)) {
        std::vector<uint32_t> next(buckets + 1, 0);
        for (const Triangle& t : order) ++next[bucketOf(t) + 1];
        for (size_t i = 1; i < next.size(); ++i) next[i] += next[i - 1];
        std::vector<Triangle> placed(order.size());
        for (const Triangle& t : order) placed[next[bucketOf(t)]++] = t;
        order.swap(placed);
    } else {
        std::sort(order.begin(), order.end(), [](const Triangle& p, const Triangle& q) {
            return std::tie(p.x, p.z, p.group, p.index) < std::tie(q.x, q.z, q.group, q.index);
        });
    }
    std::vector<uint32_t> sorted;
    sorted.reserve(mesh.indices.size());
    batch.chunks.clear();
    batch.castShadows = false;
    int group = 0;  // of the chunk being filled: the next group to open
    for (size_t i = 0; i < order.size(); ++i) {
        const Triangle& t = order[i];
        if (i == 0 || t.x != order[i - 1].x || t.z != order[i - 1].z) {
            if (i > 0)
                std::fill(batch.chunks.back().starts.begin() + group, batch.chunks.back().starts.end(),
                          uint32_t(sorted.size()));
            StaticChunk& c = batch.chunks.emplace_back();
            c.bounds = {corner(t.index, 0), corner(t.index, 0)};
            group = 0;
        }
        StaticChunk& c = batch.chunks.back();
        for (; group <= t.group; ++group) c.starts[size_t(group)] = uint32_t(sorted.size());
        for (int k = 0; k < 3; ++k) {
            sorted.push_back(mesh.indices[size_t(t.index) * 3 + size_t(k)]);
            c.bounds.min = glm::min(c.bounds.min, corner(t.index, k));
            c.bounds.max = glm::max(c.bounds.max, corner(t.index, k));
        }
        batch.castShadows = batch.castShadows || t.group < StaticChunk::kWide * StaticChunk::kFacings;
    }
    if (!batch.chunks.empty())
        std::fill(batch.chunks.back().starts.begin() + group, batch.chunks.back().starts.end(),
                  uint32_t(sorted.size()));
    mesh.indices = std::move(sorted);
}

}  // namespace

float hazeContrast(float distance, float start, float end) {
    if (end <= start) return 1;
    return std::max(1 - std::clamp((distance - start) / (end - start), 0.0f, 1.0f), 1e-3f);
}

float FarDetail::leastWidth(float distance) const {
    return pixels * std::max(distance, 1e-3f) / (pixelsPerMetre * hazeContrast(distance, hazeStart, hazeEnd));
}

void pickChunks(const StaticBatch& batch, const Frustum& view, Vec3 camera, const FarDetail& detail,
                const Frustum* shadow, ChunkPicks& out, const Occlusion* occlusion) {
    out.seen.clear();
    out.cast.clear();
    const bool seen = view.sees(batch.bounds);
    const bool casts = shadow && batch.castShadows && shadow->sees(batch.bounds);
    const bool culled = !batch.material->doubleSided;  // back faces are left out by the rasteriser anyway
    out.whole = seen;
    if (!seen && !casts) return;
    for (const StaticChunk& c : batch.chunks) {
        if (seen && view.sees(c.bounds) && !(occlusion && occlusion->hides(c.bounds))) {
            float nearest = glm::distance(glm::clamp(camera, c.bounds.min, c.bounds.max), camera);
            float least = detail.leastWidth(nearest);
            bool shown[StaticChunk::kRuns] = {true, least <= StaticBatches::kSmallWidth, true,
                                              least <= StaticBatches::kSmallWidth, least <= StaticBatches::kThinWidth};
            // Every face of a facing lies within the bounds: with the camera behind the bounds, all face away.
            bool away[StaticChunk::kFacings] = {};
            for (int axis = 0; culled && axis < 3; ++axis) {
                away[axis * 2] = camera[axis] < c.bounds.min[axis];
                away[axis * 2 + 1] = camera[axis] > c.bounds.max[axis];
            }
            bool full = true;
            for (int run = 0; run < StaticChunk::kRuns; ++run)
                for (int facing = 0; facing < StaticChunk::kFacings; ++facing) {
                    uint32_t from = c.start(run, facing),
                             to = c.starts[size_t(run * StaticChunk::kFacings + facing + 1)];
                    if (from == to) continue;
                    if (!shown[run] || away[facing]) {
                        full = false;
                        continue;
                    }
                    if (!out.seen.empty() && out.seen.back().end == from && out.seen.back().nearest == nearest)
                        out.seen.back().end = to;
                    else
                        out.seen.push_back({from, to, nearest});
                }
            out.whole = out.whole && full;
        } else {
            out.whole = false;
        }
        uint32_t castEnd = c.start(StaticChunk::kWide);
        if (casts && castEnd > c.first() && shadow->sees(c.bounds)) out.cast.push_back({c.first(), castEnd, 0});
    }
    // A whole batch keeps its own order; picked chunks go nearest first.
    if (!out.whole)
        std::stable_sort(out.seen.begin(), out.seen.end(),
                         [](const ChunkPicks::Span& a, const ChunkPicks::Span& b) { return a.nearest < b.nearest; });
}

bool StaticBatches::merges(const MeshRenderer& r) {
    return r.isStatic && r.mesh && r.material && !r.material->transparent && !r.mesh->indices.empty();
}

bool StaticBatches::update(const GraphicsSystem& graphics) {
    if (source_ == &graphics && version_ == graphics.staticVersion()) return false;
    source_ = &graphics;
    version_ = graphics.staticVersion();
    batches_.clear();

    // Casting and non-casting renderers of a material share a batch: their triangles fall in different runs.
    // A triangle goes to the cell under its middle, so a long road or the ground is cut up with the blocks it
    // passes rather than kept whole wherever its own middle lies.
    using Key = std::tuple<int, int, const Material*>;
    std::map<Key, size_t> index;
    std::vector<std::vector<bool>> casts;
    std::vector<Vertex> moved;
    std::vector<uint32_t> copyOf;  // a vertex's index in the batch that last took it
    std::vector<size_t> owner;     // that batch
    Key lastKey{0, 0, nullptr};
    size_t batch = 0;
    for (const MeshRenderer* r : graphics.renderers()) {
        if (!merges(*r)) continue;
        const Mat4& m = r->transform().worldMatrix();
        const Mesh& source = *r->mesh;
        glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(m)));
        moved.resize(source.vertices.size());
        for (size_t i = 0; i < moved.size(); ++i) {
            moved[i] = source.vertices[i];
            moved[i].position = Vec3(m * Vec4(moved[i].position, 1));
            moved[i].normal = glm::normalize(normalMatrix * moved[i].normal);
        }
        copyOf.assign(moved.size(), 0);
        owner.assign(moved.size(), ~size_t(0));
        for (size_t t = 0; t + 2 < source.indices.size(); t += 3) {
            const uint32_t* corners = &source.indices[t];
            Vec3 middle = (moved[corners[0]].position + moved[corners[1]].position + moved[corners[2]].position) / 3.0f;
            glm::ivec2 cell = squareOf(middle, kCellSize);
            const Key key{cell.x, cell.y, r->material.get()};
            // Nearly every triangle lands in the cell of the one before: look the cell up only when it changes.
            if (key != lastKey) {
                auto [it, added] = index.try_emplace(key, batches_.size());
                if (added) {
                    StaticBatch& b = batches_.emplace_back();
                    b.mesh = std::make_shared<Mesh>();
                    b.mesh->name = "static batch";
                    b.material = r->material;
                    casts.emplace_back();
                }
                lastKey = key;
                batch = it->second;
            }
            // append() recomputes the bounds on every call; vertices go in raw and the bounds are fixed up below.
            Mesh& dst = *batches_[batch].mesh;
            for (int k = 0; k < 3; ++k) {
                uint32_t v = corners[k];
                if (owner[v] != batch) {
                    owner[v] = batch;
                    copyOf[v] = uint32_t(dst.vertices.size());
                    dst.vertices.push_back(moved[v]);
                }
                dst.indices.push_back(copyOf[v]);
            }
            casts[batch].push_back(r->castShadows);
        }
    }
    for (size_t i = 0; i < batches_.size(); ++i) {
        StaticBatch& b = batches_[i];
        sortTriangles(b, casts[i]);
        b.mesh->changed();
        b.bounds = b.mesh->bounds();
    }
    return true;
}

}  // namespace eng
