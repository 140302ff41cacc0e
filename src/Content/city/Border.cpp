/*
 * Lays out what surrounds the blocks: the road strips, the sea, the green verges, the sea wall
 * with its lamps, and unseen walls beyond it. Measurements come from two distances, the city's
 * half size and the outer edge of the last road, each used with both signs, so the road lines must
 * lie evenly about zero. The verges fill the band between the two.
 */
#include "Content/city/City.h"
#include "Content/city/CityParts.h"
#include "Engine/graphics/Renderers.h"
#include "Engine/physics/Collider.h"
#include "Engine/scene/World.h"

namespace game::city {

using namespace eng;
namespace pal = palette;

namespace {

constexpr float kTop = kKerbHeight;
constexpr float kWater = -0.8f;
constexpr float kSea = 1100;  // the water reaches past the haze

// A verge beyond the ring road: a pavement along the road, then grass with trees and benches to the sea wall.
void verge(Meshes& m, Object& o, Area g, int roadSide, unsigned seed) {
    constexpr float p = 3.5f;
    // roadSide names the edge of g that touches the road: 0 low z, 1 high z, 2 low x, 3 high x.
    // The sea wall takes the opposite edge.
    Area kerb = roadSide == 0   ? Area{g.x0, g.z0, g.x1, g.z0 + 0.3f}
                : roadSide == 1 ? Area{g.x0, g.z1 - 0.3f, g.x1, g.z1}
                : roadSide == 2 ? Area{g.x0, g.z0, g.x0 + 0.3f, g.z1}
                                : Area{g.x1 - 0.3f, g.z0, g.x1, g.z1};
    slab(m.lit, kerb, 0, kTop, pal::kerb);
    Area grass = roadSide == 0   ? Area{g.x0, g.z0 + p, g.x1, g.z1 - 1}
                 : roadSide == 1 ? Area{g.x0, g.z0 + 1, g.x1, g.z1 - p}
                 : roadSide == 2 ? Area{g.x0 + p, g.z0, g.x1 - 1, g.z1}
                                 : Area{g.x0 + 1, g.z0, g.x1 - p, g.z1};
    Area walk = roadSide == 0   ? Area{g.x0, g.z0, g.x1, g.z0 + p}
                : roadSide == 1 ? Area{g.x0, g.z1 - p, g.x1, g.z1}
                : roadSide == 2 ? Area{g.x0, g.z0, g.x0 + p, g.z1}
                                : Area{g.x1 - p, g.z0, g.x1, g.z1};
    // The pavement runs on under the kerb strip and is 0.01 lower, so the kerb is what shows where
    // they overlap.
    slab(m.lit, walk, 0, kTop - 0.01f, pal::pavement);
    slab(m.lit, grass, 0, kTop, pal::grassDark);
    wallCollider(o, {g.x0, -0.5f, g.z0}, {g.x1, kTop, g.z1});
    bool alongX = roadSide < 2;
    float from = alongX ? g.x0 : g.z0, to = alongX ? g.x1 : g.z1;
    int k = 0;
    for (float u = from + 9; u < to - 6; u += 13, ++k) {
        Vec2 c = grass.center();
        // Even steps fall 0.2 of the grass's depth to one side of its middle, odd ones 0.25 to the
        // other, which breaks up the line.
        float across = (k % 2 ? 0.25f : -0.2f) * (alongX ? grass.size().y : grass.size().x);
        Vec3 at = alongX ? Vec3(u, kTop, c.y + across) : Vec3(c.x + across, kTop, u);
        unsigned h = mix(seed, unsigned(k));
        if (h % 5 == 0) {
            // The bench turns its back to the road and looks out to sea.
            float yaw = roadSide == 0 ? 0 : roadSide == 1 ? 180 : roadSide == 2 ? 90 : -90;
            bench(m, at, yaw);
        } else {
            tree(m, at, h);
        }
    }
}

}  // namespace

void buildBorder(Build& b, Object& environment) {
    World& w = b.world;
    // The roads lie on the ground: a strip along each line, so nothing is drawn under the blocks.
    Object& ground = w.create("Ground", &environment);
    MeshBuilder roads("Ground");
    for (size_t i = 0; i < kLines.size(); ++i) {
        float half = roadHalfWidth(int(i)), inner = kLines.back() + roadHalfWidth(int(kLines.size()) - 1);
        roads.plane({2 * inner, 2 * half}, pal::asphalt, place({0, 0, kLines[i]}));
        roads.plane({2 * half, 2 * inner}, pal::asphalt, place({kLines[i], 0, 0}));
    }
    auto& g = ground.add<MeshRenderer>(roads.build(), b.mats.lit);
    g.isStatic = true;
    g.castShadows = false;
    // The box is 2 high and centred at -1, so its top is at 0, level with the roads.
    ground.add<BoxCollider>(Vec3(2 * kHalfSize + 20, 2, 2 * kHalfSize + 20), Vec3(0, -1, 0));

    Object& sea = w.create("Sea", &environment);
    MeshBuilder water("Sea");
    // Four strips round the city, so no water lies under the streets.
    const float e = kHalfSize;
    // The two strips along x run the full width and take the corners; the other two are only 2e
    // long and fit between them, so no water overlaps.
    water.plane({2 * kSea, kSea - e}, pal::water, place({0, kWater, (kSea + e) / 2}));
    water.plane({2 * kSea, kSea - e}, pal::water, place({0, kWater, -(kSea + e) / 2}));
    water.plane({kSea - e, 2 * e}, pal::water, place({(kSea + e) / 2, kWater, 0}));
    water.plane({kSea - e, 2 * e}, pal::water, place({-(kSea + e) / 2, kWater, 0}));
    auto& s = sea.add<MeshRenderer>(water.build(), b.mats.lit);
    s.isStatic = true;
    s.castShadows = false;

    // The verges and the sea wall, drawn with the city's environment.
    Object& shore = w.create("Shore", &environment);
    Meshes m;
    const float r = kLines.back() + roadHalfWidth(int(kLines.size()) - 1);
    verge(m, shore, {-e, r, e, e}, 0, 1);
    verge(m, shore, {-e, -e, e, -r}, 1, 2);
    verge(m, shore, {r, -r, e, r}, 2, 3);
    verge(m, shore, {-e, -r, -r, r}, 3, 4);
    constexpr float kThick = 0.8f, kHigh = 1.0f;
    Color stone = Color::hex(0xB8AE9C), cap = Color::hex(0xD9D1C2);
    const Area walls[] = {
        {-e, e - kThick, e, e}, {-e, -e, e, -e + kThick}, {e - kThick, -e, e, e}, {-e, -e, -e + kThick, e}};
    for (const Area& a : walls) {
        // The height is counted from the water, not the pavement: kTop + 1.0 + 0.8, so the wall's
        // foot meets the sea.
        slab(m.lit, a, kWater, kTop + kHigh - kWater, stone);
        slab(m.lit, a.inset(-0.1f), kTop + kHigh, 0.15f, cap);
        wallCollider(shore, {a.x0, kWater, a.z0}, {a.x1, kTop + kHigh, a.z1});
    }
    // Bollards along the wall every few metres, lamps every so often.
    for (float u = -e + 20; u < e - 4; u += 40) {
        for (Vec3 at :
             {Vec3(u, kTop, e - 1.6f), Vec3(u, kTop, -e + 1.6f), Vec3(e - 1.6f, kTop, u), Vec3(-e + 1.6f, kTop, u)}) {
            // Each comparison gives 1 or 0 and keeps only the axis whose wall is near: at x = e -
            // 1.6 the result is (-1, 0, 0). Since u stays below e - 4 and starts at -e + 20,
            // exactly one axis survives, and normalize never gets a zero vector.
            Vec3 inward =
                glm::normalize(Vec3(-at.x, 0, -at.z) * Vec3(std::abs(at.x) > e - 2, 0, std::abs(at.z) > e - 2));
            lamp(b, m, shore, at, inward);
        }
    }
    emit(w, shore, "Shore", m, b.mats);

    // Walls nobody sees, higher than anything can jump, just outside the sea wall.
    Object& border = w.create("BorderArea");
    b.out.BorderArea = &border;
    constexpr float kHeight = 40, kWide = 4;
    // Each wall runs kWide past the corners, so neighbours overlap there and leave no gap.
    wallCollider(border, {-e - kWide, -5, e}, {e + kWide, kHeight, e + kWide});
    wallCollider(border, {-e - kWide, -5, -e - kWide}, {e + kWide, kHeight, -e});
    wallCollider(border, {e, -5, -e - kWide}, {e + kWide, kHeight, e + kWide});
    wallCollider(border, {-e - kWide, -5, -e - kWide}, {-e, kHeight, e + kWide});
}

}  // namespace game::city
