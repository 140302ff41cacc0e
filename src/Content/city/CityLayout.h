// Where everything in the city lies: the grid of streets, the widths of roads and pavements, and what stands on each
// block. The meshes, the colliders and the street graph are all read off this one table, so they always agree.
#pragma once

#include <array>

#include "Engine/core/Math.h"
#include "Kits/traffic/StreetGraph.h"

namespace game::city {

// The city is a square of this half-size around the origin; the border wall stands on its edge.
inline constexpr float kHalfSize = 400;
// Streets run along x and along z at these coordinates; the first and last are the ring road.
inline constexpr std::array<float, 7> kLines{-360, -240, -120, 0, 120, 240, 360};
inline constexpr int kMainLine = 3;  // the two avenues crossing at the middle
inline constexpr float kLaneWidth = 3.5f;
inline constexpr float kKerbHeight = 0.2f;

// Half the width of the road on line `i` and the width of its pavements.
constexpr float roadHalfWidth(int i) { return i == kMainLine ? 2 * kLaneWidth : kLaneWidth; }
constexpr float pavementWidth(int i) { return i == kMainLine ? 4.5f : 3.5f; }
constexpr int lanesEachWay(int i) { return i == kMainLine ? 2 : 1; }

enum class BlockKind : char {
    Houses = 'H',
    Shops = 'S',
    Towers = 'T',
    Park = 'P',
    Police = 'C',  // the station with its garage and the jail
    Bar = 'B',     // shops, one of them the bar
};

// Rows run along +z, columns along +x.
inline constexpr int kBlocks = int(kLines.size()) - 1;
inline constexpr const char* kBlockPlan[kBlocks] = {
    "HHSSHH", "HSTTSH", "STTCPS", "STBTTS", "HSTPSH", "HHSSHH",
};

constexpr BlockKind blockKind(int column, int row) { return BlockKind(kBlockPlan[row][column]); }

using eng::Vec2;
using eng::Vec3;

// A level rectangle on the ground.
struct Area {
    float x0, z0, x1, z1;
    Vec2 size() const { return {x1 - x0, z1 - z0}; }
    Vec2 center() const { return {(x0 + x1) / 2, (z0 + z1) / 2}; }
    Area inset(float by) const { return {x0 + by, z0 + by, x1 - by, z1 - by}; }
};
// From kerb to kerb: the raised ground of block (column, row), pavements included.
Area blockGround(int column, int row);
// Inside the pavements: where the buildings stand.
Area blockLot(int column, int row);

// The landmarks, fixed once so that the game's routes and the scene agree on them.
inline constexpr Vec3 kCheckpost{0, 0, 300};        // on the northern avenue, by the city's way out
inline constexpr Vec3 kSpeedCamera{180, 0, -7.6f};  // beside the long straight of the eastern avenue
inline constexpr int kPoliceColumn = 3, kPoliceRow = 2;
inline constexpr int kBarColumn = 2, kBarRow = 3;

// Stretches of pavement that stay free of lamps, trees and benches: the police forecourt's way out, the checkpost's
// booth, the speed camera's pole.
inline constexpr Area kKeepClear[] = {
    {10, -13, 70, -5},
    {6, 288, 14, 312},
    {172, -12.5f, 188, -6},
};
constexpr bool keepClear(float x, float z) {
    for (const Area& a : kKeepClear)
        if (x >= a.x0 && x <= a.x1 && z >= a.z0 && z <= a.z1) return true;
    return false;
}

// Fills `graph` with a junction where lines cross and a street between neighbouring junctions.
void fillStreetGraph(eng::StreetGraph& graph);

}  // namespace game::city
