/*
 * Draws a tree, lamp, bench or bin by appending simple shapes to the caller's meshes, so no piece
 * becomes a scene object of its own. Shapes are placed by their centres, measured up from a point
 * on the ground. Only the lamp leaves more behind: a collider and a bulb position.
 */
#include "Content/city/CityParts.h"
#include "Engine/scene/World.h"

namespace game::city {

using namespace eng;
namespace pal = palette;

void tree(Meshes& m, Vec3 at, unsigned seed) {
    // The second argument of `mix` separates the draws, so size, colour and shape each get their
    // own value from one seed and repeat for that seed.
    float s = 0.8f + 0.5f * unit(mix(seed, 1));
    m.lit.cylinder(0.18f * s, 0.13f * s, 1.8f * s, 4, pal::trunk, place(at + Vec3(0, 0.9f * s, 0)));
    constexpr Color leaves[] = {pal::leaf, pal::leafLight, Color::hex(0x5BBF4E), Color::hex(0x2F8F63)};
    Color c = leaves[mix(seed, 2) % 4];
    if (mix(seed, 3) % 3 == 0) {
        // A pine: two cones.
        m.lit.cylinder(1.5f * s, 0, 3.0f * s, 6, c, place(at + Vec3(0, 2.9f * s, 0)));
        m.lit.cylinder(1.1f * s, 0, 2.4f * s, 6, c * Color(1.1f, 1.1f, 1.1f, 1), place(at + Vec3(0, 4.1f * s, 0)));
    } else {
        // A round crown of two low spheres.
        m.lit.sphere(1.6f * s, 6, 3, c, place(at + Vec3(0, 3.2f * s, 0), {0, float(seed % 90), 0}, {1, 0.85f, 1}));
        m.lit.sphere(0.9f * s, 5, 3, c * Color(1.12f, 1.12f, 1.12f, 1), place(at + Vec3(0.5f * s, 4.1f * s, 0.2f * s)));
    }
}

// `towardsRoad` must be level and one unit long, because it is scaled directly into distances: the
// head hangs 1.35 out from the foot.
void lamp(Build& b, Meshes& m, Object& o, Vec3 foot, Vec3 towardsRoad) {
    float yaw = glm::degrees(std::atan2(towardsRoad.x, towardsRoad.z));
    m.flat.box({0.3f, 0.3f, 0.3f}, pal::metal, place(foot + Vec3(0, 0.15f, 0), {0, yaw, 0}));
    m.flat.cylinder(0.09f, 0.07f, 5.6f, 5, pal::metal, place(foot + Vec3(0, 2.8f, 0)));
    m.flat.box({0.12f, 0.12f, 1.5f}, pal::metal, place(foot + Vec3(0, 5.55f, 0) + towardsRoad * 0.7f, {0, yaw, 0}));
    Vec3 head = foot + Vec3(0, 5.45f, 0) + towardsRoad * 1.35f;
    m.flat.box({0.46f, 0.14f, 0.7f}, pal::metal, place(head, {0, yaw, 0}));
    m.lamps.box({0.34f, 0.06f, 0.52f}, pal::bulb, place(head - Vec3(0, 0.09f, 0), {0, yaw, 0}));
    // The light point is 0.4 under the head, clear of the drawn bulb, whose underside is only 0.12
    // below it.
    b.lampBulbs.push_back(head - Vec3(0, 0.4f, 0));
    wallCollider(o, foot - Vec3(0.16f, 0, 0.16f), foot + Vec3(0.16f, 4, 0.16f));
}

void bench(Meshes& m, Vec3 at, float yaw) {
    auto p = [&](Vec3 local, Vec3 size, Color c) {
        Vec3 r = Vec3(fromEuler({0, yaw, 0}) * local);
        m.flat.box(size, c, place(at + r, {0, yaw, 0}));
    };
    p({0, 0.45f, 0}, {1.8f, 0.08f, 0.5f}, pal::wood);
    p({0, 0.8f, -0.24f}, {1.8f, 0.35f, 0.07f}, pal::wood);
    for (float x : {-0.75f, 0.75f}) p({x, 0.22f, 0}, {0.08f, 0.45f, 0.45f}, pal::metal);
}

void bin(Meshes& m, Vec3 at) {
    m.flat.cylinder(0.25f, 0.22f, 0.8f, 7, Color::hex(0x3C8D5A), place(at + Vec3(0, 0.4f, 0)));
    m.flat.cylinder(0.27f, 0.27f, 0.06f, 7, pal::metal, place(at + Vec3(0, 0.82f, 0)));
}

}  // namespace game::city
