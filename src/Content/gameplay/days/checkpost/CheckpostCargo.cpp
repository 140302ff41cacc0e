// What the cars of the checkpost line carry, as low-poly piles on a floor: luggage, shopping, guns and knives in an
// open case, taped bricks of drugs, a bundle of dynamite with its timer, a toolbox and a spare wheel.
#include "Content/gameplay/days/checkpost/Checkpost.h"
#include "Engine/graphics/MeshBuilder.h"

namespace game::gameplay::checkpost {

using namespace eng;

namespace {

constexpr Color hex(unsigned c) { return Color::hex(c); }

}  // namespace

// The cabin's pile is the trunk's, shrunk to sixty per cent.
void cargo(MeshBuilder& b, Cargo what, Vec3 at, bool trunk) {
    // Sizes, offsets and bevels below are written for the trunk, and each must be multiplied by
    // `s` for the cabin's pile to keep its proportions.
    const float s = trunk ? 1.0f : 0.6f;
    // Boxes are built around their middle, so each is raised by half its scaled height: `off.y` is
    // the height of its underside. A 0.3 high case is lifted 0.15 in the trunk and 0.09 in the
    // cabin. `euler` turns the box about its own middle, not about the pile's.
    auto put = [&](Vec3 size, Color c, Vec3 off, Vec3 euler = Vec3(0), float bevel = 0.02f) {
        b.box(size * s, c, place(at + off * s + Vec3(0, size.y * s / 2, 0), euler), bevel * s);
    };
    switch (what) {
        case Cargo::Luggage:
            put({0.75f, 0.3f, 0.5f}, hex(0x2F6FB3), {-0.35f, 0, 0.1f}, {0, 8, 0}, 0.05f);
            put({0.5f, 0.25f, 0.35f}, hex(0x8E5A3C), {0.4f, 0, -0.1f}, {0, -12, 0}, 0.05f);
            // Lies on top of the first case, whose height is 0.3, and shares its turn of 8 degrees
            // so that the two stay aligned.
            put({0.3f, 0.04f, 0.06f}, hex(0x1A1D24), {-0.35f, 0.3f, 0.1f}, {0, 8, 0});
            break;
        case Cargo::Shopping:
            for (int i = 0; i < 3; ++i) {
                const float x = -0.5f + 0.45f * float(i);
                put({0.34f, 0.38f, 0.26f}, hex(0xD8B47A), {x, 0, 0}, {0, float(i) * 9, 0});
                // The goods start at 0.38, the height of the bag, so they show above its rim.
                put({0.1f, 0.12f, 0.1f}, i == 1 ? hex(0xE5484D) : hex(0x4CAF50), {x + 0.06f, 0.38f, 0.03f});
                put({0.08f, 0.1f, 0.08f}, hex(0xF2C94C), {x - 0.08f, 0.38f, -0.04f});
            }
            break;
        case Cargo::Weapons:
            put({1.2f, 0.08f, 0.6f}, hex(0x5B3A25), {0, 0, 0}, Vec3(0), 0.03f);
            put({1.0f, 0.02f, 0.45f}, hex(0x3A2417), {0, 0.08f, 0});
            // The case is 0.08 high and its lining 0.02, so everything laid in it starts at 0.1.
            put({0.95f, 0.08f, 0.1f}, hex(0x1A1D24), {0, 0.1f, -0.12f}, {0, 4, 0});
            put({0.25f, 0.14f, 0.1f}, hex(0x6B4A2B), {-0.38f, 0.1f, -0.12f}, {0, 4, 0});
            for (float x : {-0.2f, 0.25f}) {
                put({0.22f, 0.06f, 0.05f}, hex(0x2E333D), {x, 0.1f, 0.1f});
                put({0.06f, 0.06f, 0.12f}, hex(0x2E333D), {x - 0.07f, 0.1f, 0.16f});
            }
            put({0.32f, 0.03f, 0.05f}, hex(0xC9D1DA), {0.05f, 0.1f, 0.2f}, {0, -20, 0});
            put({0.12f, 0.04f, 0.05f}, hex(0x8E5A3C), {-0.17f, 0.1f, 0.25f}, {0, -20, 0});
            break;
        case Cargo::Drugs:
            for (int i = 0; i < 6; ++i) {
                // Four bricks lie in the bottom row and two on top, 0.14 up for a brick 0.13 high,
                // with z alternating between -0.1 and 0.1. Brick 5, for example, lands at x -0.15,
                // y 0.14, z 0.1.
                const Vec3 off{-0.45f + 0.3f * float(i % 4), 0.14f * float(i / 4), float(i % 2) * 0.2f - 0.1f};
                put({0.28f, 0.13f, 0.2f}, hex(0xF4F6FA), off, {0, float(i) * 7, 0}, 0.03f);
                // Slightly longer and higher than the brick and turned with it, so the tape shows
                // on its top and ends.
                put({0.29f, 0.135f, 0.05f}, hex(0xC68A5E), off + Vec3(0, 0, 0), {0, float(i) * 7, 0});
            }
            break;
        case Cargo::Explosives:
            for (int i = 0; i < 6; ++i) {
                const float x = -0.3f + 0.1f * float(i);
                // `put` draws only boxes, so cylinders apply `s` themselves. A cylinder stands
                // upright by default; 90 degrees about x lays it along z.
                b.cylinder(0.045f * s, 0.045f * s, 0.5f * s, 8, hex(0xD63B2F),
                           place(at + Vec3(x, 0.05f, 0) * s, {90, 0, 0}));
            }
            put({0.7f, 0.02f, 0.04f}, hex(0x2E333D), {0, 0.1f, 0.12f});
            put({0.7f, 0.02f, 0.04f}, hex(0x2E333D), {0, 0.1f, -0.12f});
            put({0.24f, 0.12f, 0.16f}, hex(0x1A1D24), {0.45f, 0, 0}, Vec3(0), 0.02f);
            // The box behind it ends at z 0.08 and this reaches 0.095, so the display stands out
            // from its face.
            put({0.14f, 0.04f, 0.02f}, hex(0x52FF7A), {0.45f, 0.08f, 0.085f});
            put({0.3f, 0.015f, 0.015f}, hex(0xF2C94C), {0.28f, 0.1f, 0.04f}, {0, 20, 0});
            put({0.3f, 0.015f, 0.015f}, hex(0x2F7BEA), {0.28f, 0.1f, -0.04f}, {0, -20, 0});
            break;
        case Cargo::Tools:
            put({0.6f, 0.25f, 0.3f}, hex(0xD63B2F), {-0.35f, 0, 0}, Vec3(0), 0.03f);
            put({0.4f, 0.04f, 0.04f}, hex(0x2E333D), {-0.35f, 0.28f, 0});
            b.cylinder(0.3f * s, 0.3f * s, 0.2f * s, 12, hex(0x23252B), place(at + Vec3(0.42f, 0.1f, 0) * s));
            // Same middle as the tyre but 0.01 thicker, so the hub shows 5 mm proud of the tyre's
            // faces.
            b.cylinder(0.16f * s, 0.16f * s, 0.21f * s, 10, hex(0xB8C2CC), place(at + Vec3(0.42f, 0.1f, 0) * s));
            break;
    }
}

}  // namespace game::gameplay::checkpost
