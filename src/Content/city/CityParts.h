// The builders of the city's parts, each filling its share of the objects under `City`. They share one context:
// the world, the materials and the lists that the night and the traffic lights need afterwards.
#pragma once

#include <vector>

#include "Content/city/CityKit.h"

namespace game::city {

struct CityHandles;

struct Build {
    Build(eng::World& w, const CityMaterials& m, eng::Object& c, CityHandles& o) : world(w), mats(m), city(c), out(o) {}
    eng::World& world;
    const CityMaterials& mats;
    eng::Object& city;
    CityHandles& out;
    std::vector<Vec3> lampBulbs;  // where the street lamps shine from
    // Glowing lenses of the traffic lights, for heads facing along x and along z; red, amber, green.
    MeshBuilder signalsX[3], signalsZ[3];
};

// Roads, marks, crossings, pavements with kerbs, lamps and traffic lights.
void buildStreets(Build& b);
// The block's ground and whatever stands on it.
void buildBlock(Build& b, int column, int row);
// The grass verge beyond the ring road, the wall and the water, and the invisible walls of `BorderArea`.
void buildBorder(Build& b, eng::Object& environment);
void buildPoliceStation(Build& b, Area lot);
void buildBar(Build& b, Area lot, Meshes& m, eng::Object& block);
void buildCheckpost(Build& b);
void buildSpeedCamera(Build& b);

// Small street furniture, into a block's meshes, with a collider on `o` where a person would walk into it.
void tree(Meshes& m, Vec3 at, unsigned seed);
void lamp(Build& b, Meshes& m, eng::Object& o, Vec3 foot, Vec3 towardsRoad);
void bench(Meshes& m, Vec3 at, float yawDegrees);
void bin(Meshes& m, Vec3 at);

}  // namespace game::city
