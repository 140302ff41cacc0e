// Walkers: along a pavement to the corner, then round it onto the next street or across the road, waiting at the
// kerb while cars come.
#include <numbers>

#include "Engine/scene/World.h"
#include "Kits/traffic/TrafficInternals.h"

namespace eng {

namespace {

constexpr float kCornerChance = 0.6f;
constexpr float kKerbPatience = 8;  // seconds at the kerb before crossing anyway: the cars stop for walkers

// The pavement a walker keeps to: the right of its way when `rightSide`, named by the street's own sides.
bool pavementLeft(bool forward, bool rightSide) { return rightSide != forward; }

// Turning angle from `o` to `o2` towards one side, in (0, 2pi].
float sweep(Vec3 o, Vec3 o2, bool towardsLeft) {
    Vec3 side = rightOf(o) * (towardsLeft ? -1.0f : 1.0f);
    float a = std::atan2(glm::dot(o2, side), glm::dot(o2, o));
    return a <= 1e-4f ? a + 2 * std::numbers::pi_v<float> : a;
}

void play(TrafficManager::Agent& a, const char* state) {
    Animator* an = a.animator.get();
    if (an && an->hasState(state) && an->currentState() != state) an->crossFade(state, 0.25f);
}

}  // namespace

void TrafficManager::placeWalker(Agent& a, int edge, bool forward, bool leftPavement, float along) {
    a.edge = edge;
    a.forward = forward;
    a.rightSide = leftPavement != forward;
    a.speed = a.cruise;
    LaneLine line = streets->pavementLine(edge, leftPavement);
    a.pos = line.at(along);
    if (!forward) std::swap(line.start, line.end);
    a.heading = line.direction();
    if (glm::length(a.heading) < 1e-4f) a.heading = kForward;
    if (Object* o = a.object.get()) o->transform().setPositionAndRotation(a.pos, lookRotation(a.heading));
    a.pts[0] = line.end;
    a.count = 1;
    a.next = 0;
    a.crossAt = -1;
    play(a, "Walk");
}

void TrafficManager::planWalk(Agent& a) {
    const StreetGraph& g = *streets;
    const StreetEdge& e = g.edge(a.edge);
    int node = a.forward ? e.to : e.from;
    Vec3 out = a.forward ? -e.direction : e.direction;  // back along our street, seen from the junction
    int bestEdge = -1;
    float best = kNoLimit;
    for (int other : g.node(node).edges) {
        if (other == a.edge) continue;
        const StreetEdge& s = g.edge(other);
        float turn = sweep(out, s.from == node ? s.direction : -s.direction, a.rightSide);
        if (turn < best) best = turn, bestEdge = other;
    }
    a.count = 0;
    a.next = 0;
    a.crossAt = -1;
    if (bestEdge >= 0 && random().chance(kCornerChance)) {
        a.edge = bestEdge;
        a.forward = g.edge(bestEdge).from == node;
    } else {
        LaneLine cross = g.crossingLine(a.edge, !a.forward);
        bool left = pavementLeft(a.forward, a.rightSide);
        a.pts[size_t(a.count++)] = left ? cross.start : cross.end;
        a.pts[size_t(a.count++)] = left ? cross.end : cross.start;
        a.crossAt = 1;
        a.forward = !a.forward;
    }
    LaneLine line = g.pavementLine(a.edge, pavementLeft(a.forward, a.rightSide));
    if (!a.forward) std::swap(line.start, line.end);
    a.pts[size_t(a.count++)] = line.start;
    a.pts[size_t(a.count++)] = line.end;
}

void TrafficManager::stepWalker(Agent& a, float dt) {
    Walker* w = static_cast<Walker*>(a.ai.get());
    if (!a.enabled()) return;
    if (a.next == a.crossAt) {
        // On the kerb: cross when no car is coming, or when we have waited long enough.
        Vec3 mid = (a.pts[size_t(a.crossAt)] + a.pts[size_t(a.crossAt - 1)]) * 0.5f;
        bool coming = false;
        grid_->query(mid, 12, [&](const Grid::Entry& e) {
            if (e.vehicle && e.speed > 0.5f && flatDistance(e.p, mid) < 12) coming = true;
        });
        if (coming && a.waitTime < kKerbPatience) {
            a.waitTime += dt;
            w->waiting = true;
            play(a, "Idle");
            return;
        }
        a.waitTime = 0;
        a.crossAt = -1;
        w->waiting = false;
        play(a, "Walk");
    }
    float move = a.cruise * dt;
    while (move > 1e-5f) {
        Vec3 to = a.pts[size_t(a.next)];
        float d = flatDistance(a.pos, to);
        if (d > move) {
            a.pos += (to - a.pos) * (move / d);
            break;
        }
        a.pos = to;
        move -= d;
        if (++a.next >= a.count) planWalk(a);
        if (a.next == a.crossAt) break;
    }
    Vec3 ahead = a.pts[size_t(a.next)] - a.pos;
    a.speed = a.cruise;
    write(a, a.pos, std::hypot(ahead.x, ahead.z) > 0.05f ? ahead : a.heading, dt);
}

}  // namespace eng
