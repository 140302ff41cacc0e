// One step of a sprite sheet of `columns` x `rows` cells, shared by the two sprite components: cell k shows through
// the texture offset, left to right along a row and from the top row down, then the next cell comes round.
#pragma once

#include "Engine/core/Math.h"
#include "Engine/graphics/Material.h"

namespace sprite_sheet {

// Row 0 sits at the top of the texture, so its vertical offset is 1 and each row below is 1/rows lower.
inline eng::Vec2 offset(int k, int columns, int rows) {
    return {float(k % columns) / float(columns), 1.0f - float(k / columns) / float(rows)};
}

// Shows cell k on the material and moves k to the next cell. A sheet without columns or rows has no cells, and
// nothing steps.
inline void step(eng::Material& material, int& k, int columns, int rows) {
    if (columns < 1 || rows < 1) return;
    material.textureOffset = offset(k, columns, rows);
    k = (k + 1) % (columns * rows);
}

}  // namespace sprite_sheet
