// The simulation's world, the bodies and colliders in it, and keeping them in step with the scene.
#include "Engine/physics/PhysicsSystem.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <bit>
#include <cmath>

#include "Engine/scene/World.h"

namespace eng {

// Kept out of the headers so that only these sources see the simulation library.
namespace bullet {
std::unique_ptr<btCollisionShape> makeShape(const ShapeDesc& d, Vec3 scale);
}

namespace {

btVector3 toBt(Vec3 v) { return {v.x, v.y, v.z}; }
btQuaternion toBt(Quat q) { return {q.x, q.y, q.z, q.w}; }
Vec3 toVec(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
// Quat's constructor takes w first, while Bullet's takes it last.
Quat toQuat(const btQuaternion& q) { return Quat(q.w(), q.x(), q.y(), q.z()); }
btTransform pose(Vec3 p, Quat q) { return btTransform(toBt(q), toBt(p)); }

// Told apart by the pair filter, in each simulation object's user index.
enum Flags : int { kOnBody = 1, kDynamic = 2, kTrigger = 4 };

// Pairs worth a look: at least one side on a body, and a trigger or a dynamic body among them. Kinematic movers
// and static buildings never meet, which keeps a city cheap.
struct PairFilter : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        // Both sides must accept each other's layer. A body without solid shapes has group and
        // mask 0, so it fails here against everything.
        if (!(p0->m_collisionFilterGroup & p1->m_collisionFilterMask) ||
            !(p1->m_collisionFilterGroup & p0->m_collisionFilterMask))
            return false;
        auto* a = static_cast<const btCollisionObject*>(p0->m_clientObject);
        auto* b = static_cast<const btCollisionObject*>(p1->m_clientObject);
        int fa = a->getUserIndex(), fb = b->getUserIndex();
        if (!((fa | fb) & kOnBody)) return false;
        // Solids and triggers of one body share its id. Static colliders carry 0 and skip this
        // test.
        if (a->getUserIndex2() != 0 && a->getUserIndex2() == b->getUserIndex2()) return false;  // one body's own parts
        // A static trigger (4) against a kinematic body (1) gives 5 and passes; a static wall (0)
        // against the same body gives 1 and is dropped.
        return ((fa | fb) & (kTrigger | kDynamic)) != 0;
    }
};

// Per-step velocity factor of 1 / (1 + drag * dt), as the simulation's per-second damping.
float damping(float drag, float dt) {
    // Bullet scales velocity by (1 - damping)^dt, so the wanted factor is raised to 1 / dt here.
    // With drag 1 and dt 0.02 the damping is 1 - 1.02^-50, about 0.63, and a step then multiplies
    // by 1 / 1.02. Negative drag counts as none.
    return std::clamp(1 - std::pow(1 + std::max(drag, 0.0f) * dt, -1 / dt), 0.0f, 1.0f);
}

}  // namespace

// Takes one of three forms while attached: a solid on a body has a body but no object, as its
// shape sits in the compound; a trigger on a body has both; a static collider has an object and no
// body. detach tells them apart by these two pointers.
struct ColliderHandle {
    Collider* collider = nullptr;
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btCollisionObject> object;  // static colliders and triggers stand alone
    BodyHandle* body = nullptr;
    btTransform local;  // relative to the body's centre of mass
    uint64_t version = 0;
    int layer = 0;
};

struct BodyHandle {
    // The settings last handed to the simulation. fixedStep compares them with the component's
    // present values, which is how plain writes to its fields are noticed.
    struct Applied {
        float mass, drag, angularDrag;
        bool useGravity, isKinematic;
        Freeze constraints;
        Vec3 centerOfMass;
        int layer;
        bool operator==(const Applied&) const = default;
    };
    Rigidbody* rb = nullptr;
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btRigidBody> body;
    std::vector<ColliderHandle*> solids, triggers;
    Applied applied{};
    uint64_t version = 0;
    // The object's own pose, not the centre of mass, after the last two steps; frame blends
    // between them.
    Vec3 prevPos{0}, pos{0};
    Quat prevRot{1, 0, 0, 0}, rot{1, 0, 0, 0};
    bool driven = false;  // the last step's pose came from the simulation, so the transform is ours to write
    // Set once the resting pose has been written, so that frame stops touching the transform until
    // the body moves again.
    bool shownAtRest = false;
};

