#include "Content/city/Buildings.h"
#include "Content/city/CityParts.h"
#include "Engine/graphics/GraphicsSystem.h"
#include "Engine/scene/World.h"

namespace game::city {

using namespace eng;
namespace pal = palette;

namespace {

constexpr float kTop = kKerbHeight;
constexpr float kBarWidth = 18;

// The raised ground of a block: pavements to the kerb, the lot inside, kerb stones along the edge. Side by side
// rather than stacked, so nothing is shaded twice.
void ground(Meshes& m, Object& o, Area g, Area lot, Color lotColor) {
    slab(m.lit, {g.x0, g.z0, g.x1, lot.z0}, 0, kTop - 0.01f, pal::pavement);
    slab(m.lit, {g.x0, lot.z1, g.x1, g.z1}, 0, kTop - 0.01f, pal::pavement);
    slab(m.lit, {g.x0, lot.z0, lot.x0, lot.z1}, 0, kTop - 0.01f, pal::pavement);
    slab(m.lit, {lot.x1, lot.z0, g.x1, lot.z1}, 0, kTop - 0.01f, pal::pavement);
    slab(m.lit, lot, 0, kTop, lotColor);
    for (int side = 0; side < 4; ++side) {
        Area k = side == 0   ? Area{g.x0, g.z0, g.x1, g.z0 + 0.3f}
                 : side == 1 ? Area{g.x0, g.z1 - 0.3f, g.x1, g.z1}
                 : side == 2 ? Area{g.x0, g.z0, g.x0 + 0.3f, g.z1}
                             : Area{g.x1 - 0.3f, g.z0, g.x1, g.z1};
        slab(m.lit, k, 0, kTop, pal::kerb);
    }
    wallCollider(o, {g.x0, -0.5f, g.z0}, {g.x1, kTop, g.z1});
}

// A building's frame: centred on (x, z) with its front turned towards `facing` (0 +z, 1 +x, 2 -z, 3 -x).
Mat4 frameAt(float x, float z, int facing) { return place({x, kTop, z}, {0, 90.0f * float(facing), 0}); }

using Maker = Height (*)(Meshes&, const Lot&);

// Stands one building and gives it a box collider.
void stand(Meshes& m, Object& o, Maker make, float x, float z, int facing, float width, float depth, unsigned seed) {
    Height h = make(m, {frameAt(x, z, facing), width, depth, seed});
    float sx = facing % 2 ? depth : width, sz = facing % 2 ? width : depth;
    wallCollider(o, {x - sx / 2, kTop, z - sz / 2}, {x + sx / 2, kTop + h.top, z + sz / 2});
    // Inside the walls, under the parapet and the roof: the box is nowhere in front of what is drawn of it.
    constexpr float kInset = 0.3f;
    o.world().system<GraphicsSystem>().occluders.push_back(
        {{x - sx / 2 + kInset, kTop, z - sz / 2 + kInset},
         {x + sx / 2 - kInset, kTop + h.walls - 0.1f, z + sz / 2 - kInset}});
}

struct RowStyle {
    Maker make;
    float depth, minWidth, maxWidth, gap;
};

// One row of buildings along a side of the lot (0 -z, 1 +x, 2 +z, 3 -x), fronts to the street, from `from` to `to`
// along that side.
void frontRow(Meshes& m, Object& o, Area lot, int side, float from, float to, const RowStyle& st, unsigned seed) {
    bool alongX = side % 2 == 0;
    constexpr int kFacing[] = {2, 1, 0, 3};
    float u = from;
    for (int i = 0; u < to - st.minWidth; ++i) {
        unsigned h = mix(seed, unsigned(side), unsigned(i));
        float w = std::min(st.minWidth + (st.maxWidth - st.minWidth) * unit(h), to - u);
        float c = u + w / 2;
        float x = alongX ? c : (side == 1 ? lot.x1 - st.depth / 2 : lot.x0 + st.depth / 2);
        float z = alongX ? (side == 0 ? lot.z0 + st.depth / 2 : lot.z1 - st.depth / 2) : c;
        stand(m, o, st.make, x, z, kFacing[side], w - st.gap, st.depth, h);
        u += w;
    }
}

// Rows along the sides of the lot but `skip`; returns the yard left inside.
Area rows(Meshes& m, Object& o, Area lot, const RowStyle& st, unsigned seed, int skip = -1) {
    for (int side = 0; side < 4; ++side) {
        if (side == skip) continue;
        if (side % 2 == 0)
            frontRow(m, o, lot, side, lot.x0, lot.x1, st, seed);
        else
            frontRow(m, o, lot, side, lot.z0 + st.depth + st.gap, lot.z1 - st.depth - st.gap, st, seed);
    }
    return lot.inset(st.depth + st.gap);
}

// Street trees by the kerb, between the lamps, and a bench and a bin here and there: the middle of the pavement,
// where people walk, stays free.
void pavementTrees(Meshes& m, Area g, unsigned seed) {
    int k = 0;
    for (float x = g.x0 + 12; x < g.x1 - 10; x += 16, ++k)
        for (float z : {g.z0 + 0.9f, g.z1 - 0.9f}) {
            if (mix(seed, unsigned(k), unsigned(z > 0)) % 3 == 0 || keepClear(x, z)) continue;
            tree(m, {x, kTop, z}, mix(seed, unsigned(k), 9));
        }
    for (float z = g.z0 + 20; z < g.z1 - 10; z += 16, ++k)
        for (float x : {g.x0 + 0.9f, g.x1 - 0.9f}) {
            if (mix(seed, unsigned(k), unsigned(x > 0)) % 3 == 0 || keepClear(x, z)) continue;
            tree(m, {x, kTop, z}, mix(seed, unsigned(k), 11));
        }
    Vec2 c = g.center();
    if (!keepClear(c.x + 6, g.z0 + 2)) {
        bench(m, {c.x + 6, kTop, g.z0 + 3.1f}, 180);
        bin(m, {c.x + 8, kTop, g.z0 + 0.6f});
    }
    if (!keepClear(c.x - 6, g.z1 - 2)) {
        bench(m, {c.x - 6, kTop, g.z1 - 3.1f}, 0);
        bin(m, {c.x - 8, kTop, g.z1 - 0.6f});
    }
}

void yardTrees(Meshes& m, Area yard, unsigned seed, float spacing) {
    for (float x = yard.x0 + spacing / 2; x < yard.x1; x += spacing)
        for (float z = yard.z0 + spacing / 2; z < yard.z1; z += spacing) {
            unsigned h = mix(seed, unsigned(x * 7), unsigned(z * 3));
            if (h % 4 == 0) continue;
            tree(m, {x + (unit(h) - 0.5f) * spacing * 0.5f, kTop, z + (unit(h >> 8) - 0.5f) * spacing * 0.5f}, h);
        }
}

void towers(Meshes& m, Object& o, Area lot, unsigned seed) {
    // Three by three plots, plazas between; now and then a plot is a small square of trees.
    Vec2 size = lot.size();
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            unsigned h = mix(seed, unsigned(i), unsigned(j));
            Area plot{lot.x0 + size.x * float(i) / 3, lot.z0 + size.y * float(j) / 3,
                      lot.x0 + size.x * float(i + 1) / 3, lot.z0 + size.y * float(j + 1) / 3};
            Vec2 c = plot.center(), s = plot.size();
            if (i == 1 && j == 1 && h % 2) {
                patch(m.flat, plot.inset(3), kTop + 0.01f, pal::grass);
                yardTrees(m, plot.inset(4), h, 9);
                continue;
            }
            float w = s.x * (0.55f + 0.25f * unit(h)), d = s.y * (0.55f + 0.25f * unit(h >> 8));
            int facing = i == 0 ? 3 : i == 2 ? 1 : j == 0 ? 2 : 0;
            bool turned = facing % 2;
            stand(m, o, tower, c.x, c.y, facing, turned ? d : w, turned ? w : d, h);
        }
}

void park(Meshes& m, Area lot, unsigned seed) {
    Vec2 c = lot.center(), s = lot.size();
    // Two paths crossing, a pond in one quarter, trees and benches along the paths.
    patch(m.flat, {lot.x0, c.y - 2, lot.x1, c.y + 2}, kTop + 0.01f, pal::path);
    patch(m.flat, {c.x - 2, lot.z0, c.x + 2, lot.z1}, kTop + 0.01f, pal::path);
    Area pond{c.x + 10, c.y + 10, c.x + s.x * 0.42f, c.y + s.y * 0.4f};
    patch(m.flat, pond.inset(-1), kTop + 0.012f, pal::path);
    patch(m.flat, pond, kTop + 0.02f, pal::water);
    m.lit.cylinder(4.2f, 4.6f, 0.7f, 14, pal::concrete, place({c.x, kTop + 0.35f, c.y}));
    m.lit.cylinder(3.7f, 3.7f, 0.05f, 14, pal::water, place({c.x, kTop + 0.7f, c.y}));
    m.lit.cylinder(0.5f, 0.3f, 2.2f, 8, pal::concrete, place({c.x, kTop + 1.5f, c.y}));
    for (float t = 12; t < s.x / 2 - 4; t += 12)
        for (float sign : {-1.0f, 1.0f}) {
            bench(m, {c.x + sign * t, kTop, c.y + 3.3f}, 180);
            bench(m, {c.x - 3.3f, kTop, c.y + sign * t}, 90);
            bin(m, {c.x + sign * t + 1.6f, kTop, c.y - 2.8f});
        }
    for (int i = 0; i < 4; ++i) {
        float qx = i % 2 ? 1.0f : -1.0f, qz = i / 2 ? 1.0f : -1.0f;
        Area q{std::min(c.x, c.x + qx * s.x / 2) + 5, std::min(c.y, c.y + qz * s.y / 2) + 5,
               std::max(c.x, c.x + qx * s.x / 2) - 5, std::max(c.y, c.y + qz * s.y / 2) - 5};
        if (i == 3) {
            // Around the pond, lighter.
            yardTrees(m, {q.x0, q.z0, q.x1, pond.z0 - 2}, mix(seed, 5), 10);
            continue;
        }
        yardTrees(m, q, mix(seed, unsigned(i)), 8);
    }
}

constexpr RowStyle kShops{shop, 12, 9, 15, 0.4f};
constexpr RowStyle kHouses{house, 8, 10, 13, 4};

}  // namespace

