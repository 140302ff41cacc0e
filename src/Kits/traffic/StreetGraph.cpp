/*
 * Keeps streets as edges between nodes and works out lanes, pavements, crossings, turns and routes
 * from them on request. Adding an edge refits the junction radius at both its ends, and insetEnds
 * cuts lane and pavement lines back by that radius; crossings and turn curves build on those
 * lines. Because no line is stored, geometry asked for after a street is added already reflects
 * it.
 */
#include "Kits/traffic/StreetGraph.h"

#include <limits>
#include <queue>

namespace eng {

Vec3 LaneLine::direction() const {
    Vec3 d = end - start;
    float l = glm::length(d);
    return l > 1e-5f ? d / l : Vec3(0);
}

// The distance is in metres from the start and is held to the line; a line with no length gives
// its start.
Vec3 LaneLine::at(float distance) const {
    float l = length();
    return l > 1e-5f ? start + (end - start) * std::clamp(distance / l, 0.0f, 1.0f) : start;
}

int StreetGraph::addNode(Vec3 position) {
    nodes_.push_back({position, {}, 0});
    return int(nodes_.size()) - 1;
}

// Returns the new edge's index, or -1 for a street from a node to itself or with an unknown node.
int StreetGraph::addEdge(int from, int to, const StreetDesc& desc) {
    if (from == to || from < 0 || to < 0 || from >= nodeCount() || to >= nodeCount()) return -1;
    StreetEdge e;
    static_cast<StreetDesc&>(e) = desc;
    e.from = from;
    e.to = to;
    Vec3 d = nodes_[size_t(to)].position - nodes_[size_t(from)].position;
    // Length and direction are flat, so a slope between the nodes does not count; nodes at the
    // same spot fall back to kForward.
    d.y = 0;
    e.length = glm::length(d);
    e.direction = e.length > 1e-5f ? d / e.length : kForward;
    edges_.push_back(e);
    int id = int(edges_.size()) - 1;
    nodes_[size_t(from)].edges.push_back(id);
    nodes_[size_t(to)].edges.push_back(id);
    // Runs after the id is in both nodes' lists, as the fit reads them. A new street can also
    // widen the box for those already there.
    fitJunction(from);
    fitJunction(to);
    return id;
}

// The box must clear the widest street that crosses here, pavements included, so that lanes and pavements start
// outside the crossing traffic.
void StreetGraph::fitJunction(int n) {
    StreetNode& node = nodes_[size_t(n)];
    float r = 0;
    for (int e : node.edges) {
        const StreetEdge& s = edges_[size_t(e)];
        // Pavements count only from three streets up: a half width of 4 with pavements of 2 gives
        // 4 at a bend and 6 at a crossing.
        r = std::max(r, s.halfWidth() + (node.edges.size() > 2 ? std::max(s.pavementLeft, s.pavementRight) : 0.0f));
    }
    // A dead end has no box, so its lanes run right up to the node.
    node.radius = node.edges.size() > 1 ? r : 0;
}

void StreetGraph::bounds(Vec3& min, Vec3& max) const {
    // Starts as an inside-out box that any street end will replace. Nodes without streets are not
    // counted, and with no streets at all both corners become zero.
    min = Vec3(std::numeric_limits<float>::max());
    max = -min;
    for (const StreetEdge& e : edges_) {
        float pad = e.halfWidth() + std::max(e.pavementLeft, e.pavementRight);
        for (int n : {e.from, e.to}) {
            min = glm::min(min, nodes_[size_t(n)].position - Vec3(pad));
            max = glm::max(max, nodes_[size_t(n)].position + Vec3(pad));
        }
    }
    if (edges_.empty()) min = max = Vec3(0);
}

int StreetGraph::laneEnd(LaneRef l) const {
    const StreetEdge& e = edge(l.edge);
    return l.forward ? e.to : e.from;
}

int StreetGraph::laneStart(LaneRef l) const {
    const StreetEdge& e = edge(l.edge);
    return l.forward ? e.from : e.to;
}

Vec3 StreetGraph::laneDirection(LaneRef l) const {
    const StreetEdge& e = edge(l.edge);
    return l.forward ? e.direction : -e.direction;
}

// The offset is to the right of the lane's own travel, with lane 0 next to the divider. With a
// half width of 4.5, lanes 3 wide and one going backward, the divider is at -1.5: forward lane 0
// lies at 0, and backward lane 0 at 1.5 + 1.5 = 3.
float StreetGraph::laneOffset(LaneRef l) const {
    const StreetEdge& e = edge(l.edge);
    float divider = -e.halfWidth() + float(e.lanesBackward) * e.laneWidth;  // to the street's own right
    float centre = (float(l.lane) + 0.5f) * e.laneWidth;
    return l.forward ? divider + centre : centre - divider;
}

// Both ends pulled back by their junction boxes; a street too short for that shrinks to its middle.
static void insetEnds(Vec3 a, Vec3 b, Vec3 dir, float ra, float rb, float length, Vec3& start, Vec3& end) {
    float room = length - ra - rb;
    // A street of 10 between radii 6 and 5 has room -1. The middle is 5.5, so the cuts become 5.25
    // and 4.25 and leave a stub half a metre long that still runs forward.
    if (room < 0.5f) {
        float mid = (ra + length - rb) * 0.5f;
        ra = std::clamp(mid - 0.25f, 0.0f, length);
        rb = std::clamp(length - mid - 0.25f, 0.0f, length);
    }
    start = a + dir * ra;
    end = b - dir * rb;
}

// The line runs in the direction of travel, so a backward lane starts at the edge's `to` node. A
// positive inset shifts it to the right of that travel.
LaneLine StreetGraph::laneLine(LaneRef l, float inset) const {
    const StreetEdge& e = edge(l.edge);
    const StreetNode& a = node(laneStart(l));
    const StreetNode& b = node(laneEnd(l));
    Vec3 dir = laneDirection(l);
    Vec3 side = rightOf(dir) * (laneOffset(l) + inset);
    LaneLine out;
    insetEnds(a.position, b.position, dir, a.radius, b.radius, e.length, out.start, out.end);
    out.start += side;
    out.end += side;
    return out;
}

// Runs from `from` to `to` on both sides, whichever way the traffic goes.
LaneLine StreetGraph::pavementLine(int i, bool left) const {
    const StreetEdge& e = edge(i);
    const StreetNode& a = node(e.from);
    const StreetNode& b = node(e.to);
    float w = left ? e.pavementLeft : e.pavementRight;
    Vec3 side = rightOf(e.direction) * ((e.halfWidth() + w * 0.5f) * (left ? -1.0f : 1.0f));
    LaneLine out;
    insetEnds(a.position, b.position, e.direction, a.radius, b.radius, e.length, out.start, out.end);
    out.start += side;
    out.end += side;
    return out;
}

LaneLine StreetGraph::crossingLine(int i, bool atFrom) const {
    const StreetEdge& e = edge(i);
    LaneLine l = pavementLine(i, true), r = pavementLine(i, false);
    // Moves the crossing from the end of the pavement lines towards the junction by half the
    // narrower pavement: widths of 2 and 3 shift it by 1. It runs from the left pavement to the
    // right one.
    float back = std::min(e.pavementLeft, e.pavementRight) * 0.5f;
    Vec3 shift = e.direction * (atFrom ? -back : back);
    return atFrom ? LaneLine{l.start + shift, r.start + shift} : LaneLine{l.end + shift, r.end + shift};
}

TurnKind StreetGraph::turnKind(Vec3 in, Vec3 out) const {
    // Both directions must be unit vectors. Above 0.8 is a bend of less than about 37 degrees,
    // below -0.9 one of more than about 154. Going in along +z and out along +x gives a cross y of
    // 1, a right turn.
    float d = glm::dot(in, out);
    if (d > 0.8f) return TurnKind::Straight;
    if (d < -0.9f) return TurnKind::Back;
    return glm::cross(in, out).y > 0 ? TurnKind::Right : TurnKind::Left;
}

void StreetGraph::turns(int n, int arriving, std::vector<Turn>& out) const {
    out.clear();
    const StreetNode& nd = node(n);
    const StreetEdge& in = edge(arriving);
    // Points towards the junction whichever way the arriving street was laid.
    Vec3 inDir = in.to == n ? in.direction : -in.direction;
    for (int e : nd.edges) {
        if (e == arriving) continue;
        const StreetEdge& s = edge(e);
        bool forward = s.from == n;
        // A street without lanes leading away from this node cannot be entered.
        if (s.lanes(forward) == 0) continue;
        out.push_back({e, forward, turnKind(inDir, forward ? s.direction : -s.direction)});
    }
    // Turning back is offered only when no other street can be taken and the arriving one has
    // lanes going back.
    if (out.empty() && in.lanes(in.from == n)) out.push_back({arriving, in.from == n, TurnKind::Back});
}

LaneRef StreetGraph::laneFor(const Turn& t, int lane) const {
    int lanes = edge(t.edge).lanes(t.forward);
    // Keeps the lane number where it exists: lane 2 into a street of two lanes becomes lane 1.
    return {t.edge, t.forward, std::clamp(lane, 0, std::max(0, lanes - 1))};
}

void StreetGraph::turnPath(LaneRef in, LaneRef out, std::vector<Vec3>& points, int segments) const {
    Vec3 p0 = laneLine(in).end, p3 = laneLine(out).start;
    Vec3 d0 = laneDirection(in), d3 = laneDirection(out);
    // The handles of a cubic Bezier curve lie along the lanes, so the path leaves and joins them
    // without a kink. A gap of 12 gives handles of 6, and a tiny gap still gets 1.
    float k = std::max(1.0f, glm::length(p3 - p0) * 0.5f);
    if (glm::dot(d0, d3) < -0.9f) k = std::max(k, node(laneEnd(in)).radius + 2.0f);  // a U-turn needs room
    Vec3 p1 = p0 + d0 * k, p2 = p3 - d3 * k;
    points.clear();
    // Gives segments + 1 points, both ends included; segments must be at least 1, as it is the
    // divisor.
    for (int i = 0; i <= segments; ++i) {
        float t = float(i) / float(segments), u = 1 - t;
        points.push_back(p0 * (u * u * u) + p1 * (3 * u * u * t) + p2 * (3 * u * t * t) + p3 * (t * t * t));
    }
}

// Tries every street and compares distances on the ground plane. The point found takes the height
// of the street's `from` node, because the direction is flat. On a tie the earlier street wins.
StreetPoint StreetGraph::nearestPoint(Vec3 p) const {
    StreetPoint best;
    best.distance = std::numeric_limits<float>::max();
    for (int i = 0; i < edgeCount(); ++i) {
        const StreetEdge& e = edges_[size_t(i)];
        Vec3 a = nodes_[size_t(e.from)].position;
        Vec3 flat = p - a;
        flat.y = 0;
        float along = std::clamp(glm::dot(flat, e.direction), 0.0f, e.length);
        Vec3 q = a + e.direction * along;
        Vec3 off = p - q;
        off.y = 0;
        float d = glm::length(off);
        if (d < best.distance) best = {i, along, q, d};
    }
    return best;
}

LaneRef StreetGraph::nearestLane(Vec3 p, Vec3 heading) const {
    StreetPoint sp = nearestPoint(p);
    if (sp.edge < 0) return {};
    const StreetEdge& e = edge(sp.edge);
    float lateral = glm::dot(p - sp.point, rightOf(e.direction));
    // A given heading decides the direction of travel; without one, the side of the centre line
    // does, the right side being forward.
    bool forward = glm::length(heading) > 1e-4f ? glm::dot(heading, e.direction) >= 0 : lateral >= 0;
    // On a one-way street the only direction with lanes is taken, even against the heading.
    if (e.lanes(forward) == 0) forward = !forward;
    LaneRef l{sp.edge, forward, 0};
    float best = std::numeric_limits<float>::max();
    for (int i = 0; i < e.lanes(forward); ++i) {
        // laneOffset is to the lane's own right, so a backward lane's sign is flipped to compare
        // it with lateral, measured to the street's right.
        float off = laneOffset({sp.edge, forward, i}) * (forward ? 1.0f : -1.0f);
        if (std::abs(off - lateral) < best) {
            best = std::abs(off - lateral);
            l.lane = i;
        }
    }
    return l;
}

// Compares squared flat distances, which order the same as real ones; a graph without nodes gives
// -1.
int StreetGraph::nearestNode(Vec3 p) const {
    int best = -1;
    float bestD = std::numeric_limits<float>::max();
    for (int i = 0; i < nodeCount(); ++i) {
        Vec3 d = nodes_[size_t(i)].position - p;
        d.y = 0;
        float l = glm::dot(d, d);
        if (l < bestD) bestD = l, best = i;
    }
    return best;
}

// Metres travelled from the lane's start: 0 for a point behind it, the full length for one past
// the end.
float StreetGraph::alongLane(LaneRef l, Vec3 p) const {
    LaneLine line = laneLine(l);
    return std::clamp(glm::dot(p - line.start, line.direction()), 0.0f, line.length());
}

// When several streets join the same two nodes, the first one added is returned; -1 means none
// does.
int StreetGraph::edgeBetween(int a, int b) const {
    for (int e : node(a).edges)
        if (edge(e).otherEnd(a) == b) return e;
    return -1;
}

// An A-star search: the queue is ordered by the cost so far plus the distance left to the goal.
// The path includes both ends, so equal ends give one node; unknown nodes or an unreachable goal
// give an empty path.
std::vector<int> StreetGraph::shortestNodePath(int from, int to, RouteMode mode) const {
    std::vector<int> path;
    if (from < 0 || to < 0 || from >= nodeCount() || to >= nodeCount()) return path;
    const float inf = std::numeric_limits<float>::max();
    std::vector<float> cost(nodes_.size(), inf);
    std::vector<int> came(nodes_.size(), -1);
    using Open = std::pair<float, int>;
    std::priority_queue<Open, std::vector<Open>, std::greater<Open>> open;
    Vec3 goal = node(to).position;
    cost[size_t(from)] = 0;
    open.push({distance(node(from).position, goal), from});
    while (!open.empty()) {
        auto [f, n] = open.top();
        open.pop();
        if (n == to) break;
        // A node is queued again when a cheaper way is found, and the older entry stays behind.
        // Taking the distance off f gives the cost it was queued with; above the current cost, it
        // is skipped. The small margin absorbs rounding.
        if (f - distance(node(n).position, goal) > cost[size_t(n)] + 1e-3f) continue;  // a stale entry
        for (int e : node(n).edges) {
            const StreetEdge& s = edge(e);
            // Only driving respects one-way streets; any other mode may go along them either way.
            if (mode == RouteMode::Drive && s.lanes(s.from == n) == 0) continue;
            int m = s.otherEnd(n);
            float c = cost[size_t(n)] + s.length;
            if (c < cost[size_t(m)]) {
                cost[size_t(m)] = c;
                came[size_t(m)] = n;
                open.push({c + distance(node(m).position, goal), m});
            }
        }
    }
    if (cost[size_t(to)] == inf) return path;
    // The start keeps -1 in came, which ends the walk back from the goal.
    for (int n = to; n >= 0; n = came[size_t(n)]) path.push_back(n);
    std::reverse(path.begin(), path.end());
    return path;
}

}  // namespace eng
