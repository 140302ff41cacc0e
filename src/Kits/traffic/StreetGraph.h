// The city's streets as a graph: junctions joined by streets, each with its lanes, speed limit and pavements. One graph
// serves the traffic, the pedestrians, mission routes, the minimap and the playtest's `go`: it answers where a lane
// runs, which turns a junction offers, which street is nearest, and the shortest way between two points.
//
// Traffic keeps to the right. Lanes are counted from the middle of the street outwards; a lane's centre line stops
// short of the junctions at both ends, which the turns join.
#pragma once

#include <vector>

#include "Engine/core/Math.h"

namespace eng {

// How a street is built; the city fills one for each street.
struct StreetDesc {
    int lanesForward = 1;   // lanes running from the street's first junction to its second
    int lanesBackward = 1;  // lanes running back; 0 makes a one-way street
    float laneWidth = 3.5f;
    float speedLimit = 12;   // metres per second
    float pavementLeft = 3;  // pavement width on each side, left and right looking from the first junction
    float pavementRight = 3;
};

struct StreetNode {
    Vec3 position{0};
    std::vector<int> edges;  // streets meeting here
    float radius = 0;        // how far the junction's box reaches from its centre; lanes start outside it
};

struct StreetEdge : StreetDesc {
    int from = -1, to = -1;
    float length = 0;   // centre to centre
    Vec3 direction{0};  // unit, from `from` to `to`, level
    float halfWidth() const { return float(lanesForward + lanesBackward) * laneWidth * 0.5f; }
    int lanes(bool forward) const { return forward ? lanesForward : lanesBackward; }
    int otherEnd(int node) const { return node == from ? to : from; }
};

// One lane: a street, a direction along it and a lane number, 0 next to the middle of the street.
struct LaneRef {
    int edge = -1;
    bool forward = true;
    int lane = 0;
    bool operator==(const LaneRef&) const = default;
};

// A straight stretch to drive or walk, start to end.
struct LaneLine {
    Vec3 start{0}, end{0};
    float length() const { return glm::length(end - start); }
    Vec3 direction() const;
    Vec3 at(float distance) const;
};

enum class TurnKind { Straight, Left, Right, Back };

// A way out of a junction for a vehicle that arrives along a given street.
struct Turn {
    int edge = -1;        // the street it leaves by
    bool forward = true;  // the direction along that street
    TurnKind kind = TurnKind::Straight;
};

// A point on a street's centre line.
struct StreetPoint {
    int edge = -1;
    float along = 0;  // metres from the street's first junction
    Vec3 point{0};
    float distance = 0;  // from the point asked about
};

enum class RouteMode { Drive, Walk };

class StreetGraph {
public:
    int addNode(Vec3 position);
    // A street between two junctions; -1 when either is unknown or they are the same.
    int addEdge(int from, int to, const StreetDesc& desc = {});

    int nodeCount() const { return int(nodes_.size()); }
    int edgeCount() const { return int(edges_.size()); }
    const StreetNode& node(int i) const { return nodes_.at(size_t(i)); }
    const StreetEdge& edge(int i) const { return edges_.at(size_t(i)); }
    bool empty() const { return edges_.empty(); }
    // The corners of the box holding every street and its pavements.
    void bounds(Vec3& min, Vec3& max) const;

    // The node a lane runs towards, and the one it leaves.
    int laneEnd(LaneRef l) const;
    int laneStart(LaneRef l) const;
    Vec3 laneDirection(LaneRef l) const;
    // A lane's centre line between the two junction boxes. `inset` moves it sideways towards the pavement
    // (cyclists ride at the street's edge).
    LaneLine laneLine(LaneRef l, float inset = 0) const;
    // The middle of the pavement on one side of a street, between the junction corners; `left` looking along the
    // street from its first junction.
    LaneLine pavementLine(int edge, bool left) const;
    // Sideways offset of a lane's centre from the middle of the street, to the right of its direction.
    float laneOffset(LaneRef l) const;
    // Where walkers cross a street at one of its ends: from its left pavement to its right, at the mouth of the
    // junction.
    LaneLine crossingLine(int edge, bool atFrom) const;

    // The ways on from a junction for a vehicle that arrives on `arriving` (a street ending at `node`). A U-turn is
    // offered only at a dead end.
    void turns(int node, int arriving, std::vector<Turn>& out) const;
    TurnKind turnKind(Vec3 inDirection, Vec3 outDirection) const;
    // The curve from the end of lane `in` to the start of lane `out` across their junction, as `segments` + 1 points
    // including both ends.
    void turnPath(LaneRef in, LaneRef out, std::vector<Vec3>& points, int segments = 6) const;
    // The lane taken on `turn` by a vehicle in lane number `lane`: the same number where the street has it.
    LaneRef laneFor(const Turn& turn, int lane) const;

    StreetPoint nearestPoint(Vec3 p) const;
    // The lane nearest `p`; with a heading, the one of the two directions that goes that way.
    LaneRef nearestLane(Vec3 p, Vec3 heading = Vec3(0)) const;
    int nearestNode(Vec3 p) const;
    // How far along a lane's line `p` lies, clamped to the line.
    float alongLane(LaneRef l, Vec3 p) const;

    // Junctions from `from` to `to` by the shortest way (A*); empty when no way joins them. Driving keeps to the
    // direction of one-way streets.
    std::vector<int> shortestNodePath(int from, int to, RouteMode mode = RouteMode::Walk) const;
    // Points to drive (along the right-hand lanes, with turns) or walk (along the pavements) from near `from` to near
    // `to`, both ends included. Empty when the streets do not join them.
    std::vector<Vec3> route(Vec3 from, Vec3 to, RouteMode mode = RouteMode::Drive) const;

private:
    void fitJunction(int node);
    std::vector<Vec3> driveRoute(Vec3 from, Vec3 to) const;
    std::vector<Vec3> walkRoute(Vec3 from, Vec3 to) const;

public:
    // The street joining two junctions, or -1.
    int edgeBetween(int a, int b) const;

private:
    std::vector<StreetNode> nodes_;
    std::vector<StreetEdge> edges_;
};

// Right of a level direction, with y up and z forward.
inline Vec3 rightOf(Vec3 d) { return {d.z, 0, -d.x}; }

}  // namespace eng