// The world is built from the members above it, so they must stay declared first. Bodies and
// colliders are declared after it and are destroyed before it, which is why the system's
// destructor takes them out of the world by hand.
struct PhysicsSystem::Impl {
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
    PairFilter filter;
    std::vector<std::unique_ptr<BodyHandle>> bodies;
    std::vector<std::unique_ptr<ColliderHandle>> colliders;
    std::vector<ColliderHandle*> statics;

    PhysicsSystem* self = nullptr;

    int groupOf(int layer) const { return int(1u << (layer & 31)); }
    int maskOf(int layer) const { return int(self->layerMasks_[layer & 31]); }

    // Walks from the collider's own object upwards. A Rigidbody that is not registered has no
    // handle and is passed over, so the collider falls to one further up.
    static BodyHandle* nearestBody(const Collider& c) {
        for (const Object* o = &c.object(); o; o = o->parent())
            if (auto* rb = o->get<Rigidbody>(); rb && rb->handle_) return rb->handle_;
        return nullptr;
    }

    // Bullet places a body by its centre of mass. An unrotated object at height 1 with its centre
    // of mass 0.5 up gives a body at height 1.5.
    btTransform bodyPose(const BodyHandle& b) const {
        const Transform& t = b.rb->transform();
        return pose(t.position() + t.rotation() * b.rb->centerOfMass(), t.rotation());
    }

    // The centre is scaled before it is turned: centre (0, 1, 0) under a scale of 2 lies 2 along
    // the object's own up axis.
    static btTransform colliderPose(const Collider& c) {
        const Transform& t = c.transform();
        return pose(t.position() + t.rotation() * (c.center() * t.lossyScale()), t.rotation());
    }

    void addLoose(ColliderHandle& h, int flags, int bodyId) {
        auto o = std::make_unique<btCollisionObject>();
        o->setCollisionShape(h.shape.get());
        o->setUserIndex(flags);
        o->setUserIndex2(bodyId);
        int cf = btCollisionObject::CF_STATIC_OBJECT;
        if (flags & kTrigger) cf |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
        o->setCollisionFlags(cf);
        // A trigger on a body is placed from the body's simulated pose, which may differ from the
        // transform that interpolation last wrote.
        o->setWorldTransform(h.body ? h.body->body->getWorldTransform() * h.local : colliderPose(*h.collider));
        // Asleep, so the step never refreshes its bounds; we do when it moves.
        o->setActivationState(ISLAND_SLEEPING);
        h.layer = h.collider->object().layer();
        world.addCollisionObject(o.get(), groupOf(h.layer), maskOf(h.layer));
        h.object = std::move(o);
    }

    // Needs a handle with an object of its own; solids in a compound take the layer of their
    // body's object instead.
    void followLayer(ColliderHandle& h) {
        int layer = h.collider->object().layer();
        if (layer == h.layer) return;
        h.layer = layer;
        h.object->getBroadphaseHandle()->m_collisionFilterGroup = groupOf(layer);
        h.object->getBroadphaseHandle()->m_collisionFilterMask = maskOf(layer);
        // Drops the pairs already found for this proxy so that they are filtered again under the
        // new layer.
        world.refreshBroadphaseProxy(h.object.get());
    }

