// The eight roadside attack scenes that the villain scanner on the officer puts where it took a civilian, and the
// villains in them. Each scene is a template: built at the origin facing +z, its root carries the scene's controller
// and the marker that a mission start or a vehicle taken sweeps away.
#pragma once

#include <vector>

#include "Scripts/powers/MonsterRayCastChecker.h"

namespace eng {
class Object;
class World;
}  // namespace eng

namespace game::gameplay::roadside {

// By `SpawnPrefIndex` - 1: monster scenes at 1, 2, 5, 7 and 8, gangster scenes at 3, 4 and 6.
std::vector<MonsterRayCastChecker::Template> scenes();

// The villains' model numbers (`MIndex`), by which the powers pick what a caught villain becomes.
inline constexpr int kVillainModels = 8;
// A villain's figure by its model number, cowering (for the powers' traps) or as it stands in its scene.
eng::Object& villainFigure(eng::World& w, int mIndex);

}  // namespace game::gameplay::roadside
