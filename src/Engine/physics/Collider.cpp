/*
 * Passes a collider's life cycle and edits on to the physics system. system_ is null until the
 * collider is registered, so setters called earlier, such as from a constructor, just store values
 * that registration reads later.
 */
#include "Engine/physics/Collider.h"

#include "Engine/physics/PhysicsSystem.h"
#include "Engine/physics/Rigidbody.h"
#include "Engine/scene/World.h"

namespace eng {

void Collider::setCenter(Vec3 c) {
    center_ = c;
    changed();
}

void Collider::setTrigger(bool on) {
    trigger_ = on;
    changed();
}

Rigidbody* Collider::attachedRigidbody() const { return object().getInParent<Rigidbody>(); }

void Collider::changed() {
    if (system_) system_->rebuildCollider(*this);
}

void Collider::onEnable() { world().system<PhysicsSystem>().addCollider(*this); }

void Collider::onDisable() {
    if (system_) system_->removeCollider(*this);
}

void Collider::onDestroy() {
    if (system_) system_->removeCollider(*this);
}

}  // namespace eng
