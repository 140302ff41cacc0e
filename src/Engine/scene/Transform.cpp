/*
 * Stores an object's local pose and derives world values by walking the owner's parents. Changes
 * mark the owner's transforms dirty, and worldMatrix rebuilds its cached matrix when next read.
 */
#include "Engine/scene/Transform.h"

#include "Engine/scene/Object.h"

namespace eng {

Transform* Transform::parent() const {
    Object* p = owner_.parent();
    return p ? &p->transform() : nullptr;
}

void Transform::markDirty() { owner_.markTransformsDirty(); }

void Transform::setLocalPosition(Vec3 p) {
    if (p == localPos_) return;
    localPos_ = p;
    markDirty();
}
void Transform::setLocalRotation(Quat q) {
    // Normalised first, so the value compared and stored is a unit quaternion.
    q = glm::normalize(q);
    if (q == localRot_) return;
    localRot_ = q;
    markDirty();
}
void Transform::setLocalPositionAndRotation(Vec3 p, Quat q) {
    q = glm::normalize(q);
    if (p == localPos_ && q == localRot_) return;
    localPos_ = p;
    localRot_ = q;
    markDirty();
}
void Transform::setLocalScale(Vec3 s) {
    localScale_ = s;
    markDirty();
}

const Mat4& Transform::worldMatrix() const {
    if (dirty_) {
        // Scale applies first, then rotation, then translation: unrotated, with scale 2 and x
        // position 10, local x 1 lands at 12.
        Mat4 local = glm::translate(Mat4(1), localPos_) * glm::mat4_cast(localRot_) * glm::scale(Mat4(1), localScale_);
        Transform* p = parent();
        world_ = p ? p->worldMatrix() * local : local;
        dirty_ = false;
    }
    return world_;
}

Vec3 Transform::position() const { return Vec3(worldMatrix()[3]); }

// Multiplies the local rotations instead of reading the matrix, where scale is mixed in.
Quat Transform::rotation() const {
    Quat q = localRot_;
    for (Transform* p = parent(); p; p = p->parent()) q = p->localRot_ * q;
    return q;
}

Vec3 Transform::lossyScale() const {
    Vec3 s = localScale_;
    for (Transform* p = parent(); p; p = p->parent()) s *= p->localScale_;
    return s;
}

void Transform::setPosition(Vec3 p) {
    Transform* par = parent();
    setLocalPosition(par ? par->inverseTransformPoint(p) : p);
}

void Transform::setRotation(Quat q) {
    Transform* par = parent();
    // Solves parent * local = q for local, so rotation() gives q back.
    setLocalRotation(par ? glm::inverse(par->rotation()) * q : q);
}

uint64_t Transform::version() const { return version_; }

}  // namespace eng
