#include "Scripts/powers/SpriteMover.h"

#include "Scripts/powers/SpriteSheet.h"

void SpriteMover::start() { currentIndexes.assign(animatedMaterials.size(), 0); }

// The timer starts again from zero at each step, so a step comes on the first frame at or after each interval.
void SpriteMover::update() {
    timer += time().delta;
    if (timer < frameRate) return;
    timer = 0;
    for (size_t i = 0; i < animatedMaterials.size() && i < currentIndexes.size(); ++i)
        if (animatedMaterials[i]) sprite_sheet::step(*animatedMaterials[i], currentIndexes[i], columns, rows);
}