void buildBlock(Build& b, int column, int row) {
    BlockKind kind = blockKind(column, row);
    Object& o = b.world.create("Block" + std::to_string(column) + "_" + std::to_string(row), &b.city);
    Meshes m;
    Area g = blockGround(column, row), lot = blockLot(column, row);
    unsigned seed = mix(unsigned(column) + 11, unsigned(row) + 5);
    bool green = kind == BlockKind::Park || kind == BlockKind::Houses;
    ground(m, o, g, lot, green ? pal::grass : Color::hex(0xC4BFB3));
    if (kind != BlockKind::Park) pavementTrees(m, g, seed);
    switch (kind) {
        case BlockKind::Towers:
            towers(m, o, lot, seed);
            break;
        case BlockKind::Shops: {
            Area yard = rows(m, o, lot, kShops, seed);
            patch(m.flat, yard.inset(1), kTop + 0.01f, pal::asphaltDark);
            yardTrees(m, yard.inset(4), seed, 20);
            break;
        }
        case BlockKind::Bar: {
            // The bar takes the middle of the front row, on the avenue.
            Area yard = rows(m, o, lot, kShops, seed, 0);
            patch(m.flat, yard.inset(1), kTop + 0.01f, pal::asphaltDark);
            Vec2 c = lot.center();
            Area bar{c.x - kBarWidth / 2, lot.z0, c.x + kBarWidth / 2, lot.z0 + kShops.depth};
            frontRow(m, o, lot, 0, lot.x0, bar.x0 - 2, kShops, seed);
            frontRow(m, o, lot, 0, bar.x1 + 2, lot.x1, kShops, seed + 1);
            buildBar(b, bar, m, o);
            break;
        }
        case BlockKind::Houses: {
            Area yard = rows(m, o, lot.inset(3), kHouses, seed);
            yardTrees(m, yard, seed, 14);
            break;
        }
        case BlockKind::Park:
            park(m, lot, seed);
            break;
        case BlockKind::Police:
            buildPoliceStation(b, lot);
            break;
    }
    emit(b.world, o, o.name, m, b.mats);
}

}  // namespace game::city
