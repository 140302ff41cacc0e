#include "Scripts/powers/PlayerProximitySphereCast.h"

#include <cmath>

#include "Engine/core/Math.h"
#include "Engine/scene/Transform.h"

// One pass over the list a frame, with no square root or angle for those out of range: the city holds well over a
// hundred civilians.
void PlayerProximitySphereCast::update() {
    const eng::Vec3 here = transform().position();
    const eng::Vec3 forward = transform().forward();
    const float radiusSq = detectionRadius * detectionRadius;
    const float minCos = std::cos(glm::radians(fieldOfView / 2));
    for (const auto& ref : Civillians) {
        eng::Object* civilian = ref.get();
        if (!civilian) continue;
        const eng::Vec3 d = civilian->transform().position() - here;
        const float distSq = glm::dot(d, d);
        bool shown = distSq <= radiusSq;
        // A tolerance on the cosine, so that a civilian exactly on the edge of the view counts as in it.
        if (shown && distSq > 0) shown = glm::dot(d, forward) >= (minCos - 1e-5f) * std::sqrt(distSq);
        if (civilian->activeSelf() != shown) civilian->setActive(shown);
    }
}

void PlayerProximitySphereCast::DisableAllCivillians() {
    for (const auto& ref : Civillians)
        if (eng::Object* civilian = ref.get()) civilian->setActive(false);
}
