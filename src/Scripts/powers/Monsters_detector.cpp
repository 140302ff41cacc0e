/*
 * Compares the distance of each live enemy with the radius once a frame and calls setActive only
 * on a change; exactly on the radius counts as near.
 */
#include "Scripts/powers/Monsters_detector.h"

#include "Engine/core/Math.h"
#include "Engine/scene/Transform.h"

void Monsters_detector::update() {
    const eng::Vec3 here = transform().position();
    for (const auto& ref : enemies) {
        eng::Object* enemy = ref.get();
        if (!enemy) continue;
        const bool near = glm::distance(enemy->transform().position(), here) <= detectionRadius;
        if (enemy->activeSelf() != near) enemy->setActive(near);
    }
}
