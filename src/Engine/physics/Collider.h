// The shapes that collide, block rays and fire triggers. A collider belongs to the body on its own object or on the
// nearest parent; without one it is static, and follows its object if game code moves it.
#pragma once

#include "Engine/physics/PhysicsTypes.h"
#include "Engine/scene/Component.h"

namespace eng {

class PhysicsSystem;
class Rigidbody;
struct ColliderHandle;

// A collider's shape in its object's own space, before the object's scale.
struct ShapeDesc {
    enum class Kind { Box, Sphere, Capsule } kind = Kind::Box;
    Vec3 size{1};  // box
    float radius = 0.5f;
    float height = 2;  // capsule, end to end
    int axis = 1;      // capsule: 0 x, 1 y, 2 z
};

class Collider : public Component {
public:
    Vec3 center() const { return center_; }
    void setCenter(Vec3 c);
    // A trigger blocks nothing; it reports what enters and leaves it.
    bool isTrigger() const { return trigger_; }
    void setTrigger(bool on);
    // The body on this object or the nearest parent, if any.
    Rigidbody* attachedRigidbody() const;

    virtual ShapeDesc shape() const = 0;

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

protected:
    // Rebuilds the collider in the simulation after a change of shape.
    void changed();

private:
    friend class PhysicsSystem;
    Vec3 center_{0};
    bool trigger_ = false;
    PhysicsSystem* system_ = nullptr;
    ColliderHandle* handle_ = nullptr;
};

class BoxCollider : public Collider {
public:
    BoxCollider() = default;
    explicit BoxCollider(Vec3 size, Vec3 center = Vec3(0)) : size_(size) { setCenter(center); }
    Vec3 size() const { return size_; }
    void setSize(Vec3 s) {
        size_ = s;
        changed();
    }
    ShapeDesc shape() const override { return {ShapeDesc::Kind::Box, size_}; }

private:
    Vec3 size_{1};
};

class SphereCollider : public Collider {
public:
    SphereCollider() = default;
    explicit SphereCollider(float radius, Vec3 center = Vec3(0)) : radius_(radius) { setCenter(center); }
    float radius() const { return radius_; }
    ShapeDesc shape() const override { return {ShapeDesc::Kind::Sphere, Vec3(0), radius_}; }

private:
    float radius_ = 0.5f;
};

class CapsuleCollider : public Collider {
public:
    CapsuleCollider() = default;
    CapsuleCollider(float radius, float height, int direction = 1, Vec3 center = Vec3(0))
        : radius_(radius), height_(height), direction_(direction) {
        setCenter(center);
    }
    float radius() const { return radius_; }
    float height() const { return height_; }
    int direction() const { return direction_; }
    ShapeDesc shape() const override { return {ShapeDesc::Kind::Capsule, Vec3(0), radius_, height_, direction_}; }

private:
    float radius_ = 0.5f, height_ = 2;
    int direction_ = 1;
};

}  // namespace eng
