// The city's buildings, made in a frame of their own: the front faces local +z, the footprint is centred on the
// origin and the ground floor stands on y = 0. Each adds to a block's meshes; the block adds the collider.
#pragma once

#include "Content/city/CityKit.h"

namespace game::city {

struct Lot {
    Mat4 frame;   // local to world
    float width;  // along local x
    float depth;  // along local z
    unsigned seed;
};

// How high a building reached: `top` for the collider, `walls` the solid box under any roof, which hides what is
// behind it.
struct Height {
    float top, walls;
};
Height tower(Meshes& m, const Lot& lot);
Height shop(Meshes& m, const Lot& lot);
Height house(Meshes& m, const Lot& lot);

}  // namespace game::city
