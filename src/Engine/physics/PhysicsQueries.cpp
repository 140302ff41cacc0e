// Rays, sphere sweeps and overlaps against the colliders in the simulation, and presses of the pointer.
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>

#include "Engine/graphics/Renderers.h"
#include "Engine/physics/PhysicsSystem.h"
#include "Engine/scene/World.h"

namespace eng {

// Kept out of the headers so that only these sources see the simulation library.
btDiscreteDynamicsWorld& bulletWorld(PhysicsSystem::Impl& impl);
namespace bullet {
Collider* colliderOf(const btCollisionObject& o, int childIndex);
}

namespace {

btVector3 toBt(Vec3 v) { return {v.x, v.y, v.z}; }
Vec3 toVec(const btVector3& v) { return {v.x(), v.y(), v.z()}; }

Collider* accepted(const btCollisionObject& o, int child, uint32_t mask) {
    Collider* c = bullet::colliderOf(o, child);
    return c && (mask >> (c->object().layer() & 31) & 1u) ? c : nullptr;
}

// Whether any collider of the object lies on a layer of the mask. Layers are judged per collider, since a body's
// parts may sit on layers of their own and a layer changed since the last step must count at once.
bool anyLayerIn(const btCollisionObject& o, uint32_t mask) {
    const btCollisionShape* shape = o.getCollisionShape();
    if (!shape->isCompound()) return accepted(o, -1, mask) != nullptr;
    const int children = static_cast<const btCompoundShape*>(shape)->getNumChildShapes();
    for (int i = 0; i < children; ++i)
        if (accepted(o, i, mask)) return true;
    return false;
}

// The cheap half of the test, before the shapes are met: a cast that starts inside a body the mask leaves out (a
// walker's own capsule) would otherwise pay for the whole overlap first.
bool worthALook(const btBroadphaseProxy* proxy, QueryTriggers triggers, uint32_t mask) {
    if (proxy->m_collisionFilterGroup == 0) return false;
    auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    if (!o->hasContactResponse() && triggers != QueryTriggers::Collide) return false;
    return mask == kAllLayers || anyLayerIn(*o, mask);
}

int childOf(const btCollisionWorld::LocalShapeInfo* info) { return info ? info->m_triangleIndex : -1; }

RaycastHit hitOf(Collider& c, Vec3 point, Vec3 normal, float distance) {
    return {&c, point, glm::normalize(normal), distance, c.attachedRigidbody()};
}

struct RayCollector : btCollisionWorld::RayResultCallback {
    uint32_t mask;
    QueryTriggers triggers;
    bool all;
    btVector3 from, to;
    std::vector<std::pair<float, RaycastHit>> hits;  // every hit, when asked for all
    std::optional<RaycastHit> closest;               // otherwise the nearest: no allocation per ray
    RayCollector(uint32_t m, QueryTriggers t, bool a, btVector3 f, btVector3 e)
        : mask(m), triggers(t), all(a), from(f), to(e) {
        // The default cast against a box wavers by a centimetre or more from one step to the next, more on large
        // boxes; a car's springs standing on such rays would never come to rest.
        m_flags |= btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
    }
    bool needsCollision(btBroadphaseProxy* proxy) const override { return worthALook(proxy, triggers, mask); }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorld) override {
        Collider* c = accepted(*r.m_collisionObject, childOf(r.m_localShapeInfo), mask);
        if (!c) return m_closestHitFraction;
        btVector3 normal = normalInWorld ? r.m_hitNormalLocal
                                         : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        float f = r.m_hitFraction;
        RaycastHit hit = hitOf(*c, toVec(from.lerp(to, f)), toVec(normal), f * (to - from).length());
        m_collisionObject = r.m_collisionObject;
        if (all) {
            hits.emplace_back(f, hit);
        } else {
            closest = hit;
            m_closestHitFraction = f;
        }
        return m_closestHitFraction;
    }
};

struct SweepCollector : btCollisionWorld::ConvexResultCallback {
    uint32_t mask;
    QueryTriggers triggers;
    float length;
    std::optional<RaycastHit> hit;
    SweepCollector(uint32_t m, QueryTriggers t, float l) : mask(m), triggers(t), length(l) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override { return worthALook(proxy, triggers, mask); }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorld) override {
        Collider* c = accepted(*r.m_hitCollisionObject, childOf(r.m_localShapeInfo), mask);
        if (!c) return m_closestHitFraction;
        btVector3 normal = normalInWorld ? r.m_hitNormalLocal
                                         : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        hit = hitOf(*c, toVec(r.m_hitPointLocal), toVec(normal), r.m_hitFraction * length);
        m_closestHitFraction = r.m_hitFraction;
        return m_closestHitFraction;
    }
};

