/*
 * Lays out the police block from one lot rectangle: garage and forecourt at the front left, the
 * station house to their right, the jail yard behind the house and a lawn behind the garage. Each
 * part gathers its fixed geometry in local meshes, adds simple box colliders separately from what
 * is drawn, and hands the meshes to `emit` last. Objects that are needed later, such as the door
 * and the parking and cell markers, are left as pointers in `b.out`.
 */
#include "Content/city/City.h"
#include "Content/city/CityParts.h"
#include "Engine/graphics/Renderers.h"
#include "Engine/scene/World.h"

namespace game::city {

using namespace eng;
namespace pal = palette;

namespace {

// Heights below count from here, the top of the raised block, not from the road.
constexpr float kTop = kKerbHeight;
constexpr float kBay = 4.8f;
constexpr int kBays = 9;
constexpr float kGarageDepth = 14, kGarageHeight = 5;
constexpr float kApron = 12;  // the forecourt between the garage and the pavement

Object& marker(World& w, Object& parent, const std::string& name, Vec3 at, float yaw) {
    Object& o = w.create(name, &parent);
    o.transform().setPosition(at);
    o.transform().setEulerAngles({0, yaw, 0});
    return o;
}

void garage(Build& b, Object& station, Area lot) {
    World& w = b.world;
    Object& o = w.create("Garage", &station);
    b.out.garage = &o;
    Meshes m;
    // Nine bays of 4.8 make 43.2, and the extra 0.8 is the two side walls of 0.4, so the garage is
    // 44 wide. The bays start at the left wall's inner face, hence the `x0 + 0.4f` in the loops
    // below.
    float x0 = lot.x0 + 2, x1 = x0 + kBay * kBays + 0.8f;
    float z1 = lot.z1 - kApron, z0 = z1 - kGarageDepth;
    // The forecourt and the bays' floor, with white lines between the bays.
    patch(m.flat, {lot.x0, z1, x1 + 10, lot.z1}, kTop + 0.01f, pal::asphalt);
    patch(m.flat, {x0, z0, x1, z1}, kTop + 0.01f, pal::concrete);
    // Nine bays need ten lines. They lie 0.01 above the floor and the forecourt, so they do not
    // flicker against either surface.
    for (int k = 0; k <= kBays; ++k) {
        float x = x0 + 0.4f + kBay * float(k);
        patch(m.flat, {x - 0.08f, z0 + 1, x + 0.08f, z1 + 4}, kTop + 0.02f, pal::paint);
    }
    // Walls and roof; pillars between the bays carry the lintel.
    Color wall = pal::white, trim = pal::policeBlue;
    slab(m.lit, {x0, z0, x1, z0 + 0.4f}, kTop, kGarageHeight, wall);
    slab(m.lit, {x0, z0, x0 + 0.4f, z1}, kTop, kGarageHeight, wall);
    slab(m.lit, {x1 - 0.4f, z0, x1, z1}, kTop, kGarageHeight, wall);
    slab(m.lit, {x0 - 0.3f, z0 - 0.3f, x1 + 0.3f, z1 + 0.6f}, kTop + kGarageHeight, 0.5f, Color::hex(0xD5DAE1));
    slab(m.lit, {x0 - 0.3f, z1 + 0.1f, x1 + 0.3f, z1 + 0.7f}, kTop + kGarageHeight - 1.1f, 1.1f, trim);
    slab(m.lit, {x0 + 2, z1 + 0.7f, x1 - 2, z1 + 0.75f}, kTop + kGarageHeight - 1.0f, 0.12f, pal::white);
    sign(m.lit, "POLICE", place({(x0 + x1) / 2, kTop + kGarageHeight - 0.5f, z1 + 0.75f}), 0.13f, pal::white);
    // Only the eight inner boundaries get a pillar, as the side walls close the ends. A pillar is
    // 3.9 high, the height of the blue trim's lower edge, while its collider runs on up to the
    // roof.
    for (int k = 1; k < kBays; ++k) {
        float x = x0 + 0.4f + kBay * float(k);
        slab(m.lit, {x - 0.18f, z1 - 0.4f, x + 0.18f, z1}, kTop, kGarageHeight - 1.1f, wall);
        wallCollider(o, {x - 0.18f, kTop, z1 - 0.4f}, {x + 0.18f, kTop + kGarageHeight, z1});
    }
    // The inside is darker than the outside, so the open front reads as open.
    pane(m.flat, {(x0 + x1) / 2, kTop + kGarageHeight / 2, z0 + 0.4f}, {0, 0, 1}, {x1 - x0 - 0.8f, kGarageHeight},
         Color::hex(0x4A5160));
    // The comparison tells the two walls apart, so that each pane faces into the garage: +x on the
    // left wall, -x on the right.
    for (float x : {x0 + 0.4f, x1 - 0.4f})
        pane(m.flat, {x, kTop + kGarageHeight / 2, (z0 + z1) / 2}, {x < x1 - 1 ? 1.0f : -1.0f, 0, 0},
             {kGarageDepth - 0.4f, kGarageHeight}, Color::hex(0x5A6270));
    // Strip lights under the roof, one per bay.
    for (int k = 0; k < kBays; ++k) {
        float x = x0 + 0.4f + kBay * (float(k) + 0.5f);
        m.lamps.box({0.3f, 0.08f, 6}, pal::bulb, place({x, kTop + kGarageHeight - 0.05f, (z0 + z1) / 2}));
        // Names count from 1 but slots from 0, so `GarageSpot1` is slot 0, at x0 + 2.8. The array
        // needs a slot for every bay. The spot lies 1 forward of the garage's middle.
        b.out.garageSpots[size_t(k)] =
            &marker(w, o, "GarageSpot" + std::to_string(k + 1), {x, kTop, (z0 + z1) / 2 + 1}, 0);
    }
    wallCollider(o, {x0, kTop, z0}, {x1, kTop + kGarageHeight, z0 + 0.4f});
    wallCollider(o, {x0, kTop, z0}, {x0 + 0.4f, kTop + kGarageHeight, z1});
    wallCollider(o, {x1 - 0.4f, kTop, z0}, {x1, kTop + kGarageHeight, z1});
    emit(w, o, "GarageBody", m, b.mats);

    // The roller door, rolled up under the lintel; it moves, so it is not merged.
    Object& door = w.create("GarageDoor", &o);
    // The mesh is built around the door's own origin, so moving the transform moves the whole
    // door. At rest it spans 3.95 to 4.85 above the floor, just over the pillars' tops, and it
    // fits between the side walls.
    door.transform().setPosition({(x0 + x1) / 2, kTop + kGarageHeight - 0.6f, z1 - 0.3f});
    door.add<MeshRenderer>(
        MeshBuilder("GarageDoor").box({x1 - x0 - 0.8f, 0.9f, 0.5f}, pal::steel, Mat4(1), 0.08f).build(), b.mats.lit);
    b.out.garageDoor = &door;

    // The sheriff's car stands outside, in a yellow bay beside the garage.
    Meshes bay;
    // The forecourt runs 10 past the garage, so this bay, 3 wide and centred 4.5 out, lies wholly
    // on it. The end line is at the back only, leaving the bay open towards the street.
    float sx = x1 + 4.5f, sz = lot.z1 - 6.5f;
    for (float dx : {-1.5f, 1.5f})
        patch(bay.flat, {sx + dx - 0.08f, sz - 3, sx + dx + 0.08f, sz + 3}, kTop + 0.02f, pal::paintYellow);
    patch(bay.flat, {sx - 1.5f, sz - 3.08f, sx + 1.5f, sz - 2.92f}, kTop + 0.02f, pal::paintYellow);
    emit(w, o, "SheriffBay", bay, b.mats);
    b.out.sheriffSpot = &marker(w, o, "SheriffSpot", {sx, kTop, sz}, 0);
}

void stationHouse(Build& b, Object& station, Area a) {
    Meshes m;
    Vec2 c = a.center(), s = a.size();
    constexpr float kHeight = 11;
    Color wall = pal::white;
    slab(m.lit, a, kTop, kHeight, wall);
    // A negative inset grows the rectangle, giving the roof an overhang of 0.3 on each side.
    slab(m.lit, a.inset(-0.3f), kTop + kHeight, 0.6f, Color::hex(0xD5DAE1));
    slab(m.lit, {a.x0 - 0.05f, a.z1 - 0.1f, a.x1 + 0.05f, a.z1 + 0.05f}, kTop + 3.6f, 0.8f, pal::policeBlue);
    // Windows on three floors, all around; the front has a glass entrance under a canopy.
    for (int f = 0; f < 3; ++f) {
        float y = kTop + 1.8f + 3.5f * float(f);
        // Panes are 2 wide and 3.4 apart, and stopping 2 short of the corner leaves at least 1 of
        // bare wall. A front 40 long gets eleven, the last centred 36.5 along.
        for (float x = a.x0 + 2.5f; x < a.x1 - 2; x += 3.4f) {
            // Leaves room for the entrance and its canopy, which reaches 4 to either side. The
            // back wall shares this loop and so has the same gap.
            if (f == 0 && std::abs(x - c.x) < 4) continue;
            // One draw serves both the front and the back pane, so the two are lit or dark
            // together.
            bool glows = mix(unsigned(x), unsigned(f)) % 3 != 0;
            pane(glows ? m.windows : m.flat, {x, y, a.z1}, {0, 0, 1}, {2.0f, 1.6f}, pal::glassDark);
            pane(glows ? m.windows : m.flat, {x, y, a.z0}, {0, 0, -1}, {2.0f, 1.6f}, pal::glassDark);
        }
        for (float z = a.z0 + 2.5f; z < a.z1 - 2; z += 3.4f) {
            pane(m.windows, {a.x0, y, z}, {-1, 0, 0}, {2.0f, 1.6f}, pal::glassDark);
            pane(m.flat, {a.x1, y, z}, {1, 0, 0}, {2.0f, 1.6f}, pal::glassDark);
        }
    }
    pane(m.windows, {c.x, kTop + 1.5f, a.z1}, {0, 0, 1}, {5, 2.8f}, pal::glassBlue);
    slab(m.lit, {c.x - 4, a.z1, c.x + 4, a.z1 + 3}, kTop + 3.2f, 0.3f, pal::policeBlue);
    for (float x : {c.x - 3.6f, c.x + 3.6f})
        m.lit.cylinder(0.15f, 0.15f, 3.2f, 6, pal::white, place({x, kTop + 1.6f, a.z1 + 2.7f}));
    slab(m.lit, {c.x - 4.5f, a.z1, c.x + 4.5f, a.z1 + 1.2f}, kTop, 0.15f, pal::concrete);
    // A badge over the door and a blue lamp beside it, a flag on the roof.
    m.lit.cylinder(1.1f, 1.1f, 0.15f, 10, Color::hex(0xF2C94C), place({c.x, kTop + 6.6f, a.z1 + 0.1f}, {90, 0, 0}));
    // Thicker than the yellow disc and set slightly further out, so its face stands 0.035 proud
    // instead of being buried.
    m.lit.cylinder(0.7f, 0.7f, 0.18f, 5, pal::policeBlue, place({c.x, kTop + 6.6f, a.z1 + 0.12f}, {90, 0, 0}));
    sign(m.lit, "POLICE", place({c.x, kTop + 4.0f, a.z1 + 0.1f}), 0.16f, pal::white);
    m.lamps.box({0.5f, 0.5f, 0.5f}, Color::hex(0x6FA8FF), place({c.x - 5, kTop + 3.0f, a.z1 + 0.3f}), 0.1f);
    m.lit.cylinder(0.08f, 0.08f, 6, 6, pal::steel, place({a.x1 - 3, kTop + kHeight + 3.6f, a.z1 - 3}));
    m.lit.box({1.8f, 1.1f, 0.04f}, pal::policeBlue, place({a.x1 - 2.05f, kTop + kHeight + 5.9f, a.z1 - 3}));
    // One box fills the whole house: the entrance is only drawn, and nobody can walk in.
    wallCollider(station, {a.x0, kTop, a.z0}, {a.x1, kTop + kHeight, a.z1});
    (void)s;
    emit(b.world, station, "StationHouse", m, b.mats);
}

void jail(Build& b, Object& station, Area yard) {
    World& w = b.world;
    Object& o = w.create("Jail", &station);
    b.out.jail = &o;
    Meshes m;
    constexpr float kWall = 4.2f, kThick = 0.6f;
    Color stone = Color::hex(0x9AA0A8);
    patch(m.flat, yard, kTop + 0.01f, pal::concrete);
    // The yard's walls, with a barred gate in the front wall.
    Vec2 c = yard.center();
    // The two front pieces stop 2 short of the middle on either side, leaving a gap 4 wide that
    // the gate's bars and its own collider close.
    const Area walls[] = {{yard.x0, yard.z0, yard.x1, yard.z0 + kThick},
                          {yard.x0, yard.z0, yard.x0 + kThick, yard.z1},
                          {yard.x1 - kThick, yard.z0, yard.x1, yard.z1},
                          {yard.x0, yard.z1 - kThick, c.x - 2, yard.z1},
                          {c.x + 2, yard.z1 - kThick, yard.x1, yard.z1}};
    for (const Area& a : walls) {
        slab(m.lit, a, kTop, kWall, stone);
        slab(m.lit, a.inset(-0.1f), kTop + kWall, 0.3f, Color::hex(0x7D838C));
        wallCollider(o, {a.x0, kTop, a.z0}, {a.x1, kTop + kWall, a.z1});
    }
    for (float x = c.x - 1.8f; x <= c.x + 1.8f; x += 0.3f)
        m.lit.cylinder(0.04f, 0.04f, kWall - 0.2f, 4, pal::metal, place({x, kTop + kWall / 2, yard.z1 - 0.3f}));
    slab(m.lit, {c.x - 2, yard.z1 - 0.4f, c.x + 2, yard.z1 - 0.2f}, kTop + kWall - 0.3f, 0.2f, pal::metal);
    wallCollider(o, {c.x - 2, kTop, yard.z1 - 0.4f}, {c.x + 2, kTop + kWall, yard.z1 - 0.2f});
    // The cells along the back wall: a low block with barred fronts.
    constexpr int kCells = 4;
    constexpr float kCell = 4.5f, kDeep = 4.5f, kHigh = 3.4f;
    // The row is 18 wide, centred in the yard and set against the inner face of the back wall, so
    // the yard must be wider than that.
    float x0 = c.x - kCell * kCells / 2, z0 = yard.z0 + kThick, z1 = z0 + kDeep;
    slab(m.lit, {x0 - 0.3f, z0, x0 + kCell * kCells + 0.3f, z1 + 0.3f}, kTop + kHigh, 0.4f, stone);
    for (int k = 0; k <= kCells; ++k) {
        float x = x0 + kCell * float(k);
        slab(m.lit, {x - 0.15f, z0, x + 0.15f, z1}, kTop, kHigh, stone);
        wallCollider(o, {x - 0.15f, kTop, z0}, {x + 0.15f, kTop + kHigh, z1});
    }
    for (int k = 0; k < kCells; ++k) {
        float cx = x0 + kCell * (float(k) + 0.5f);
        for (float x = cx - kCell / 2 + 0.35f; x < cx + kCell / 2 - 0.2f; x += 0.32f)
            m.lit.cylinder(0.035f, 0.035f, kHigh, 4, pal::metal, place({x, kTop + kHigh / 2, z1}));
        slab(m.lit, {cx - kCell / 2, z1 - 0.06f, cx + kCell / 2, z1 + 0.06f}, kTop + 1.1f, 0.08f, pal::metal);
        // A bunk in each cell.
        slab(m.lit, {cx - 1.8f, z0 + 0.1f, cx + 0.2f, z0 + 1.0f}, kTop + 0.45f, 0.15f, pal::wood);
        m.lamps.box({0.6f, 0.06f, 0.3f}, pal::bulb, place({cx, kTop + kHigh - 0.05f, (z0 + z1) / 2}));
    }
    // A single collider closes all four fronts, since the thin bars have none of their own.
    wallCollider(o, {x0, kTop, z1 - 0.06f}, {x0 + kCell * kCells, kTop + kHigh, z1 + 0.06f});
    sign(m.lit, "JAIL", place({c.x, kTop + kWall - 0.9f, yard.z1 + 0.05f}), 0.2f, pal::white);
    // The middle of the first cell, 2.25 from its dividers, so whoever is put here stands behind
    // the closed front.
    b.out.jailCell = &marker(w, o, "JailCell", {x0 + kCell / 2, kTop, (z0 + z1) / 2}, 0);
    emit(w, o, "JailBody", m, b.mats);
}

}  // namespace

void buildPoliceStation(Build& b, Area lot) {
    Object& station = b.world.create("PoliceStation", &b.city);
    b.out.policeStation = &station;
    garage(b, station, lot);
    float x0 = lot.x0 + 2 + kBay * kBays + 12;
    // The house starts 57.2 from the lot's left edge, 1.2 past the forecourt's end at 56. It is 40
    // wide unless the lot is too narrow, and then stops 2 short of the right edge.
    Area house{x0, lot.z1 - 34, std::min(x0 + 40, lot.x1 - 2), lot.z1 - 8};
    stationHouse(b, station, house);
    // The yard takes its width from the house, so the house is worked out first. Its depth is the
    // lot's less 48 (34 + 8 + 6), so a lot must be well deeper than that to hold the cells.
    jail(b, station, {house.x0, lot.z0 + 6, house.x1, house.z0 - 8});
    // Trees along the garage's back and a lawn behind it.
    Meshes m;
    // Ends 4 behind the garage's back wall and 6 short of the house and the jail.
    Area lawn{lot.x0 + 2, lot.z0 + 4, house.x0 - 6, lot.z1 - kApron - kGarageDepth - 4};
    patch(m.flat, lawn, kTop + 0.01f, pal::grass);
    for (float x = lawn.x0 + 5; x < lawn.x1 - 2; x += 9)
        for (float z = lawn.z0 + 5; z < lawn.z1 - 2; z += 12) tree(m, {x, kTop, z}, mix(unsigned(x), unsigned(z)));
    emit(b.world, station, "StationGrounds", m, b.mats);
}

}  // namespace game::city
