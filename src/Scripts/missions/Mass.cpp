/*
 * Shifts the body's centre of mass down by one at start; an object without a body is left alone.
 */
#include "Scripts/missions/Mass.h"

#include "Engine/physics/Rigidbody.h"
#include "Engine/scene/Object.h"

void Mass::start() {
    if (auto* body = object().get<eng::Rigidbody>()) body->setCenterOfMass(body->centerOfMass() - eng::Vec3(0, 1, 0));
}
