// Cars and cyclists: along a lane to its end, across the junction when it is their turn, and on to the next lane,
// slowing for whatever is in the way ahead.
#include "Engine/scene/World.h"
#include "Kits/traffic/TrafficInternals.h"

namespace eng {

namespace {

constexpr float kHold = 6;      // seconds one street keeps a busy junction while others wait
constexpr float kBrake = 4.5f;  // comfortable braking, m/s^2
constexpr float kAccel = 2.5f;
constexpr float kTurnSpeed = 6;    // through a bend, m/s
constexpr float kOtherWay = 6;     // seconds waiting for room beyond a junction before choosing another exit
constexpr float kGhostAfter = 15;  // seconds stuck behind a vehicle before easing past it

constexpr float kTurnWeight[] = {3, 1.5f, 1.5f, 0.2f};  // Straight, Left, Right, Back

float inset(const TrafficManager::Agent& a, const StreetGraph& g) {
    if (a.kind != TrafficManager::Kind::Cyclist) return 0;
    return g.edge(a.lane.edge).laneWidth * 0.5f - 0.55f;
}

void teleport(TrafficManager::Agent& a, Vec3 p, Vec3 heading) {
    a.pos = p;
    a.heading = heading;
    a.shove = Vec3(0);
    a.yaw = 0;
    Quat q = lookRotation(heading);
    // Placed through the transform, not swept: a kinematic body sent there by a move would slide from its old
    // pose, pushing whatever lies between.
    if (Object* o = a.object.get()) o->transform().setPositionAndRotation(p, q);
}

}  // namespace

void TrafficManager::placeVehicle(Agent& a, LaneRef lane, float along) {
    a.lane = lane;
    a.speed = 0;
    a.blocked = a.ghost = a.exitWait = 0;
    a.granted = false;
    LaneLine line = streets->laneLine(lane, inset(a, *streets));
    Vec3 dir = streets->laneDirection(lane);
    teleport(a, line.at(along), dir);
    planTurn(a);
}

void TrafficManager::planTurn(Agent& a, int avoidEdge) {
    const StreetGraph& g = *streets;
    int node = g.laneEnd(a.lane);
    g.turns(node, a.lane.edge, turns_);
    float total = 0;
    bool others = false;
    for (const Turn& t : turns_) others |= t.edge != avoidEdge;
    for (const Turn& t : turns_)
        if (!others || t.edge != avoidEdge) total += kTurnWeight[int(t.kind)];
    float pick = random().range(0.0f, total);
    Turn chosen = turns_.empty() ? Turn{a.lane.edge, !a.lane.forward, TurnKind::Back} : turns_.front();
    for (const Turn& t : turns_) {
        if (others && t.edge == avoidEdge) continue;
        chosen = t;
        if ((pick -= kTurnWeight[int(t.kind)]) <= 0) break;
    }
    a.turn = chosen.kind;
    a.nextLane = g.laneFor(chosen, a.lane.lane);
    if (a.kind == Kind::Cyclist) a.nextLane.lane = std::max(0, g.edge(chosen.edge).lanes(chosen.forward) - 1);
    g.turnPath(a.lane, a.nextLane, curve_, 6);
    float in0 = inset(a, g);
    Vec3 side0 = rightOf(g.laneDirection(a.lane)) * in0, side1 = rightOf(g.laneDirection(a.nextLane)) * in0;
    a.count = 0;
    a.pts[size_t(a.count++)] = g.laneLine(a.lane, in0).end;
    for (size_t i = 1; i < curve_.size(); ++i) {
        float t = float(i) / float(curve_.size() - 1);
        a.pts[size_t(a.count++)] = curve_[i] + side0 * (1 - t) + side1 * t;
    }
    a.pts[size_t(a.count++)] = g.laneLine(a.nextLane, in0).end;
    a.next = 0;
    a.junction = node;
    a.granted = false;
}

void TrafficManager::leaveJunction(Agent& a) {
    if (a.granted && a.junction >= 0 && size_t(a.junction) < junctions_.size()) {
        Junction& j = junctions_[size_t(a.junction)];
        j.inside = std::max(0, j.inside - 1);
    }
    a.granted = false;
}

// How far the way ahead is clear, measured from the vehicle's front; `look` when nothing is near.
float TrafficManager::clearAhead(const Agent& a, size_t index, float look, int& blocker) const {
    const bool car = a.kind == Kind::Car;
    const float halfWidth = car ? 1.0f : 0.35f, halfLength = car ? 2.2f : 0.9f;
    blocker = -1;
    Vec3 p = a.pos;
    float travelled = 0;
    int k = a.next;
    while (travelled < look && k < a.count) {
        Vec3 seg = a.pts[size_t(k)] - p;
        float len = std::hypot(seg.x, seg.z);
        float step = std::min(2.0f, std::max(len, 0.01f));
        if (len < 1e-3f) {
            ++k;
            continue;
        }
        p += seg * (step / len);
        travelled += step;
        if (step >= len) ++k;
        float hit = kNoLimit;
        grid_->query(p, halfWidth + 1.2f, [&](const Grid::Entry& e) {
            if (e.agent == int(index)) return;
            if (flatDistance(e.p, p) > halfWidth + e.r) return;
            Vec3 rel = e.p - a.pos;
            if (rel.x * a.heading.x + rel.z * a.heading.z < 0) return;  // behind us
            if (e.agent >= 0) {
                const Agent& o = agents_[size_t(e.agent)];
                if (e.vehicle && o.blocker == int(index) && int(index) < e.agent) return;  // each waits for the other
                if (e.vehicle && a.ghost > 0) return;
            }
            hit = travelled;
            blocker = e.agent;
        });
        if (hit < kNoLimit) return std::max(0.0f, hit - halfLength);
    }
    return look;
}

// Asks the junction ahead to let this vehicle in: its street must hold the junction, and the lane beyond must
// have room, so that nobody stops inside the box.
bool TrafficManager::mayEnter(Agent& a) {
    const StreetGraph& g = *streets;
    const StreetNode& n = g.node(a.junction);
    Vec3 exit = a.pts[size_t(a.count - 2)] + g.laneDirection(a.nextLane) * 3.0f;
    bool room = true;
    grid_->query(exit, 3.5f, [&](const Grid::Entry& e) {
        if (e.vehicle && e.speed < 3 && flatDistance(e.p, exit) < 3.5f && agents_[size_t(e.agent)].ai != a.ai)
            room = false;
    });
    if (!room) {
        if ((a.exitWait += time().fixedDelta) > kOtherWay) {
            a.exitWait = 0;
            planTurn(a, a.nextLane.edge);
        }
        return false;
    }
    a.exitWait = 0;
    if (n.edges.size() <= 2) return true;
    int slot = 0;
    while (slot < int(n.edges.size()) && n.edges[size_t(slot)] != a.lane.edge) ++slot;
    Junction& j = junctions_[size_t(a.junction)];
    uint32_t mine = 1u << (slot & 31);
    j.waitingNow |= mine;
    bool othersWait = ((j.waiting | j.waitingNow) & ~mine) != 0;
    return j.approach == slot && !(j.held > kHold && othersWait);
}

// Passes each busy junction from street to street in turn, once the vehicles it let in have left it.
void TrafficManager::updateJunctions(float dt) {
    for (size_t n = 0; n < junctions_.size(); ++n) {
        Junction& j = junctions_[n];
        if (j.approach < 0 && !j.waitingNow) continue;
        j.held += dt;
        uint32_t mask = j.waitingNow;
        uint32_t current = j.approach >= 0 ? 1u << j.approach : 0;
        bool idle = !(mask & current);
        if (j.inside == 0 && (j.approach < 0 || idle || (j.held > kHold && (mask & ~current)))) {
            int slots = int(streets->node(int(n)).edges.size());
            int pick = -1;
            for (int k = 1; k <= slots && pick < 0; ++k) {
                int s = (std::max(j.approach, 0) + k) % slots;
                if (mask & (1u << s)) pick = s;
            }
            if (pick != j.approach) j.held = 0;
            j.approach = pick;
        }
        j.waiting = mask;
        j.waitingNow = 0;
    }
}

void TrafficManager::stepVehicle(Agent& a, size_t index, float dt) {
    TrafficCar* car = a.kind == Kind::Car ? static_cast<TrafficCar*>(a.ai.get()) : nullptr;
    if (!a.enabled()) {
        a.speed = 0;
        leaveJunction(a);
        if (car) car->speed = 0;
        return;
    }
    const StreetGraph& g = *streets;
    if (car && car->stunned > 0) {
        car->stunned -= dt;
        a.shove += car->shoveVelocity * dt;
        car->shoveVelocity *= std::max(0.0f, 1 - 2.5f * dt);
        a.yaw += car->spin * dt;
        car->spin *= std::max(0.0f, 1 - 2.5f * dt);
        a.speed = car->speed = 0;
        car->temporaryStop = true;
        write(a, a.pos + a.shove, a.heading, dt);
        return;
    }
    a.shove *= std::max(0.0f, 1 - 1.2f * dt);  // back into the lane
    a.yaw *= std::max(0.0f, 1 - 1.2f * dt);

    float limit = a.kind == Kind::Car ? g.edge(a.lane.edge).speedLimit * a.cruise : a.cruise;
    float look = 6 + a.speed + a.speed * a.speed / (2 * kBrake);
    a.ghost = std::max(0.0f, a.ghost - dt);
    float gap = clearAhead(a, index, look, a.blocker);
    if (a.next >= 1 && a.turn != TurnKind::Straight) limit = std::min(limit, kTurnSpeed);
    if (a.next == 0) {
        float toLine = flatDistance(a.pos, a.pts[0]);
        if (!a.granted && toLine < 14) {
            a.granted = mayEnter(a);
            if (a.granted) ++junctions_[size_t(a.junction)].inside;
        }
        if (!a.granted) gap = std::min(gap, std::max(0.0f, toLine - (a.kind == Kind::Car ? 2.4f : 1.0f)));
        if (a.turn != TurnKind::Straight)
            limit = std::min(limit, std::sqrt(kTurnSpeed * kTurnSpeed + 2 * kBrake * toLine));
    }
    float target = std::min(limit, std::sqrt(2 * kBrake * std::max(0.0f, gap - 1.0f)));
    a.speed = target > a.speed ? std::min(target, a.speed + kAccel * dt) : std::max(target, a.speed - 3 * kBrake * dt);
    bool stopped = a.speed < 0.3f && target < 0.3f;
    a.blocked = stopped ? a.blocked + dt : 0;
    if (a.blocked > kGhostAfter && a.blocker >= 0 && agents_[size_t(a.blocker)].vehicle()) a.ghost = 4, a.blocked = 0;

    float move = a.speed * dt;
    while (move > 1e-5f && a.next < a.count - 1) {
        Vec3 to = a.pts[size_t(a.next)];
        float d = flatDistance(a.pos, to);
        if (d > move) {
            a.pos += (to - a.pos) * (move / d);
            break;
        }
        a.pos = to;
        move -= d;
        if (++a.next == a.count - 1) {  // at the start of the next lane
            leaveJunction(a);
            a.lane = a.nextLane;
            planTurn(a);
        }
    }
    Vec3 ahead = a.pts[size_t(a.next)] - a.pos;
    if (car) {
        car->speed = a.speed;
        car->temporaryStop = stopped;
    }
    write(a, a.pos + a.shove, std::hypot(ahead.x, ahead.z) > 0.05f ? ahead : a.heading, dt);
}

}  // namespace eng