    // Brings the simulated body in line with its component and its present shapes. It is taken out
    // and added back because Bullet settles the group, the mask and the list of moving bodies when
    // a body is added. So the body must already be in the world when this is called.
    void refreshBody(BodyHandle& b) {
        Rigidbody& rb = *b.rb;
        auto& body = *b.body;
        world.removeRigidBody(&body);
        b.compound->recalculateLocalAabb();
        const bool kinematic = rb.isKinematic;
        // Mass 0 makes a body immovable in Bullet, so a dynamic one is kept at 1e-4 or more.
        float mass = kinematic ? 0 : std::max(rb.mass, 1e-4f);
        btVector3 inertia(0, 0, 0);
        if (!kinematic) {
            // Without shapes there is nothing to work inertia out from, and zero inertia would
            // keep the body from turning. It gets that of a solid ball of radius 1: mass 5 gives 2
            // on each axis.
            if (b.compound->getNumChildShapes() > 0)
                b.compound->calculateLocalInertia(mass, inertia);
            else
                inertia = btVector3(mass, mass, mass) * 0.4f;
        }
        body.setMassProps(mass, inertia);
        body.updateInertiaTensor();
        // Read after setMassProps, which sets or clears the static flag according to the mass.
        int cf = body.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT;
        body.setCollisionFlags(kinematic ? cf | btCollisionObject::CF_KINEMATIC_OBJECT : cf);
        body.setUserIndex(kOnBody | (kinematic ? 0 : kDynamic));
        const float dt = self->world_.time().fixedDelta;
        body.setDamping(damping(rb.drag, dt), damping(rb.angularDrag, dt));
        // A factor of 0 on an axis stops motion along or about it; 1 leaves it free.
        auto factor = [&](Freeze x, Freeze y, Freeze z) {
            return btVector3(frozen(rb.constraints, x) ? 0 : 1, frozen(rb.constraints, y) ? 0 : 1,
                             frozen(rb.constraints, z) ? 0 : 1);
        };
        body.setLinearFactor(factor(Freeze::PositionX, Freeze::PositionY, Freeze::PositionZ));
        body.setAngularFactor(factor(Freeze::RotationX, Freeze::RotationY, Freeze::RotationZ));
        body.setFlags(rb.useGravity ? 0 : BT_DISABLE_WORLD_GRAVITY);
        const bool empty = b.compound->getNumChildShapes() == 0;
        const int layer = rb.object().layer();
        // Group 0 also marks an empty body for the ray and overlap queries and for
        // ignoreLayerCollision, which skip it.
        world.addRigidBody(&body, empty ? 0 : groupOf(layer), empty ? 0 : maskOf(layer));
        // The flag merely keeps the world from assigning its gravity on adding; a value from
        // before has to be cleared.
        if (!rb.useGravity) body.setGravity(btVector3(0, 0, 0));
        // A kinematic body must not fall asleep. The state is forced because the plain setter
        // refuses to leave DISABLE_DEACTIVATION, which would stick when a body turns dynamic.
        if (kinematic)
            body.forceActivationState(DISABLE_DEACTIVATION);
        else
            body.forceActivationState(ACTIVE_TAG);
        b.applied = {rb.mass,        rb.drag,        rb.angularDrag,    rb.useGravity,
                     rb.isKinematic, rb.constraints, rb.centerOfMass(), layer};
    }

    // Builds the shape afresh from the collider's present size and scale and files the handle
    // under its nearest body, or among the statics. The handle must be new or detached, or it
    // would be listed twice.
    void attach(ColliderHandle& h) {
        Collider& c = *h.collider;
        h.shape = bullet::makeShape(c.shape(), c.transform().lossyScale());
        // Lets an overlap query get from the touched child shape back to its collider.
        h.shape->setUserPointer(&c);
        h.version = c.transform().version();
        h.body = nearestBody(c);
        if (!h.body) {
            addLoose(h, c.isTrigger() ? kTrigger : 0, 0);
            statics.push_back(&h);
            return;
        }
        BodyHandle& b = *h.body;
        // With the body's centre of mass at x = 10 and the collider at x = 12, both unrotated, the
        // local offset is 2.
        h.local = bodyPose(b).inverse() * colliderPose(c);
        if (c.isTrigger()) {
            int flags = kOnBody | kTrigger | (b.rb->isKinematic ? 0 : kDynamic);
            addLoose(h, flags, int(b.rb->slot()));
            b.triggers.push_back(&h);
        } else {
            b.compound->addChildShape(h.local, h.shape.get());
            b.solids.push_back(&h);
            // Each solid changes the bounds and the inertia, and the first one gives the body its
            // layer.
            refreshBody(b);
        }
    }