struct OverlapCollector : btCollisionWorld::ContactResultCallback {
    uint32_t mask;
    QueryTriggers triggers;
    const btCollisionObject* probe;
    std::vector<Collider*> found;
    OverlapCollector(uint32_t m, QueryTriggers t, const btCollisionObject* p) : mask(m), triggers(t), probe(p) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override { return worthALook(proxy, triggers, mask); }
    btScalar addSingleResult(btManifoldPoint& pt, const btCollisionObjectWrapper* w0, int, int,
                             const btCollisionObjectWrapper* w1, int, int) override {
        if (pt.getDistance() > 0) return 0;
        // The wrapper holds the very child that was touched, so its shape names the collider.
        const btCollisionObjectWrapper* other = w0->getCollisionObject() == probe ? w1 : w0;
        auto* c = static_cast<Collider*>(other->getCollisionShape()->getUserPointer());
        if (c && (mask >> (c->object().layer() & 31) & 1u) && std::find(found.begin(), found.end(), c) == found.end())
            found.push_back(c);
        return 0;
    }
};

// A ray of unlimited length still needs an end the simulation can hold.
constexpr float kFar = 1e5f;

}  // namespace

std::vector<RaycastHit> PhysicsSystem::raycastAll(Vec3 origin, Vec3 direction, float maxDistance, uint32_t layerMask,
                                                  QueryTriggers triggers) const {
    float len = glm::length(direction);
    if (len <= 0 || !(maxDistance > 0)) return {};
    Vec3 end = origin + direction / len * std::min(maxDistance, kFar);
    RayCollector cb(layerMask, triggers, true, toBt(origin), toBt(end));
    bulletWorld(*impl_).rayTest(cb.from, cb.to, cb);
    std::sort(cb.hits.begin(), cb.hits.end(), [](auto& a, auto& b) { return a.first < b.first; });
    std::vector<RaycastHit> out;
    out.reserve(cb.hits.size());
    for (auto& [f, h] : cb.hits) out.push_back(h);
    return out;
}

std::optional<RaycastHit> PhysicsSystem::raycast(Vec3 origin, Vec3 direction, float maxDistance, uint32_t layerMask,
                                                 QueryTriggers triggers) const {
    float len = glm::length(direction);
    if (len <= 0 || !(maxDistance > 0)) return std::nullopt;
    Vec3 end = origin + direction / len * std::min(maxDistance, kFar);
    RayCollector cb(layerMask, triggers, false, toBt(origin), toBt(end));
    bulletWorld(*impl_).rayTest(cb.from, cb.to, cb);
    return cb.closest;
}

std::optional<RaycastHit> PhysicsSystem::sphereCast(Vec3 origin, float radius, Vec3 direction, float maxDistance,
                                                    uint32_t layerMask, QueryTriggers triggers) const {
    float len = glm::length(direction);
    if (len <= 0 || !(maxDistance > 0) || !(radius > 0)) return std::nullopt;
    float distance = std::min(maxDistance, kFar);
    btSphereShape sphere(radius);
    btTransform from(btQuaternion::getIdentity(), toBt(origin));
    btTransform to(btQuaternion::getIdentity(), toBt(origin + direction / len * distance));
    SweepCollector cb(layerMask, triggers, distance);
    bulletWorld(*impl_).convexSweepTest(&sphere, from, to, cb);
    return cb.hit;
}

std::vector<Collider*> PhysicsSystem::sphereOverlap(Vec3 center, float radius, uint32_t layerMask,
                                                    QueryTriggers triggers) const {
    if (!(radius > 0)) return {};
    btSphereShape sphere(radius);
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), toBt(center)));
    OverlapCollector cb(layerMask, triggers, &probe);
    bulletWorld(*impl_).contactTest(&probe, cb);
    return cb.found;
}

bool PhysicsSystem::pressAt(const Camera& camera, Vec2 viewportPoint, float aspect) {
    Vec3 origin, direction;
    camera.screenRay(viewportPoint, aspect, origin, direction);
    constexpr int kIgnoreRaycast = 2;
    auto hit = raycast(origin, direction, camera.farClip, ~(1u << kIgnoreRaycast), QueryTriggers::Collide);
    if (!hit) return false;
    world_.sendPointerPress(hit->collider->object());
    return true;
}

}  // namespace eng
