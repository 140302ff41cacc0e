// The collider shapes as the simulation knows them, and the way back from a simulation object to its collider.
#include <btBulletDynamicsCommon.h>

#include <memory>

#include "Engine/physics/Collider.h"

namespace eng::bullet {

std::unique_ptr<btCollisionShape> makeShape(const ShapeDesc& d, Vec3 scale) {
    constexpr float kSmallest = 1e-3f;
    Vec3 s = glm::abs(scale);
    switch (d.kind) {
        case ShapeDesc::Kind::Box: {
            Vec3 half = glm::max(glm::abs(d.size) * s * 0.5f, Vec3(kSmallest));
            return std::make_unique<btBoxShape>(btVector3(half.x, half.y, half.z));
        }
        case ShapeDesc::Kind::Sphere:
            return std::make_unique<btSphereShape>(std::max(d.radius * std::max({s.x, s.y, s.z}), kSmallest));
        case ShapeDesc::Kind::Capsule: {
            int a = std::clamp(d.axis, 0, 2);
            float across = std::max(s[(a + 1) % 3], s[(a + 2) % 3]);
            float r = std::max(d.radius * across, kSmallest);
            // Our height runs end to end; the simulation's is the straight part between the caps.
            float straight = std::max(0.0f, d.height * s[a] - 2 * r);
            if (a == 0) return std::make_unique<btCapsuleShapeX>(r, straight);
            if (a == 2) return std::make_unique<btCapsuleShapeZ>(r, straight);
            return std::make_unique<btCapsuleShape>(r, straight);
        }
    }
    return nullptr;
}

// Every leaf shape carries its collider; a body's compound names the child that was touched by index.
Collider* colliderOf(const btCollisionObject& o, int childIndex) {
    const btCollisionShape* shape = o.getCollisionShape();
    if (shape->isCompound()) {
        auto* compound = static_cast<const btCompoundShape*>(shape);
        if (childIndex < 0 || childIndex >= compound->getNumChildShapes()) return nullptr;
        shape = compound->getChildShape(childIndex);
    }
    return static_cast<Collider*>(shape->getUserPointer());
}

}  // namespace eng::bullet