    // Undoes attach but leaves the handle in the list of colliders, so it can be attached again.
    void detach(ColliderHandle& h) {
        if (h.object) {
            world.removeCollisionObject(h.object.get());
            h.object.reset();
            // Has to run while h.body is still set, as that picks the list.
            std::erase(h.body ? h.body->triggers : statics, &h);
        } else if (h.body) {
            h.body->compound->removeChildShape(h.shape.get());
            std::erase(h.body->solids, &h);
            refreshBody(*h.body);
        }
        // Freed last: until here the compound or the loose object pointed at it.
        h.shape.reset();
        h.body = nullptr;
    }

    // The body's colliders, taken out of the simulation; they go back with attach.
    std::vector<ColliderHandle*> detachAll(BodyHandle& b) {
        // A copy, because detach erases from the very lists being walked.
        std::vector<ColliderHandle*> parts = b.solids;
        parts.insert(parts.end(), b.triggers.begin(), b.triggers.end());
        for (auto* h : parts) detach(*h);
        return parts;
    }
};

btDiscreteDynamicsWorld& bulletWorld(PhysicsSystem::Impl& impl) { return impl.world; }

PhysicsSystem::PhysicsSystem(World& world) : world_(world), impl_(std::make_unique<Impl>()) {
    layerMasks_.fill(kAllLayers);
    impl_->self = this;
    impl_->world.setGravity(toBt(gravity_));
    // Sleeping objects then keep their old bounds during a step, so whoever moves one must call
    // updateSingleAabb, as fixedStep does.
    impl_->world.setForceUpdateAllAabbs(false);
    impl_->broadphase.m_prediction = 1;
    impl_->world.getPairCache()->setOverlapFilterCallback(&impl_->filter);
}

// Clearing the back pointers lets components outlive the system: their later onDisable and
// onDestroy find no system and do nothing. Solids have no object to remove, as they leave with
// their body.
PhysicsSystem::~PhysicsSystem() {
    for (auto& h : impl_->colliders) {
        if (h->object) impl_->world.removeCollisionObject(h->object.get());
        h->collider->handle_ = nullptr;
        h->collider->system_ = nullptr;
    }
    for (auto& b : impl_->bodies) {
        impl_->world.removeRigidBody(b->body.get());
        b->rb->handle_ = nullptr;
        b->rb->system_ = nullptr;
    }
}

void PhysicsSystem::setGravity(Vec3 g) {
    gravity_ = g;
    impl_->world.setGravity(toBt(g));
    // Bullet passes new gravity on to active bodies alone, so sleeping ones get it here. This does
    // not wake them.
    for (auto& b : impl_->bodies)
        if (b->rb->useGravity) b->body->setGravity(toBt(g));
}

void PhysicsSystem::ignoreLayerCollision(int a, int b, bool ignore) {
    a &= 31;
    b &= 31;
    // Set in both rows, since the filter asks both sides. Ignoring 3 and 5 clears bit 5 of row 3
    // and bit 3 of row 5.
    auto set = [&](int row, int col) {
        layerMasks_[row] = ignore ? layerMasks_[row] & ~(1u << col) : layerMasks_[row] | (1u << col);
    };
    set(a, b);
    set(b, a);
    // Pairs already found stay found unless the simulation looks again.
    auto& objects = impl_->world.getCollisionObjectArray();
    for (int i = 0; i < objects.size(); ++i) {
        btBroadphaseProxy* p = objects[i]->getBroadphaseHandle();
        if (!p || p->m_collisionFilterGroup == 0) continue;
        // The group is a single bit, so its trailing zeros give the layer: 8 is layer 3.
        int layer = std::countr_zero(uint32_t(p->m_collisionFilterGroup));
        p->m_collisionFilterMask = int(layerMasks_[layer]);
        impl_->world.refreshBroadphaseProxy(objects[i]);
    }
}

