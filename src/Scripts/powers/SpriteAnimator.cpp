#include "Scripts/powers/SpriteAnimator.h"

#include "Scripts/powers/SpriteSheet.h"

void SpriteAnimator::start() {
    spriteMaterials.clear();
    for (auto& renderer : spriteRenderers) {
        auto own = renderer->material ? std::make_shared<eng::Material>(*renderer->material)
                                      : std::make_shared<eng::Material>();
        renderer->material = own;
        spriteMaterials.push_back(std::move(own));
    }
    currentIndexes.assign(spriteMaterials.size(), 0);
}

// The timer starts again from zero at each step, so a step comes on the first frame at or after each interval.
void SpriteAnimator::update() {
    timer += time().delta;
    if (timer < frameRate) return;
    timer = 0;
    for (size_t i = 0; i < spriteMaterials.size(); ++i)
        sprite_sheet::step(*spriteMaterials[i], currentIndexes[i], columns, rows);
}
