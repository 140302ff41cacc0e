/*
 * Draws towers, shops and houses into the caller's meshes, each from a lot that gives a frame, a
 * width, a depth and a seed. Hashes of the seed choose floors, colours, roofs and lit windows,
 * each with its own salt, so one choice can change without disturbing the rest. Parts are placed
 * in the lot's frame, with the ground at y = 0 and the front at +z. The two heights returned are
 * the top, which the caller uses for the collider, and the walls, which bound the box that hides
 * things behind it.
 */
#include "Content/city/Buildings.h"

namespace game::city {

using namespace eng;
namespace pal = palette;

namespace {

// Colours are picked by hash modulo the table's length, so adding or removing one also changes
// which buildings get the others.
constexpr Color kTowerWalls[] = {Color::hex(0xE9E4DA), Color::hex(0xCFD8E3), Color::hex(0xF1D9B5),
                                 Color::hex(0xB9C7D6), Color::hex(0xE6C7C2), Color::hex(0xD8E6D2)};
constexpr Color kShopWalls[] = {Color::hex(0xF2B880), Color::hex(0x9AD1D4), Color::hex(0xE08E8E), Color::hex(0xC6B9F0),
                                Color::hex(0xF4E3A1), Color::hex(0xA8D8A0), Color::hex(0xF7C6D9)};
constexpr Color kHouseWalls[] = {Color::hex(0xFFF3D6), Color::hex(0xDCEBF5), Color::hex(0xF6DCC8), Color::hex(0xE3F0D8),
                                 Color::hex(0xF3E6F5)};
constexpr Color kRoofs[] = {Color::hex(0xC0504D), Color::hex(0x8E5B3C), Color::hex(0x5B6B7D), Color::hex(0x3E7C8C),
                            Color::hex(0xA64B6A)};
constexpr Color kAwnings[] = {Color::hex(0xE5484D), Color::hex(0x2F80ED), Color::hex(0x27AE60), Color::hex(0xF2994A),
                              Color::hex(0x9B51E0)};
constexpr float kFloor = 3.4f;

// Factors above 1 brighten, and nothing is clamped here; alpha is kept.
Color shade(Color c, float f) { return {c.r * f, c.g * f, c.b * f, c.a}; }

// Holds references to the caller's meshes and lot, so it must not outlive the call that made it.
struct Local {
    Meshes& m;
    const Lot& lot;
    void box(MeshBuilder& b, Vec3 size, Color c, Vec3 at, float bevel = 0, Vec3 euler = Vec3(0)) const {
        b.box(size, c, lot.frame * place(at, euler), bevel);
    }
    void wedge(MeshBuilder& b, Vec3 size, Color c, Vec3 at, float yaw) const {
        b.wedge(size, c, lot.frame * place(at, {0, yaw, 0}));
    }
    void cylinder(float r, float h, int seg, Color c, Vec3 at) const {
        m.flat.cylinder(r, r, h, seg, c, lot.frame * place(at));
    }
    // A pane on one of the four walls: side 0 front (+z), 1 right (+x), 2 back, 3 left; `u` across the wall.
    void pane(int side, float u, float y, Vec2 size, Color c, bool glows) const {
        // The signs of u differ so that it grows to the right on every wall for someone facing it
        // from outside. The 0.03 lifts the pane off the wall, which would otherwise flicker
        // through it.
        float hw = lot.width / 2, hd = lot.depth / 2;
        // An unturned quad looks to -z, which is why the back needs no turn and the front needs
        // 180.
        constexpr float kYaw[] = {180, -90, 0, 90};
        Vec3 at = side == 0   ? Vec3(u, y, hd + 0.03f)
                  : side == 1 ? Vec3(hw + 0.03f, y, -u)
                  : side == 2 ? Vec3(-u, y, -hd - 0.03f)
                              : Vec3(-hw - 0.03f, y, u);
        (glows ? m.windows : m.flat).quad(size, c, lot.frame * place(at, {0, kYaw[side], 0}));
    }
    float wallLength(int side) const { return side % 2 ? lot.depth : lot.width; }
};

}  // namespace

Height tower(Meshes& m, const Lot& lot) {
    Local l{m, lot};
    unsigned s = lot.seed;
    // Gives 9 to 22 floors above a lobby of 4.5, so the roof lies between 35.1 and 79.3.
    int floors = 9 + int(mix(s, 1) % 14);
    int style = int(mix(s, 2) % 3);
    float h = 4.5f + float(floors) * kFloor;
    Color wall = kTowerWalls[mix(s, 3) % std::size(kTowerWalls)];
    Color glass = style == 1 ? pal::glassBlue : pal::glassDark;
    float w = lot.width, d = lot.depth;
    // The lobby: a darker plinth with a canopy over the door.
    l.box(m.lit, {w, 4.5f, d}, shade(wall, 0.82f), {0, 2.25f, 0});
    for (int side = 0; side < 4; ++side) l.pane(side, 0, 2.2f, {l.wallLength(side) * 0.7f, 3.0f}, glass, side == 0);
    l.box(m.flat, {w * 0.4f, 0.25f, 2.2f}, pal::metal, {0, 3.9f, d / 2 + 1.1f});
    float body = h - 4.5f;
    // The body is 0.3 narrower than the lobby and the parapet, so both stand out 0.15 all round.
    l.box(m.lit, {w - 0.3f, body, d - 0.3f}, style == 1 ? shade(glass, 1.25f) : wall, {0, 4.5f + body / 2, 0},
          style == 0 ? 0.25f : 0);
    for (int f = 0; f < floors; ++f) {
        float y = 4.5f + kFloor * (float(f) + 0.55f);
        for (int side = 0; side < 4; ++side) {
            float len = l.wallLength(side) - 0.3f;
            bool lit = mix(s, unsigned(f), unsigned(side) + 7) % 5 < 3;
            if (style == 2) {
                // A grid of single windows.
                int n = std::max(2, int(len / 3.2f));
                // Windows sit in the middle of n equal shares of the wall: a length of 20 gives 6,
                // the first at -8.33. On a lit floor each one still has its own hash and may stay
                // dark.
                for (int i = 0; i < n; ++i) {
                    float u = -len / 2 + len * (float(i) + 0.5f) / float(n);
                    l.pane(side, u, y, {1.3f, 1.9f}, glass,
                           lit && mix(s, unsigned(f * 31 + i), unsigned(side)) % 3 != 0);
                }
            } else {
                l.pane(side, 0, y, {len - 1.4f, style == 1 ? 2.6f : 1.8f}, glass, lit);
            }
        }
    }
    if (style == 1)
        // White fins up the glass.
        for (float x = -w / 2 + 1.2f; x < w / 2 - 1; x += 3.2f) {
            // The fin reaches from 0.2 inside the lot's edge to 0.1 outside it. The glass is at
            // 0.03 outside, so the fins stand in front of the panes and divide them.
            l.box(m.flat, {0.3f, body, 0.3f}, pal::white, {x, 4.5f + body / 2, d / 2 - 0.05f});
            l.box(m.flat, {0.3f, body, 0.3f}, pal::white, {x, 4.5f + body / 2, -d / 2 + 0.05f});
        }
    // The roof: a parapet, plant boxes, and now and then a mast or a water tank.
    l.box(m.lit, {w, 0.7f, d}, shade(wall, 0.7f), {0, h + 0.2f, 0});
    l.box(m.flat, {w * 0.35f, 2.2f, d * 0.3f}, pal::concrete, {w * 0.15f, h + 1.1f, -d * 0.15f}, 0.1f);
    if (mix(s, 4) % 2)
        l.cylinder(0.12f, 8, 5, pal::steel, {-w * 0.25f, h + 4, d * 0.2f});
    else
        l.cylinder(1.6f, 2.8f, 6, pal::wood, {-w * 0.25f, h + 1.9f, d * 0.2f});
    return {h, h};
}

Height shop(Meshes& m, const Lot& lot) {
    Local l{m, lot};
    unsigned s = lot.seed;
    // Two to four floors, the ground floor 4.2 high and the others 3.4, so h is 7.6, 11 or 14.4.
    int floors = 2 + int(mix(s, 1) % 3);
    float h = 4.2f + float(floors - 1) * kFloor;
    float w = lot.width, d = lot.depth;
    Color wall = kShopWalls[mix(s, 2) % std::size(kShopWalls)];
    l.box(m.lit, {w, h, d}, wall, {0, h / 2, 0});
    // The shop front: a wide window, a door, an awning in stripes and a sign.
    l.pane(0, -w * 0.12f, 1.7f, {w * 0.62f, 2.6f}, pal::glassBlue, true);
    l.box(m.flat, {1.3f, 2.4f, 0.12f}, shade(wall, 0.55f), {w * 0.33f, 1.2f, d / 2 + 0.03f});
    Color awning = kAwnings[mix(s, 3) % std::size(kAwnings)];
    // Setting the lowest bit makes the count odd, so both end stripes have the awning's colour: a
    // width of 10 gives 4, which becomes 5.
    int stripes = std::max(3, int(w / 2.4f)) | 1;
    for (int i = 0; i < stripes; ++i) {
        float x = -w / 2 + 0.3f + (w - 0.6f) * (float(i) + 0.5f) / float(stripes);
        l.wedge(m.flat, {(w - 0.6f) / float(stripes), 0.7f, 1.8f}, i % 2 ? pal::white : awning,
                {x, 3.35f, d / 2 + 0.9f}, 0);
    }
    // Two places further round a table of five, so the sign never matches the awning.
    Color sign = kAwnings[(mix(s, 3) + 2) % std::size(kAwnings)];
    l.box(m.flat, {w * 0.6f, 0.7f, 0.2f}, sign, {0, 4.0f, d / 2 + 0.1f}, 0.05f);
    l.box(m.flat, {w * 0.5f, 0.3f, 0.05f}, pal::white, {0, 4.0f, d / 2 + 0.22f});
    for (int f = 1; f < floors; ++f) {
        float y = 4.2f + kFloor * (float(f) - 0.45f);
        // Only front and back get windows, for shops in a row stand too close together for their
        // sides to be seen.
        for (int side : {0, 2}) {
            int n = std::max(2, int(w / 3.2f));
            for (int i = 0; i < n; ++i) {
                float u = -w / 2 + w * (float(i) + 0.5f) / float(n);
                l.pane(side, u, y, {1.2f, 1.6f}, pal::glassDark, mix(s, unsigned(f), unsigned(i + side)) % 3 == 0);
                // The sill's centre is 0.88 down, half the window plus half the sill, so it sits
                // right under the glass.
                if (side == 0) l.pane(0, u, y - 0.88f, {1.45f, 0.16f}, pal::white, false);
            }
        }
    }
    if (mix(s, 5) % 3 == 0) {
        // A pitched roof.
        Color roof = kRoofs[mix(s, 6) % std::size(kRoofs)];
        l.wedge(m.lit, {w + 0.4f, 1.8f, d / 2 + 0.2f}, roof, {0, h + 0.9f, -d / 4 - 0.05f}, 180);
        l.wedge(m.lit, {w + 0.4f, 1.8f, d / 2 + 0.2f}, roof, {0, h + 0.9f, d / 4 + 0.05f}, 0);
        return {h + 1.8f, h};
    }
    l.box(m.lit, {w + 0.2f, 0.5f, d + 0.2f}, shade(wall, 0.75f), {0, h + 0.25f, 0});
    return {h, h};
}

Height house(Meshes& m, const Lot& lot) {
    Local l{m, lot};
    unsigned s = lot.seed;
    int floors = 1 + int(mix(s, 1) % 2);
    float h = float(floors) * 3.0f + 0.3f;
    float w = lot.width, d = lot.depth;
    Color wall = kHouseWalls[mix(s, 2) % std::size(kHouseWalls)];
    Color roof = kRoofs[mix(s, 3) % std::size(kRoofs)];
    l.box(m.lit, {w + 0.2f, 0.3f, d + 0.2f}, pal::concrete, {0, 0.15f, 0});
    l.box(m.lit, {w, h - 0.3f, d}, wall, {0, 0.3f + (h - 0.3f) / 2, 0});
    // Gable roof along x, over the eaves.
    float rise = 1.2f + 0.3f * float(mix(s, 4) % 3);
    // Each half is d / 2 + 0.4 deep and centred d / 4 + 0.2 from the middle, so the two meet at a
    // ridge over z = 0 and hang 0.4 over the walls. The half turn makes the back one slope the
    // other way.
    l.wedge(m.lit, {w + 0.6f, rise, d / 2 + 0.4f}, roof, {0, h + rise / 2, -d / 4 - 0.2f}, 180);
    l.wedge(m.lit, {w + 0.6f, rise, d / 2 + 0.4f}, roof, {0, h + rise / 2, d / 4 + 0.2f}, 0);
    l.box(m.lit, {0.6f, 1.4f, 0.6f}, shade(roof, 0.8f), {w * 0.28f, h + rise * 0.7f, -d * 0.18f});
    // The door with a step and a little porch roof.
    l.box(m.flat, {1.0f, 2.1f, 0.1f}, pal::wood, {-w * 0.22f, 1.35f, d / 2 + 0.04f});
    l.box(m.flat, {1.6f, 0.12f, 0.9f}, shade(roof, 0.9f), {-w * 0.22f, 2.7f, d / 2 + 0.45f});
    for (int f = 0; f < floors; ++f) {
        float y = 1.75f + 3.0f * float(f);
        for (int side = 0; side < 4; ++side) {
            float len = l.wallLength(side);
            for (float u : {-len * 0.25f, len * 0.25f}) {
                if (side == 0 && f == 0 && u < 0) continue;  // the door is there
                // Adding (u > 0) gives the two windows of a wall separate hashes, so they light up
                // independently.
                l.pane(side, u, y, {1.1f, 1.2f}, pal::glassDark, mix(s, unsigned(f), unsigned(side * 3) + (u > 0)) % 2);
            }
        }
        // Shutters beside the front window.
        for (float u : {w * 0.25f - 0.8f, w * 0.25f + 0.8f}) l.pane(0, u, y, {0.35f, 1.3f}, shade(roof, 1.1f), false);
    }
    // The walls' height is given apart from the ridge because the roof slopes: a full box up to
    // the ridge would hide things seen past the gable.
    return {h + rise, h};
}

}  // namespace game::city
