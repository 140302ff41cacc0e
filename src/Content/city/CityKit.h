// The few materials the whole city is drawn with, its palette, and the builders a block fills: one mesh per material,
// so that a block is a handful of static renderers that the renderer merges further by cell.
#pragma once

#include <string>

#include "Content/city/CityLayout.h"
#include "Engine/graphics/Material.h"
#include "Engine/graphics/MeshBuilder.h"
#include "Engine/scene/Object.h"

namespace eng {
class World;
}

namespace game::city {

using eng::Color;
using eng::Mat4;
using eng::MeshBuilder;

struct CityMaterials {
    eng::MaterialPtr lit;      // vertex colours under the sun: nearly everything
    eng::MaterialPtr windows;  // windows that light up at night
    eng::MaterialPtr lamps;    // lamp bulbs: pale by day, glowing at night
    eng::MaterialPtr glass;    // see-through panes, drawn one by one: keep them few
    eng::MaterialPtr signalRed, signalAmber, signalGreen;
};
CityMaterials makeMaterials();

namespace palette {
inline constexpr Color asphalt = Color::hex(0x4A4F5A);
inline constexpr Color asphaltDark = Color::hex(0x3F434D);
inline constexpr Color paint = Color::hex(0xF2F2F2);
inline constexpr Color paintYellow = Color::hex(0xF2C94C);
inline constexpr Color pavement = Color::hex(0x959CA8);
inline constexpr Color kerb = Color::hex(0xD3D7DE);
inline constexpr Color grass = Color::hex(0x6AB267);
inline constexpr Color grassDark = Color::hex(0x5AA35C);
inline constexpr Color path = Color::hex(0xE3D3AE);
inline constexpr Color water = Color::hex(0x3F8FD2);
inline constexpr Color glassDark = Color::hex(0x2B4160);
inline constexpr Color glassBlue = Color::hex(0x4F7FB3);
inline constexpr Color metal = Color::hex(0x2E3440);
inline constexpr Color steel = Color::hex(0x8C96A3);
inline constexpr Color wood = Color::hex(0x9C6B3F);
inline constexpr Color trunk = Color::hex(0x7A5230);
inline constexpr Color leaf = Color::hex(0x2E9E55);
inline constexpr Color leafLight = Color::hex(0x3DB866);
inline constexpr Color bulb = Color::hex(0xFFE9A8);
inline constexpr Color concrete = Color::hex(0xB5B9C0);
inline constexpr Color policeBlue = Color::hex(0x1F4E9C);
inline constexpr Color white = Color::hex(0xF4F6FA);
inline constexpr Color red = Color::hex(0xE5484D);
inline constexpr Color orange = Color::hex(0xF28C28);
}  // namespace palette

// Everything static in one stretch of the city, by material.
struct Meshes {
    MeshBuilder lit{"CityLit"};
    MeshBuilder flat{"CityFlat"};  // lying on the ground or on a wall: the same material, casting no shadow
    MeshBuilder windows{"CityWindows"};
    MeshBuilder lamps{"CityLamps"};
};

// A level box standing on `y`, its footprint `area`.
void slab(MeshBuilder& b, Area area, float y, float height, Color color);
// A flat patch lying at `y`, facing up.
void patch(MeshBuilder& b, Area area, float y, Color color);
// A pane on a wall: `center` on the wall's face, `outward` the wall's normal (a level axis), `size` across and up.
void pane(MeshBuilder& b, Vec3 center, Vec3 outward, Vec2 size, Color color);

// Adds the builders' meshes to `parent` as static renderers, one object per material.
void emit(eng::World& w, eng::Object& parent, const std::string& name, const Meshes& m, const CityMaterials& mats);
// A static box collider on `o` in world coordinates (the object is assumed unmoved and unturned).
void wallCollider(eng::Object& o, Vec3 min, Vec3 max);

// Capital letters from a 3 by 5 grid of little boxes, centred on the origin, to be read from the local +z side;
// `cell` is a box's size. Only the letters the city's signs use.
void sign(MeshBuilder& b, const char* text, const Mat4& at, float cell, Color color);

// A small reproducible hash, so a block looks the same at every load.
constexpr unsigned mix(unsigned a, unsigned b = 0, unsigned c = 0) {
    unsigned h = a * 73856093u ^ b * 19349663u ^ c * 83492791u;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    return h ^ (h >> 15);
}
// 0..1 from a hash.
constexpr float unit(unsigned h) { return float(h % 1000u) / 1000.0f; }

}  // namespace game::city
