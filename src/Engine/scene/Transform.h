// Where an object stands: position, rotation and scale relative to its parent.
#pragma once

#include "Engine/core/Math.h"

namespace eng {

class Object;

class Transform {
public:
    explicit Transform(Object& owner) : owner_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    Object& object() const { return owner_; }
    Transform* parent() const;

    Vec3 localPosition() const { return localPos_; }
    Quat localRotation() const { return localRot_; }
    Vec3 localScale() const { return localScale_; }
    // Setting what a transform already holds changes nothing, and marks nothing below it as moved.
    void setLocalPosition(Vec3 p);
    void setLocalRotation(Quat q);
    void setLocalPositionAndRotation(Vec3 p, Quat q);
    void setLocalScale(Vec3 s);
    void setLocalEulerAngles(Vec3 degrees) { setLocalRotation(fromEuler(degrees)); }

    Vec3 position() const;
    Quat rotation() const;
    Vec3 eulerAngles() const { return toEuler(rotation()); }
    Vec3 lossyScale() const;
    void setPosition(Vec3 p);
    void setRotation(Quat q);
    void setEulerAngles(Vec3 degrees) { setRotation(fromEuler(degrees)); }
    void setPositionAndRotation(Vec3 p, Quat q) {
        setPosition(p);
        setRotation(q);
    }

    Vec3 forward() const { return rotation() * kForward; }
    Vec3 right() const { return rotation() * kRight; }
    Vec3 up() const { return rotation() * kUp; }

    void translate(Vec3 worldDelta) { setPosition(position() + worldDelta); }
    // Rotates by Euler degrees about the object's own axes.
    void rotate(Vec3 degrees) { setLocalRotation(localRot_ * fromEuler(degrees)); }
    void lookAt(Vec3 target, Vec3 up = kUp) { setRotation(lookRotation(target - position(), up)); }

    const Mat4& worldMatrix() const;
    Vec3 transformPoint(Vec3 local) const { return Vec3(worldMatrix() * Vec4(local, 1)); }
    Vec3 inverseTransformPoint(Vec3 world) const { return Vec3(glm::inverse(worldMatrix()) * Vec4(world, 1)); }
    Vec3 transformDirection(Vec3 local) const { return rotation() * local; }

    // Copies world position and rotation from another transform.
    void copyPose(const Transform& other) { setPositionAndRotation(other.position(), other.rotation()); }

    // Bumped on every change of this transform or a parent's; renderers and physics compare it.
    uint64_t version() const;

private:
    friend class Object;
    void markDirty();

    Object& owner_;
    Vec3 localPos_{0};
    Quat localRot_{1, 0, 0, 0};
    Vec3 localScale_{1};
    mutable Mat4 world_{1};
    mutable bool dirty_ = true;
    uint64_t version_ = 1;
};

}  // namespace eng
