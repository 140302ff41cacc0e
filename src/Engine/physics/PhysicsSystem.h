// The physics of a world: steps the simulation at the fixed rate, keeps bodies and transforms in step, reports
// contacts and triggers once the step is over, and answers ray, sphere and overlap queries.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "Engine/physics/Collider.h"
#include "Engine/physics/PhysicsTypes.h"
#include "Engine/physics/Rigidbody.h"
#include "Engine/scene/Ref.h"
#include "Engine/scene/System.h"

namespace eng {

class Camera;
class World;

class PhysicsSystem : public System {
public:
    explicit PhysicsSystem(World& world);
    ~PhysicsSystem() override;

    Vec3 gravity() const { return gravity_; }
    void setGravity(Vec3 g);

    // The layer collision matrix: colliders on layers that ignore each other neither touch nor trigger.
    void ignoreLayerCollision(int a, int b, bool ignore = true);

    // Queries see the poses of the last step, and colliders switched on since.
    std::optional<RaycastHit> raycast(Vec3 origin, Vec3 direction, float maxDistance = kNoLimit,
                                      uint32_t layerMask = kAllLayers, QueryTriggers = QueryTriggers::Ignore) const;
    // Nearest first.
    std::vector<RaycastHit> raycastAll(Vec3 origin, Vec3 direction, float maxDistance = kNoLimit,
                                       uint32_t layerMask = kAllLayers, QueryTriggers = QueryTriggers::Ignore) const;
    std::vector<Collider*> sphereOverlap(Vec3 center, float radius, uint32_t layerMask = kAllLayers,
                                         QueryTriggers = QueryTriggers::Ignore) const;
    std::optional<RaycastHit> sphereCast(Vec3 origin, float radius, Vec3 direction, float maxDistance = kNoLimit,
                                         uint32_t layerMask = kAllLayers, QueryTriggers = QueryTriggers::Ignore) const;

    // A press of the pointer at a viewport point (0..1, y down): the collider under it hears it. Triggers count;
    // the "Ignore Raycast" layer does not. Returns whether something was hit.
    bool pressAt(const Camera& camera, Vec2 viewportPoint, float aspect);

    void fixedStep(float dt) override;
    void frame(float gameDelta, float realDelta) override;

    size_t bodyCount() const;
    size_t colliderCount() const;

    struct Impl;

private:
    friend class Rigidbody;
    friend class Collider;
    friend struct Impl;

    void addBody(Rigidbody& rb);
    void removeBody(Rigidbody& rb);
    void addCollider(Collider& c);
    void removeCollider(Collider& c);
    void rebuildCollider(Collider& c);

    // Contacts and trigger overlaps: pairs of colliders, as of the last step.
    struct PairKey {
        uint64_t a, b;
        bool operator==(const PairKey&) const = default;
    };
    struct PairHash {
        size_t operator()(const PairKey& k) const { return std::hash<uint64_t>()(k.a * 0x9e3779b97f4a7c15ull ^ k.b); }
    };
    using PairSet = std::unordered_set<PairKey, PairHash>;
    struct Event {
        enum class Kind { TriggerEnter, TriggerExit, Contact } kind;
        Ref<Collider> a, b;
        Vec3 point{0}, normal{0}, relativeVelocity{0};  // as a sees the contact
    };
    static uint64_t keyOf(const Collider& c);
    void collectEvents();
    void deliverEvents();
    void tellTrigger(const Ref<Collider>& self, const Ref<Collider>& other, bool enter);
    void tellContact(const Ref<Collider>& self, const Ref<Collider>& other, Vec3 point, Vec3 normal, Vec3 relVel);
    void forgetPairsOf(const Collider& c);

    World& world_;
    std::unique_ptr<Impl> impl_;
    Vec3 gravity_{0, -9.81f, 0};
    std::array<uint32_t, 32> layerMasks_;
    // Trigger overlaps keep both parties, to name them in exits.
    std::unordered_map<PairKey, std::pair<Ref<Collider>, Ref<Collider>>, PairHash> triggerPairs_;
    PairSet contactPairs_;
    std::vector<Event> events_;
};

}  // namespace eng
