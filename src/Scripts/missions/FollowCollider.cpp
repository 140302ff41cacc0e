/*
 * Each update steps by at most speed times the frame time: 5 over 0.02 seconds gives 0.1.
 */
#include "Scripts/missions/FollowCollider.h"

#include "Engine/core/Math.h"
#include "Engine/scene/Transform.h"

void FollowCollider::update() {
    eng::Object* t = target.get();
    if (!t) return;
    transform().setPosition(eng::moveTowards(transform().position(), t->transform().position(), speed * time().delta));
}
