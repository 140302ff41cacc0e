#include "Scripts/powers/SphereCaster.h"

#include "Engine/physics/PhysicsSystem.h"
#include "Engine/scene/Object.h"
#include "Engine/scene/Transform.h"
#include "Engine/scene/World.h"

// Reads what it sees and keeps nothing: its only use is to be looked at under a debugger.
void SphereCaster::update() {
    const eng::Vec3 position = transform().position();
    [[maybe_unused]] const eng::Vec3 forward = transform().forward();
    for (eng::Collider* target : world().system<eng::PhysicsSystem>().sphereOverlap(position, viewRadius, targetMask)) {
        [[maybe_unused]] const eng::Vec3 seen = target->transform().position();
    }
}
