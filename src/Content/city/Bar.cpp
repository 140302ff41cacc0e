/*
 * Builds the bar as one object with its shell, furnished room, window pane and open door below it.
 * The walls go up first, and the space they enclose is then handed on to be furnished. Shell and
 * room each fill their own meshes and emit them, but the awning goes into the block's meshes and
 * appears only once the caller emits those. Pointers to the bar, its room, a marker inside and the
 * door are left in b.out.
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
constexpr float kHigh = 4.2f, kThick = 0.3f;
constexpr float kDoorWidth = 1.5f, kDoorHigh = 2.5f;
const Color kBrick = Color::hex(0xB5523B), kInside = Color::hex(0xE9D2A6), kDarkWood = Color::hex(0x6B4226);

// Takes y0 and y1 as heights above the pavement. The slab wants a height and the collider two
// corners, so the wall over the door, from 2.5 to 4.2, is a slab 1.7 high.
void wall(Meshes& m, Object& o, Area a, float y0, float y1, Color c = kBrick) {
    slab(m.lit, a, kTop + y0, y1 - y0, c);
    wallCollider(o, {a.x0, kTop + y0, a.z0}, {a.x1, kTop + y1, a.z1});
}

void interior(Build& b, Object& bar, Area room) {
    World& w = b.world;
    Object& o = w.create("BarInterior", &bar);
    b.out.barInterior = &o;
    Meshes m;
    Vec2 c = room.center();
    // The lot's own slab ends exactly at kTop, so the floor lies 0.02 above it; at equal height
    // the two would flicker.
    patch(m.flat, room, kTop + 0.02f, Color::hex(0xA0703F));
    // Warm panels on the inner faces of the walls, and a dark wainscot.
    pane(m.flat, {c.x, kTop + kHigh / 2, room.z1}, {0, 0, -1}, {room.size().x, kHigh}, kInside);
    pane(m.flat, {room.x0, kTop + kHigh / 2, c.y}, {1, 0, 0}, {room.size().y, kHigh}, kInside);
    pane(m.flat, {room.x1, kTop + kHigh / 2, c.y}, {-1, 0, 0}, {room.size().y, kHigh}, kInside);
    pane(m.flat, {c.x, kTop + 0.5f, room.z1 - 0.01f}, {0, 0, -1}, {room.size().x, 1.0f}, kDarkWood);
    // The counter along the back, stools before it, shelves of bottles behind it.
    float cz = room.z1 - 2.6f;
    Area counter{c.x - 5, cz - 0.4f, c.x + 5, cz + 0.4f};
    slab(m.lit, counter, kTop, 1.05f, kDarkWood);
    slab(m.lit, counter.inset(-0.1f), kTop + 1.05f, 0.08f, Color::hex(0x3A2A1E));
    // The counter is the one piece of furniture that blocks movement; stools, tables and shelves
    // get no collider.
    wallCollider(o, {counter.x0, kTop, counter.z0}, {counter.x1, kTop + 1.1f, counter.z1});
    for (float x = c.x - 4; x <= c.x + 4; x += 1.6f) {
        Vec3 at{x, kTop, cz - 1.1f};
        m.lit.cylinder(0.05f, 0.05f, 0.75f, 5, pal::steel, place(at + Vec3(0, 0.38f, 0)));
        m.lit.cylinder(0.25f, 0.25f, 0.05f, 5, pal::steel, place(at + Vec3(0, 0.02f, 0)));
        m.lit.cylinder(0.22f, 0.22f, 0.1f, 8, pal::red, place(at + Vec3(0, 0.8f, 0)));
    }
    constexpr Color kBottles[] = {Color::hex(0x2E8B57), Color::hex(0x8B4513), Color::hex(0xD4A017),
                                  Color::hex(0x6A5ACD), Color::hex(0xB22222)};
    for (int shelf = 0; shelf < 3; ++shelf) {
        float y = kTop + 1.4f + 0.6f * float(shelf);
        slab(m.lit, {c.x - 4.5f, room.z1 - 0.45f, c.x + 4.5f, room.z1}, y, 0.05f, kDarkWood);
        for (int i = 0; i < 14; ++i) {
            float x = c.x - 4.2f + 0.62f * float(i);
            // Bottles are 0.3, 0.38 or 0.46 high. On a board 0.05 thick the tallest ends 0.51 up,
            // still under the next shelf at 0.6.
            float h = 0.3f + 0.08f * float(mix(unsigned(i), unsigned(shelf)) % 3);
            m.lit.cylinder(0.07f, 0.05f, h, 5, kBottles[mix(unsigned(i), unsigned(shelf), 3) % 5],
                           place({x, y + 0.05f + h / 2, room.z1 - 0.22f}));
        }
    }
    // Two round tables with chairs by the window.
    for (float x : {c.x + 1.5f, c.x + 5.0f}) {
        Vec3 at{x, kTop, room.z0 + 2.6f};
        m.lit.cylinder(0.06f, 0.06f, 0.75f, 5, pal::metal, place(at + Vec3(0, 0.38f, 0)));
        m.lit.cylinder(0.6f, 0.6f, 0.05f, 10, kDarkWood, place(at + Vec3(0, 0.78f, 0)));
        for (float dx : {-0.9f, 0.9f}) {
            m.lit.box({0.45f, 0.06f, 0.45f}, pal::wood, place(at + Vec3(dx, 0.45f, 0)));
            // The back stands at 1.25 times the seat's offset, so it is on the far side from the
            // table for both signs of dx and each chair faces inwards.
            m.lit.box({0.06f, 0.5f, 0.45f}, pal::wood, place(at + Vec3(dx * 1.25f, 0.7f, 0)));
            for (float lx : {-0.18f, 0.18f})
                m.lit.box({0.05f, 0.45f, 0.05f}, pal::metal, place(at + Vec3(dx + lx, 0.22f, 0)));
        }
    }
    // Lamps hanging over the counter; a warm light fills the room.
    for (float x = c.x - 3.5f; x <= c.x + 3.5f; x += 3.5f) {
        m.lit.cylinder(0.01f, 0.01f, 1.0f, 3, pal::metal, place({x, kTop + kHigh - 0.5f, cz}));
        // The cord ends 1.0 below the ceiling and the shade spans 0.95 to 1.25 below it, so they
        // overlap and no gap shows.
        m.lamps.cylinder(0.3f, 0.12f, 0.3f, 8, pal::bulb, place({x, kTop + kHigh - 1.1f, cz}));
    }
    Object& glow = w.create("BarLight", &o);
    glow.transform().setPosition({c.x, kTop + kHigh - 1.2f, c.y});
    auto& light = glow.add<Light>();
    light.kind = LightKind::Point;
    light.color = Color::hex(0xFFC27A);
    light.intensity = 1.3f;
    light.range = 10;
    light.shadows = false;
    // An empty object that only marks a place, 2 before the counter's middle line and so clear of
    // the stools at 1.1.
    Object& inside = w.create("BarInside", &o);
    inside.transform().setPosition({c.x - 2, kTop, cz - 2});
    b.out.barInside = &inside;
    emit(w, o, "BarRoom", m, b.mats);
}

}  // namespace

void buildBar(Build& b, Area a, Meshes& outside, Object& block) {
    World& w = b.world;
    Object& bar = w.create("Bar", &block);
    b.out.bar = &bar;
    Meshes m;
    Vec2 c = a.center();
    // Measured from the centre, the door takes -4.5 to -3, a pier follows to -1.5, and the window
    // runs to 6.5. The area must therefore reach more than 6.8 to the right, side wall included;
    // an area 18 wide reaches 9.
    float doorX = c.x - 4.5f;  // the door's left post
    float winX0 = c.x - 1.5f, winX1 = c.x + 6.5f;
    // The front, facing the avenue (-z): a wall around the door and the window.
    float z0 = a.z0, z1 = a.z0 + kThick;
    wall(m, bar, {a.x0, z0, doorX, z1}, 0, kHigh);
    wall(m, bar, {doorX + kDoorWidth, z0, winX0, z1}, 0, kHigh);
    wall(m, bar, {winX1, z0, a.x1, z1}, 0, kHigh);
    wall(m, bar, {winX0, z0, winX1, z1}, 0, 0.9f);
    wall(m, bar, {doorX, z0, doorX + kDoorWidth, z1}, kDoorHigh, kHigh);
    wall(m, bar, {winX0, z0, winX1, z1}, 2.9f, kHigh);
    // The pane drawn below has no collider, so this one fills the opening between sill and lintel.
    // The doorway gets none and stays passable.
    wallCollider(bar, {winX0, kTop + 0.9f, z0}, {winX1, kTop + 2.9f, z1});
    wall(m, bar, {a.x0, z0, a.x0 + kThick, a.z1}, 0, kHigh);
    wall(m, bar, {a.x1 - kThick, z0, a.x1, a.z1}, 0, kHigh);
    wall(m, bar, {a.x0, a.z1 - kThick, a.x1, a.z1}, 0, kHigh);
    slab(m.lit, a.inset(-0.25f), kTop + kHigh, 0.45f, Color::hex(0x5A3A2E));
    // An awning over the window, a glowing sign over the door, a lamp by it.
    outside.lit.wedge({winX1 - winX0 + 0.6f, 0.6f, 1.4f}, Color::hex(0x27AE60),
                      place({(winX0 + winX1) / 2, kTop + 3.35f, z0 - 0.7f}, {0, 180, 0}));
    // The board's face ends 0.265 before the wall, and the letters are centred at 0.3 so that they
    // stand out from it.
    m.lit.box({4.2f, 0.9f, 0.25f}, Color::hex(0x2B1B3F), place({doorX + 0.75f, kTop + 3.5f, z0 - 0.14f}), 0.05f);
    sign(m.lamps, "BAR", place({doorX + 0.75f, kTop + 3.5f, z0 - 0.3f}, {0, 180, 0}), 0.15f, Color::hex(0xFF5FA2));
    slab(m.lit, {doorX - 0.6f, z0 - 1.0f, doorX + kDoorWidth + 0.6f, z0}, kTop, 0.12f, pal::concrete);
    emit(w, bar, "BarShell", m, b.mats);

    // The window pane and the door, which swings into the room and stands open.
    Object& window = w.create("BarWindow", &bar);
    window.add<MeshRenderer>(MeshBuilder("BarWindow")
                                 .box({winX1 - winX0, 2.0f, 0.05f}, Color(1, 1, 1),
                                      place({(winX0 + winX1) / 2, kTop + 1.9f, z0 + kThick / 2}))
                                 .build(),
                             b.mats.glass);
    Object& hinge = w.create("BarDoor", &bar);
    hinge.transform().setPosition({doorX, kTop, z1});
    // The hinge sits on the left post and the leaf hangs half a door's width along its x axis, so
    // turning the hinge swings the door about its edge. At -100 that axis points into the room, 10
    // past square.
    hinge.transform().setEulerAngles({0, -100, 0});
    Object& leaf = w.create("DoorLeaf", &hinge);
    leaf.transform().setLocalPosition({kDoorWidth / 2, kDoorHigh / 2, 0.03f});
    leaf.add<MeshRenderer>(MeshBuilder("BarDoorLeaf")
                               .box({kDoorWidth - 0.05f, kDoorHigh - 0.05f, 0.06f}, kDarkWood, Mat4(1), 0.02f)
                               .box({0.08f, 0.08f, 0.18f}, Color::hex(0xD4A017), place({kDoorWidth / 2 - 0.2f, 0, 0}))
                               .build(),
                           b.mats.lit);
    // Sits on the leaf, not the hinge, so it turns with the door and leaves the opening free.
    leaf.add<BoxCollider>(Vec3(kDoorWidth, kDoorHigh, 0.06f));
    b.out.barDoor = &hinge;
    interior(b, bar, {a.x0 + kThick, z1, a.x1 - kThick, a.z1 - kThick});
}

}  // namespace game::city
