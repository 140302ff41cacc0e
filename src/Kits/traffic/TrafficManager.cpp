/*
 * Owns the pool of traffic agents: fills it from the factories, steps it with the physics and
 * moves strays back near the player. A step rebuilds the neighbour grid, moves the agents, then
 * passes the junctions on and recycles. That order matters, because movement uses the grid's agent
 * indices and leaves the requests by which junctions are settled. pickLane finds a free spot for
 * new and recycled agents alike. A vehicle let into a junction is counted there, so whatever
 * removes or relocates it must first call leaveJunction.
 */
#include "Kits/traffic/TrafficManager.h"

#include "Engine/physics/Collider.h"
#include "Engine/scene/World.h"
#include "Kits/traffic/TrafficInternals.h"

namespace eng {

TrafficManager::TrafficManager() : grid_(std::make_unique<Grid>()) {}
// Defined here because the vectors and the unique_ptr need Agent, Junction and Grid complete, and
// the header only declares them.
TrafficManager::~TrafficManager() = default;

bool TrafficManager::focus(Vec3& at) const {
    if (Object* p = player.get()) {
        at = p->transform().position();
        return true;
    }
    return false;
}

void TrafficManager::start() {
    if (!streets || streets->empty()) return;
    junctions_.assign(size_t(streets->nodeCount()), Junction{});
    if (!spawned_) spawnAll();
}

void TrafficManager::onDisable() {
    // A place still counted would keep updateJunctions from passing the junction on after the
    // traffic is switched on again.
    for (Agent& a : agents_) leaveJunction(a);
}

// The returned reference points into agents_, so it holds only until the vector grows or loses an
// element. Components the object already carries are kept and missing ones added.
TrafficManager::Agent& TrafficManager::makeAgent(Object& o, Kind kind, int variant) {
    Agent& a = agents_.emplace_back();
    a.kind = kind;
    a.variant = variant;
    a.object = o;
    if (o.parent() != &object()) o.setParent(&object(), false);
    if (kind == Kind::Car) {
        if (o.tag == "Untagged") o.tag = "Car";
        a.ai = o.get<TrafficCar>() ? o.get<TrafficCar>() : &o.add<TrafficCar>();
    } else if (kind == Kind::Walker) {
        Walker* w = o.get<Walker>() ? o.get<Walker>() : &o.add<Walker>();
        w->variant = variant;
        a.ai = w;
    } else {
        Cyclist* c = o.get<Cyclist>() ? o.get<Cyclist>() : &o.add<Cyclist>();
        c->variant = variant;
        a.ai = c;
    }
    if (!o.get<Collider>()) {
        if (kind == Kind::Car)
            o.add<BoxCollider>(carSize, Vec3(0, carSize.y * 0.5f, 0));
        else
            o.add<CapsuleCollider>(0.35f, 1.8f, 1, Vec3(0, 0.9f, 0));
    }
    Rigidbody* rb = o.get<Rigidbody>();
    if (!rb) {
        rb = &o.add<Rigidbody>();
        rb->isKinematic = true;
        rb->useGravity = false;
        rb->interpolate = true;
    }
    a.body = rb;
    a.animator = o.getInChildren<Animator>(true);
    // For a car, cruise is a share of the street's limit: 0.9 on a 12 m/s street gives 10.8. For
    // cyclists and walkers it is the speed itself in m/s.
    a.cruise = kind == Kind::Cyclist ? random().range(4.5f, 6.0f) : random().range(0.8f, 1.0f);
    if (kind == Kind::Walker) a.cruise = random().range(1.1f, 1.6f);
    a.rightSide = random().chance(0.5f);
    return a;
}

TrafficCar& TrafficManager::adopt(Object& o, LaneRef lane, float along) {
    if (junctions_.empty() && streets) junctions_.assign(size_t(streets->nodeCount()), Junction{});
    Agent& a = makeAgent(o, Kind::Car, 0);
    placeVehicle(a, lane, along);
    return static_cast<TrafficCar&>(*a.ai);
}

size_t TrafficManager::count(Kind k) const {
    size_t n = 0;
    for (const Agent& a : agents_) n += a.kind == k && a.object;
    return n;
}

int TrafficManager::countNear(Kind k, Vec3 at, float d) const {
    int n = 0;
    for (const Agent& a : agents_) n += a.kind == k && a.object && flatDistance(a.pos, at) <= d;
    return n;
}

void TrafficManager::spawnAll() {
    spawned_ = true;
    for (int i = 0; i < carCount; ++i) spawnOne(Kind::Car);
    for (int i = 0; i < walkerCount; ++i) spawnOne(Kind::Walker);
    for (int i = 0; i < cyclistCount; ++i) spawnOne(Kind::Cyclist);
}

static int variantsOf(const TrafficManager& m, TrafficManager::Kind k) {
    using K = TrafficManager::Kind;
    return std::max(1, k == K::Car ? m.carVariants : k == K::Walker ? m.walkerVariants : m.cyclistVariants);
}

void TrafficManager::spawnOne(Kind kind) {
    const Factory& make = kind == Kind::Car ? carFactory : kind == Kind::Walker ? walkerFactory : cyclistFactory;
    if (!make) return;
    LaneRef lane;
    float along = 0;
    if (!pickLane(lane, along, kind, false)) return;
    int variant = random().index(variantsOf(*this, kind));
    Object* made = nullptr;
    // `made` keeps the factory's object for makeAgent; the origin serves only until the place call
    // below moves it.
    world().spawn([&](World& w) -> Object& { return *(made = &make(w, variant)); }, Vec3(0), identityRotation(),
                  &object());
    Agent& a = makeAgent(*made, kind, variant);
    if (kind == Kind::Walker)
        placeWalker(a, lane.edge, lane.forward, lane.lane == 1, along);
    else
        placeVehicle(a, lane, along);
}

// A random spot on a street: near the player when there is one (and, for a recycled agent, not too near), and
// not on top of another.
bool TrafficManager::pickLane(LaneRef& lane, float& along, Kind kind, bool recycled) {
    const StreetGraph& g = *streets;
    Vec3 at(0);
    bool near = focus(at);
    nearEdges_.clear();
    for (int e = 0; e < g.edgeCount() && near; ++e) {
        const StreetEdge& s = g.edge(e);
        Vec3 a = g.node(s.from).position;
        float along = std::clamp(glm::dot(at - a, s.direction), 0.0f, s.length);
        // At the default radius of 220 a street qualifies when its nearest point lies within 198
        // m, so at least part of it is in reach.
        if (flatDistance(a + s.direction * along, at) < radius * 0.9f) nearEdges_.push_back(e);
    }
    if (near && nearEdges_.empty()) return false;
    for (int attempt = 0; attempt < 24; ++attempt) {
        int e = near ? nearEdges_[size_t(random().index(int(nearEdges_.size())))] : random().index(g.edgeCount());
        const StreetEdge& s = g.edge(e);
        bool forward = s.lanes(true) && (!s.lanes(false) || random().chance(0.5f));
        if (kind != Kind::Walker && s.lanes(forward) == 0) continue;
        lane = {e, forward, kind == Kind::Car ? random().index(std::max(1, s.lanes(forward))) : s.lanes(forward) - 1};
        if (kind == Kind::Walker) lane.lane = random().index(2);  // the pavement: 1 on the street's left
        LaneLine line = kind == Kind::Walker ? g.pavementLine(e, lane.lane == 1) : g.laneLine(lane);
        along = random().range(0.0f, line.length());
        Vec3 p = line.at(along);
        if (near) {
            float d = flatDistance(p, at);
            // At the defaults a spot must lie within 209 m, inside the 220 beyond which recycle
            // moves agents, and a recycled one at least 70 away. The 12 m gap round the player is
            // waived for the last four attempts.
            if (d > radius * 0.95f || (recycled && d < minSpawnDistance) || (attempt < 20 && d < 12)) continue;
        }
        // Vehicles need 7 m from other vehicles, walkers 1.5 m from other walkers; the two groups
        // are not checked against each other.
        float room = kind == Kind::Walker ? 1.5f : 7.0f;
        bool crowded = false;
        for (const Agent& o : agents_)
            if (o.object && o.vehicle() == (kind != Kind::Walker) && flatDistance(o.pos, p) < room) crowded = true;
        if (!crowded) return true;
    }
    return false;
}

void TrafficManager::write(Agent& a, Vec3 p, Vec3 heading, float dt) {
    Vec3 h = heading;
    h.y = 0;
    if (glm::length(h) > 1e-4f) {
        h = glm::normalize(h);
        // With a step of 0.02 s a vehicle's heading is blended 0.2 of the way to the new one, a
        // walker's 0.16; the cap prevents overshoot.
        float k = std::min(1.0f, dt * (a.vehicle() ? 10.0f : 8.0f));
        Vec3 blended = a.heading + (h - a.heading) * k;
        // Opposite headings can cancel out in the blend, leaving nothing to normalize; then the
        // new heading is taken outright.
        a.heading = glm::length(blended) > 1e-4f ? glm::normalize(blended) : h;
    }
    Quat q = lookRotation(a.heading) * angleAxis(a.yaw, kUp);
    if (Rigidbody* rb = a.body.get()) {
        rb->movePosition(p);
        rb->moveRotation(q);
    } else if (Object* o = a.object.get()) {
        o->transform().setPositionAndRotation(p, q);
    }
}

void TrafficManager::rebuildGrid() {
    Grid& g = *grid_;
    g.clear();
    for (size_t i = 0; i < agents_.size(); ++i) {
        const Agent& a = agents_[i];
        if (!a.object || !a.object->activeInHierarchy()) continue;
        Vec3 p = a.pos + a.shove;
        if (a.kind == Kind::Car) {
            // Circles of 1.15 m set 1.2 m before and behind the centre reach 2.35 m, just past the
            // default car's half length of 2.2.
            g.add({p + a.heading * 1.2f, 1.15f, int(i), a.speed, true});
            g.add({p - a.heading * 1.2f, 1.15f, int(i), a.speed, true});
        } else {
            g.add({p, a.kind == Kind::Cyclist ? 0.6f : 0.4f, int(i), a.speed, a.kind == Kind::Cyclist});
        }
    }
    // Obstacles carry agent -1 and vehicle false together: mayEnter tests vehicle before it
    // indexes agents_.
    for (const Ref<TrafficObstacle>& r : world().system<TrafficObstacles>().list)
        if (TrafficObstacle* o = r.get(); o && o->isActiveAndEnabled())
            g.add({o->transform().position(), o->radius, -1, 0, false});
}

void TrafficManager::fixedUpdate() {
    if (!streets || streets->empty()) return;
    if (junctions_.size() != size_t(streets->nodeCount())) junctions_.assign(size_t(streets->nodeCount()), {});
    float dt = time().fixedDelta;
    rebuildGrid();
    for (size_t i = 0; i < agents_.size(); ++i) {
        Agent& a = agents_[i];
        if (!a.object || !a.object->activeInHierarchy()) continue;
        if (a.kind == Kind::Walker)
            stepWalker(a, dt);
        else
            stepVehicle(a, i, dt);
    }
    updateJunctions(dt);
    recycle();
}

// A few agents a step: the lost are made again, the far moved back near the player.
void TrafficManager::recycle() {
    if (agents_.empty()) return;
    Vec3 at(0);
    bool near = focus(at);
    for (int n = 0; n < 4; ++n) {
        recycleCursor_ = (recycleCursor_ + 1) % agents_.size();
        Agent& a = agents_[recycleCursor_];
        Kind kind = a.kind;
        if (!a.object) {
            leaveJunction(a);
            agents_.erase(agents_.begin() + std::ptrdiff_t(recycleCursor_));
            spawnOne(kind);
            // The erase has shifted the agents and `a` no longer names this one, so the step ends
            // here.
            return;
        }
        // Without a player nothing counts as far, and a switched-off agent stays where it is.
        if (!near || flatDistance(a.pos, at) <= radius || !a.enabled()) continue;
        LaneRef lane;
        float along = 0;
        if (!pickLane(lane, along, kind, true)) continue;
        // Must come before placing: placeVehicle clears `granted` and plans for a new junction,
        // after which the old count could not be given back.
        leaveJunction(a);
        if (kind == Kind::Walker)
            placeWalker(a, lane.edge, lane.forward, lane.lane == 1, along);
        else
            placeVehicle(a, lane, along);
        return;
    }
}

}  // namespace eng
