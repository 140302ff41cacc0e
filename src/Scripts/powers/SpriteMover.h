// Plays a sprite sheet on shared materials, so that every object drawn with one of them shows the same cell.
// Scene data: `animatedMaterials`, and the sheet's `columns`, `rows` and `frameRate` (seconds a cell) when not 4, 4
// and 0.1. The texture's tiling of one cell is the material's.
#pragma once

#include <vector>

#include "Engine/graphics/Material.h"
#include "Engine/scene/Component.h"

class SpriteMover : public eng::Component {
public:
    std::vector<eng::MaterialPtr> animatedMaterials;
    int columns = 4;
    int rows = 4;
    float frameRate = 0.1f;
    std::vector<int> currentIndexes;
    float timer = 0;

    void start() override;
    void update() override;
};
