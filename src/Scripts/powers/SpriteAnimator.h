// Plays a sprite sheet on a list of renderers, each on its own copy of its material, so that each keeps its own cell.
// Scene data: `spriteRenderers`, and the sheet's `columns`, `rows` and `frameRate` (seconds a cell) when not 4, 4 and
// 0.1. The texture's tiling of one cell is the material's.
#pragma once

#include <vector>

#include "Engine/graphics/Material.h"
#include "Engine/graphics/Renderers.h"
#include "Engine/scene/Component.h"
#include "Engine/scene/Ref.h"

class SpriteAnimator : public eng::Component {
public:
    eng::RefList<eng::MeshRenderer> spriteRenderers;
    int columns = 4;
    int rows = 4;
    float frameRate = 0.1f;
    std::vector<eng::MaterialPtr> spriteMaterials;
    std::vector<int> currentIndexes;
    float timer = 0;

    void start() override;
    void update() override;
};