size_t PhysicsSystem::bodyCount() const { return impl_->bodies.size(); }
size_t PhysicsSystem::colliderCount() const { return impl_->colliders.size(); }

// Slot 2 with generation 5 gives 0x0000000200000005, so a slot used again under another generation
// has another key.
uint64_t PhysicsSystem::keyOf(const Collider& c) { return uint64_t(c.slot()) << 32 | c.generation(); }

// ---- registration ----

void PhysicsSystem::addBody(Rigidbody& rb) {
    // Adding a body twice does nothing.
    if (rb.handle_) return;
    auto owned = std::make_unique<BodyHandle>();
    BodyHandle& b = *owned;
    b.rb = &rb;
    b.compound = std::make_unique<btCompoundShape>();
    // Mass 1 is a placeholder that refreshBody replaces. There is no motion state: fixedStep
    // copies poses in both directions itself.
    btRigidBody::btRigidBodyConstructionInfo info(1, nullptr, b.compound.get());
    b.body = std::make_unique<btRigidBody>(info);
    b.body->setWorldTransform(impl_->bodyPose(b));
    b.body->setInterpolationWorldTransform(b.body->getWorldTransform());
    b.body->setUserIndex2(int(rb.slot()));
    b.body->setLinearVelocity(toBt(rb.velocity_));
    b.body->setAngularVelocity(toBt(rb.angularVelocity_));
    b.pos = b.prevPos = rb.position_ = rb.transform().position();
    b.rot = b.prevRot = rb.rotation_ = rb.transform().rotation();
    b.version = rb.transform().version();
    // Added with no group or mask just so that refreshBody, which begins by removing it, has
    // something to remove.
    impl_->world.addRigidBody(b.body.get(), 0, 0);
    // Set before the children are searched, because nearestBody recognises a body by its handle.
    rb.handle_ = &b;
    rb.system_ = this;
    impl_->bodies.push_back(std::move(owned));
    impl_->refreshBody(b);
    // Colliders already in the simulation that now belong to this body move into it.
    for (Collider* c : rb.object().getAllInChildren<Collider>(true))
        if (c->handle_ && Impl::nearestBody(*c) == &b && c->handle_->body != &b) {
            // Reached just for colliders whose nearest body is this one; those under a body of
            // their own further down stay there.
            impl_->detach(*c->handle_);
            impl_->attach(*c->handle_);
        }
}

// The order matters. Parts are detached while the body is still in the world, since detaching a
// solid refreshes it, and the handle is cleared before they are attached again, or nearestBody
// would find this body once more.
void PhysicsSystem::removeBody(Rigidbody& rb) {
    BodyHandle* b = rb.handle_;
    if (!b) return;
    auto parts = impl_->detachAll(*b);
    for (auto* h : parts) forgetPairsOf(*h->collider);
    impl_->world.removeRigidBody(b->body.get());
    rb.handle_ = nullptr;
    rb.system_ = nullptr;
    // Frees the handle, so b must not be used below.
    std::erase_if(impl_->bodies, [&](auto& p) { return p.get() == b; });
    // What the body carried falls to a body further up, or stands still.
    for (auto* h : parts) impl_->attach(*h);
}

void PhysicsSystem::addCollider(Collider& c) {
    if (c.handle_) return;
    auto owned = std::make_unique<ColliderHandle>();
    owned->collider = &c;
    c.handle_ = owned.get();
    c.system_ = this;
    impl_->attach(*owned);
    impl_->colliders.push_back(std::move(owned));
}

// Harmless to call twice: the second call finds no handle.
void PhysicsSystem::removeCollider(Collider& c) {
    ColliderHandle* h = c.handle_;
    if (!h) return;
    forgetPairsOf(c);
    impl_->detach(*h);
    c.handle_ = nullptr;
    c.system_ = nullptr;
    std::erase_if(impl_->colliders, [&](auto& p) { return p.get() == h; });
}

