/*
 * Turns the shortest junction path into points to drive or walk. Each end is snapped to its
 * nearest street, and the ways off the first street are tried against the ways onto the last, up
 * to four pairs, with the metres spent along both streets added to the path between. The cheapest
 * pair becomes lane ends and turn curves for a driver, or pavement ends for a walker. The result
 * is empty when no pair is joined.
 */
#include <limits>

#include "Kits/traffic/StreetGraph.h"

namespace eng {

namespace {

// Neighbours in the list must be joined by a street, since edge() throws on the -1 that
// edgeBetween gives otherwise. A single junction costs 0.
float pathLength(const StreetGraph& g, const std::vector<int>& nodes) {
    float l = 0;
    for (size_t i = 1; i < nodes.size(); ++i) l += g.edge(g.edgeBetween(nodes[i - 1], nodes[i])).length;
    return l;
}

// A way into or out of a street at one of its ends, and the metres it costs along that street.
struct End {
    int node;
    bool forward;
    float cost;
};

}  // namespace

std::vector<Vec3> StreetGraph::route(Vec3 from, Vec3 to, RouteMode mode) const {
    // An empty graph has no nearest street, and both routes look that street up unchecked.
    if (empty()) return {};
    return mode == RouteMode::Drive ? driveRoute(from, to) : walkRoute(from, to);
}

std::vector<Vec3> StreetGraph::driveRoute(Vec3 from, Vec3 to) const {
    StreetPoint s = nearestPoint(from), t = nearestPoint(to);
    const StreetEdge &se = edge(s.edge), &te = edge(t.edge);
    auto laneAt = [&](LaneRef l, float alongEdge) {
        const StreetEdge& e = edge(l.edge);
        // alongEdge counts from the street's first junction whichever way the lane runs;
        // projecting the centre-line point onto the lane spares flipping it for backward lanes.
        return laneLine(l).at(alongLane(l, node(e.from).position + e.direction * alongEdge));
    };
    // Straight along one street when the goal lies ahead in a direction that street allows.
    if (s.edge == t.edge) {
        bool forward = t.along >= s.along;
        // From 20 m to 80 m is forward, from 80 to 20 backward; a one-way street without that
        // direction falls through to a way round by the junctions.
        if (se.lanes(forward) > 0) {
            LaneRef l{s.edge, forward, 0};
            return {laneAt(l, s.along), laneAt(l, t.along)};
        }
    }
    std::vector<End> outs, ins;
    // At 30 m along a 100 m two-way street, leaving forward costs 70 and backward 30.
    if (se.lanesForward) outs.push_back({se.to, true, se.length - s.along});
    if (se.lanesBackward) outs.push_back({se.from, false, s.along});
    if (te.lanesForward) ins.push_back({te.from, true, t.along});
    if (te.lanesBackward) ins.push_back({te.to, false, te.length - t.along});

    float best = std::numeric_limits<float>::max();
    std::vector<int> bestNodes;
    End bestOut{}, bestIn{};
    for (const End& o : outs)
        for (const End& i : ins) {
            std::vector<int> nodes = shortestNodePath(o.node, i.node, RouteMode::Drive);
            if (nodes.empty()) continue;
            float c = o.cost + pathLength(*this, nodes) + i.cost;
            if (c < best) best = c, bestNodes = std::move(nodes), bestOut = o, bestIn = i;
        }
    if (bestNodes.empty()) return {};

    std::vector<LaneRef> lanes{{s.edge, bestOut.forward, 0}};
    for (size_t i = 1; i < bestNodes.size(); ++i) {
        int e = edgeBetween(bestNodes[i - 1], bestNodes[i]);
        lanes.push_back({e, edge(e).from == bestNodes[i - 1], 0});
    }
    lanes.push_back({t.edge, bestIn.forward, 0});

    std::vector<Vec3> out{laneAt(lanes.front(), s.along)}, curve;
    for (size_t i = 0; i + 1 < lanes.size(); ++i) {
        out.push_back(laneLine(lanes[i]).end);
        turnPath(lanes[i], lanes[i + 1], curve);
        // The curve begins at the lane end just pushed, so its first point is skipped.
        out.insert(out.end(), curve.begin() + 1, curve.end());
    }
    out.push_back(laneAt(lanes.back(), t.along));
    return out;
}

std::vector<Vec3> StreetGraph::walkRoute(Vec3 from, Vec3 to) const {
    StreetPoint s = nearestPoint(from), t = nearestPoint(to);
    auto onPavement = [&](int e, bool left, Vec3 p) {
        LaneLine l = pavementLine(e, left);
        return l.at(glm::dot(p - l.start, l.direction()));
    };
    auto sideOf = [&](int e, Vec3 p) {
        // Negative means left: on a street running along +z, a point 4 m towards -x from the
        // middle gives -4.
        return glm::dot(p - node(edge(e).from).position, rightOf(edge(e).direction)) < 0;
    };
    if (s.edge == t.edge) {
        bool left = sideOf(s.edge, from);
        return {onPavement(s.edge, left, from), onPavement(s.edge, left, to)};
    }
    const StreetEdge &se = edge(s.edge), &te = edge(t.edge);
    float best = std::numeric_limits<float>::max();
    std::vector<int> bestNodes;
    for (int a : {se.from, se.to})
        for (int b : {te.from, te.to}) {
            // The default mode is Walk, so one-way streets may be walked against their traffic.
            std::vector<int> nodes = shortestNodePath(a, b);
            if (nodes.empty()) continue;
            float c = (a == se.to ? se.length - s.along : s.along) + pathLength(*this, nodes) +
                      (b == te.from ? t.along : te.length - t.along);
            if (c < best) best = c, bestNodes = std::move(nodes);
        }
    if (bestNodes.empty()) return {};

    // The first street on the side the walker stands; after that, the pavement on the right of the way.
    std::vector<Vec3> out;
    bool left = sideOf(s.edge, from);
    out.push_back(onPavement(s.edge, left, from));
    LaneLine first = pavementLine(s.edge, left);
    out.push_back(bestNodes.front() == se.to ? first.end : first.start);
    for (size_t i = 1; i < bestNodes.size(); ++i) {
        int e = edgeBetween(bestNodes[i - 1], bestNodes[i]);
        bool forward = edge(e).from == bestNodes[i - 1];
        // Against the street's direction, the walker's right is the street's left.
        LaneLine l = pavementLine(e, !forward);
        out.push_back(forward ? l.start : l.end);
        out.push_back(forward ? l.end : l.start);
    }
    bool forward = te.from == bestNodes.back();
    LaneLine last = pavementLine(t.edge, !forward);
    out.push_back(forward ? last.start : last.end);
    out.push_back(onPavement(t.edge, !forward, to));
    return out;
}

}  // namespace eng
