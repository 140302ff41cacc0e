/*
 * Each frame it first eases toward a hover point, then turns to face the target from the place
 * just reached.
 */
#include "Scripts/missions/HelicopterAI.h"

#include "Engine/core/Math.h"
#include "Engine/scene/Transform.h"

namespace {

constexpr float kTiny = 0.00001f;

eng::Vec3 normalizedOrZero(eng::Vec3 v) {
    float len = glm::length(v);
    return len > kTiny ? v / len : eng::Vec3(0);
}

}  // namespace

void HelicopterAI::update() {
    eng::Object* t = target.get();
    if (!t) return;
    eng::Transform& self = transform();
    const float dt = time().delta;
    const eng::Vec3 goalPoint = t->transform().position();
    eng::Vec3 p = self.position();

    const eng::Vec3 across{goalPoint.x - p.x, 0, goalPoint.z - p.z};
    if (glm::length(across) > distance) {
        const eng::Vec3 d = normalizedOrZero(across);
        // The hover point lies on the helicopter's own side: from x = 35, with the target at x = 0
        // and distance 15, it is x = 15.
        const eng::Vec3 hover{goalPoint.x - d.x * distance, goalPoint.y + height, goalPoint.z - d.z * distance};
        // Clamped so a long frame cannot overshoot: at speed 5, 0.2 s or more lands exactly on the
        // hover point.
        p += (hover - p) * eng::clamp01(dt * speed);
        self.setPosition(p);
    }

    const eng::Vec3 facing = eng::toEuler(eng::lookRotation(normalizedOrZero(goalPoint - p), eng::kUp));
    const eng::Quat goal = eng::fromEuler({self.eulerAngles().x, facing.y, facing.z});
    self.setRotation(glm::slerp(self.rotation(), goal, eng::clamp01(dt * rotationSpeed)));
}