// Keeps the handle and the known pairs, so a trigger resized around something still inside it does
// not report a second enter.
void PhysicsSystem::rebuildCollider(Collider& c) {
    if (!c.handle_) return;
    impl_->detach(*c.handle_);
    impl_->attach(*c.handle_);
}

// ---- stepping ----

void PhysicsSystem::fixedStep(float dt) {
    // Hands the scene's changes to the simulation, steps it, collects events, reads poses and
    // velocities back, and runs the hooks last.
    Impl& m = *impl_;
    for (auto& owned : m.bodies) {
        BodyHandle& b = *owned;
        Rigidbody& rb = *b.rb;
        BodyHandle::Applied now{rb.mass,        rb.drag,        rb.angularDrag,    rb.useGravity,
                                rb.isKinematic, rb.constraints, rb.centerOfMass(), rb.object().layer()};
        if (now.centerOfMass != b.applied.centerOfMass) {
            // The parts' offsets are relative to the centre of mass, so all of them are worked out
            // again when it shifts.
            for (auto* h : m.detachAll(b)) m.attach(*h);
        }
        if (!(now == b.applied)) m.refreshBody(b);
        btRigidBody& body = *b.body;
        Transform& t = rb.transform();
        const bool moved = t.version() != b.version;
        const bool asked = rb.movePosition_ || rb.moveRotation_;
        if (moved || asked) {
            // Starts from the transform if game code moved it, otherwise from the last simulated
            // pose, as an interpolated transform may lag behind. A requested position or rotation
            // then overrides its half.
            Vec3 p = moved ? t.position() : b.pos;
            Quat q = moved ? t.rotation() : b.rot;
            p = rb.movePosition_.value_or(p);
            q = rb.moveRotation_.value_or(q);
            btTransform target = pose(p + q * rb.centerOfMass(), q);
            body.setWorldTransform(target);
            // A kinematic body keeps its old interpolation pose, from which Bullet works out the
            // velocity it pushes others with.
            if (!rb.isKinematic) {
                // Placed, not swept: nothing in between is touched.
                body.setInterpolationWorldTransform(target);
                // Both poses are set alike, so interpolation starts from the new place instead of
                // sliding across the jump.
                b.prevPos = b.pos = p;
                b.prevRot = b.rot = q;
                body.activate(true);
            }
        }
        // A kinematic body moved through its transform stays under the transform's control; one
        // moved by request is written back after the step.
        b.driven = !rb.isKinematic || asked;
        rb.movePosition_.reset();
        rb.moveRotation_.reset();
        if (!rb.isKinematic) {
            btVector3 lin = body.getLinearFactor(), ang = body.getAngularFactor();
            // Velocities that were set go in before changes, impulses and forces, which then add
            // to them. Setting a velocity bypasses the axis factors, so frozen axes are zeroed by
            // hand.
            if (rb.velocitySet_) body.setLinearVelocity(toBt(rb.velocity_) * lin);
            if (rb.angularVelocitySet_) body.setAngularVelocity(toBt(rb.angularVelocity_) * ang);
            Vec3 dw = rb.angularVelocityChange_ + rb.angularAcceleration_ * dt;
            if (dw != Vec3(0)) body.setAngularVelocity(body.getAngularVelocity() + toBt(dw) * ang);
            if (rb.impulse_ != Vec3(0)) body.applyCentralImpulse(toBt(rb.impulse_));
            if (rb.angularImpulse_ != Vec3(0)) body.applyTorqueImpulse(toBt(rb.angularImpulse_));
            if (rb.force_ != Vec3(0)) body.applyCentralForce(toBt(rb.force_));
            if (rb.torque_ != Vec3(0)) body.applyTorque(toBt(rb.torque_));
            const bool pushed = rb.velocitySet_ || rb.angularVelocitySet_ || dw != Vec3(0) || rb.impulse_ != Vec3(0) ||
                                rb.angularImpulse_ != Vec3(0) || rb.force_ != Vec3(0) || rb.torque_ != Vec3(0);
            if (pushed) body.activate(true);
            // Handled after the pushes, so a request to sleep wins over a push made in the same
            // step.
            if (rb.sleepRequest_ == Rigidbody::SleepRequest::Sleep) {
                body.setLinearVelocity(btVector3(0, 0, 0));
                body.setAngularVelocity(btVector3(0, 0, 0));
                body.setActivationState(ISLAND_SLEEPING);
            } else if (rb.sleepRequest_ == Rigidbody::SleepRequest::Wake) {
                body.activate(true);
            }
        }
        // Requests last for one step, and those made on a kinematic body are dropped here too.
        rb.force_ = rb.torque_ = rb.impulse_ = rb.angularImpulse_ = Vec3(0);
        rb.angularVelocityChange_ = rb.angularAcceleration_ = Vec3(0);
        rb.velocitySet_ = rb.angularVelocitySet_ = false;
        rb.sleepRequest_ = Rigidbody::SleepRequest::None;
        // Bullet looks for contacts at the poses held when the step starts, so triggers are
        // brought to their body's pose first.
        for (ColliderHandle* h : b.triggers) {
            h->object->setWorldTransform(body.getWorldTransform() * h->local);
            m.followLayer(*h);
            m.world.updateSingleAabb(h->object.get());
        }
    }
    // Static colliders follow their objects when game code moves them.
    for (ColliderHandle* h : m.statics) {
        const Object& o = h->collider->object();
        // Unmoved statics cost no more than this comparison.
        if (o.transform().version() == h->version && o.layer() == h->layer) continue;
        h->version = o.transform().version();
        h->object->setWorldTransform(Impl::colliderPose(*h->collider));
        m.followLayer(*h);
        m.world.updateSingleAabb(h->object.get());
    }

    // Zero substeps makes Bullet advance by exactly dt in one go, without saving up time of its
    // own.
    m.world.stepSimulation(dt, 0, dt);
    // Before the velocities are refreshed: contacts report how fast things met.
    collectEvents();

    for (auto& owned : m.bodies) {
        BodyHandle& b = *owned;
        Rigidbody& rb = *b.rb;
        const btRigidBody& body = *b.body;
        rb.sleeping_ = body.getActivationState() == ISLAND_SLEEPING;
        rb.velocity_ = toVec(body.getLinearVelocity());
        rb.angularVelocity_ = toVec(body.getAngularVelocity());
        b.prevPos = b.pos;
        b.prevRot = b.rot;
        const btTransform& w = body.getWorldTransform();
        b.rot = rb.rotation_ = toQuat(w.getRotation());
        // The reverse of bodyPose: a centre of mass at height 1.5 with an offset of 0.5 puts the
        // object back at 1.
        b.pos = rb.position_ = toVec(w.getOrigin()) - b.rot * rb.centerOfMass();
        // Interpolated bodies are written by frame instead. A body that did not move is left
        // alone.
        if (b.driven && !rb.interpolate && (b.pos != b.prevPos || b.rot != b.prevRot))
            rb.transform().setPositionAndRotation(b.pos, b.rot);
        // Taken after our own write, or the next step would mistake it for a move by game code.
        b.version = rb.transform().version();
    }
    // Comes after the loops over bodies, since a hook may add or remove them.
    deliverEvents();
}

void PhysicsSystem::frame(float, float) {
    const float k = world_.time().interpolation;
    for (auto& owned : impl_->bodies) {
        BodyHandle& b = *owned;
        Transform& t = b.rb->transform();
        // A body moved by game code since the step keeps that pose; the next step takes it up.
        if (!b.rb->interpolate || !b.driven || t.version() != b.version) continue;
        const bool still = b.pos == b.prevPos && b.rot == b.prevRot;
        if (still && b.shownAtRest) continue;
        // With previous x = 2, present x = 4 and k = 0.25, the object is shown at 2.5.
        t.setPositionAndRotation(lerp(b.prevPos, b.pos, k), glm::slerp(b.prevRot, b.rot, k));
        b.version = t.version();
        // The first frame at rest still writes the final pose; later ones skip it until a step
        // moves the body.
        b.shownAtRest = still;
    }
}

}  // namespace eng
