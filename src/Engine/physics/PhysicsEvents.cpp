// Contacts and trigger overlaps: found by comparing each step's touching pairs with the last step's, then told to
// both parties once the step is over, so hooks may destroy, deactivate or reload freely.
#include <btBulletDynamicsCommon.h>

#include "Engine/physics/PhysicsSystem.h"
#include "Engine/scene/World.h"

namespace eng {

// Kept out of the headers so that only these sources see the simulation library.
btDiscreteDynamicsWorld& bulletWorld(PhysicsSystem::Impl& impl);
namespace bullet {
Collider* colliderOf(const btCollisionObject& o, int childIndex);
}

namespace {
Vec3 toVec(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
// A collider without a body counts as standing still, even when game code moves its object.
Vec3 velocityAt(const Collider& c, Vec3 point) {
    const Rigidbody* rb = c.attachedRigidbody();
    return rb ? rb->pointVelocity(point) : Vec3(0);
}
}  // namespace

// Builds this step's touching pairs from scratch, queues an event for each new pair and each ended
// overlap, then keeps the new sets for the next comparison. No hook runs here.
void PhysicsSystem::collectEvents() {
    btDispatcher& dispatcher = *bulletWorld(*impl_).getDispatcher();
    decltype(triggerPairs_) triggersNow;
    PairSet contactsNow;
    for (int i = 0, n = dispatcher.getNumManifolds(); i < n; ++i) {
        const btPersistentManifold& m = *dispatcher.getManifoldByIndexInternal(i);
        const btCollisionObject& o0 = *m.getBody0();
        const btCollisionObject& o1 = *m.getBody1();
        // One side without contact response is enough to make the pair a trigger overlap.
        const bool trigger = !o0.hasContactResponse() || !o1.hasContactResponse();
        for (int j = 0; j < m.getNumContacts(); ++j) {
            const btManifoldPoint& pt = m.getContactPoint(j);
            if (pt.getDistance() > 0) continue;  // near, not touching
            Collider* a = bullet::colliderOf(o0, pt.m_index0);
            Collider* b = bullet::colliderOf(o1, pt.m_index1);
            if (!a || !b || a == b) continue;
            uint64_t ka = keyOf(*a), kb = keyOf(*b);
            // Sorted so that a pair has one key whichever side the dispatcher names first: keys 9
            // and 4 give {4, 9} either way.
            PairKey key{std::min(ka, kb), std::max(ka, kb)};
            if (trigger) {
                // A pair may touch at several points; emplace succeeds for the first alone, so
                // four points still queue a single enter.
                if (triggersNow.emplace(key, std::pair{Ref<Collider>(a), Ref<Collider>(b)}).second &&
                    !triggerPairs_.contains(key))
                    events_.push_back({Event::Kind::TriggerEnter, a, b});
            } else if (contactsNow.insert(key).second && !contactPairs_.contains(key)) {
                // The normal points from b towards a.
                Vec3 point = toVec(pt.getPositionWorldOnB());
                // b's velocity as seen from a: with a at rest and b falling at 5, this is 5
                // downwards.
                Vec3 rel = velocityAt(*b, point) - velocityAt(*a, point);
                events_.push_back({Event::Kind::Contact, a, b, point, toVec(pt.m_normalWorldOnB), rel});
            }
        }
    }
    // Must run before the old set is replaced. Pairs dropped by forgetPairsOf are gone from it and
    // get no exit; ended contacts queue nothing.
    for (auto& [key, parties] : triggerPairs_)
        if (!triggersNow.contains(key)) events_.push_back({Event::Kind::TriggerExit, parties.first, parties.second});
    triggerPairs_ = std::move(triggersNow);
    contactPairs_ = std::move(contactsNow);
}

void PhysicsSystem::deliverEvents() {
    // Taken out of the member first, so that events queued while hooks run cannot disturb this
    // loop.
    auto events = std::move(events_);
    events_.clear();
    for (const Event& e : events) {
        switch (e.kind) {
            case Event::Kind::TriggerEnter:
            case Event::Kind::TriggerExit: {
                bool enter = e.kind == Event::Kind::TriggerEnter;
                tellTrigger(e.a, e.b, enter);
                tellTrigger(e.b, e.a, enter);
                break;
            }
            case Event::Kind::Contact:
                tellContact(e.a, e.b, e.point, e.normal, e.relativeVelocity);
                // Seen from the other side, the same hit has its normal and relative velocity
                // reversed.
                tellContact(e.b, e.a, e.point, -e.normal, -e.relativeVelocity);
                break;
        }
    }
}

// The collider's own object hears it, and so does its body's object when that is another one.
template <class Send>
static void tellBothObjects(const Ref<Collider>& self, const Ref<Collider>& other, Send&& send) {
    // A hook run earlier in this delivery may have destroyed either collider.
    Collider* s = self.get();
    if (!s || !other) return;
    Rigidbody* rb = s->attachedRigidbody();
    // Both objects are referenced before the first send, since its hook may destroy the body's
    // object or the other collider; hence the second check below.
    Ref<Object> own(&s->object());
    Ref<Object> carrier(rb && &rb->object() != &s->object() ? &rb->object() : nullptr);
    send(*own, *other);
    if (carrier && other) send(*carrier, *other);
}

void PhysicsSystem::tellTrigger(const Ref<Collider>& self, const Ref<Collider>& other, bool enter) {
    tellBothObjects(self, other, [&](Object& o, Collider& c) {
        if (enter)
            world_.sendTriggerEnter(o, c);
        else
            world_.sendTriggerExit(o, c);
    });
}

void PhysicsSystem::tellContact(const Ref<Collider>& self, const Ref<Collider>& other, Vec3 point, Vec3 normal,
                                Vec3 relVel) {
    tellBothObjects(self, other, [&](Object& o, Collider& c) {
        Collision hit{&c, c.attachedRigidbody(), point, normal, relVel};
        world_.sendCollision(o, hit);
    });
}

// A collider that comes back while still touching then counts as new and is reported again.
void PhysicsSystem::forgetPairsOf(const Collider& c) {
    const uint64_t k = keyOf(c);
    std::erase_if(triggerPairs_, [&](auto& p) { return p.first.a == k || p.first.b == k; });
    std::erase_if(contactPairs_, [&](const PairKey& p) { return p.a == k || p.b == k; });
}

}  // namespace eng
