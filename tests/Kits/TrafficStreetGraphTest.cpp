#include <gtest/gtest.h>

#include "Kits/TrafficCity.h"

using namespace eng;

TEST(StreetGraph, ShortestPathsFollowTheStreets) {
    auto g = gridCity(3, 100);
    // Corner to corner is four streets whichever way; straight along an edge is two.
    EXPECT_EQ(g->shortestNodePath(0, 8).size(), 5u);
    EXPECT_EQ(g->shortestNodePath(0, 2), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(g->shortestNodePath(4, 4), (std::vector<int>{4}));

    // A one-way street is a way for walkers but not for drivers coming the wrong way.
    StreetGraph line;
    int a = line.addNode({0, 0, 0}), b = line.addNode({0, 0, 100});
    StreetDesc oneWay;
    oneWay.lanesBackward = 0;
    line.addEdge(a, b, oneWay);
    EXPECT_EQ(line.shortestNodePath(b, a, RouteMode::Drive).size(), 0u);
    EXPECT_EQ(line.shortestNodePath(b, a, RouteMode::Walk).size(), 2u);
    int lonely = line.addNode({500, 0, 500});
    EXPECT_TRUE(line.shortestNodePath(a, lonely).empty());
    EXPECT_EQ(line.addEdge(a, a), -1);
}

TEST(StreetGraph, LanesKeepRightAndStopShortOfJunctions) {
    auto g = gridCity(2, 100);
    int e = g->edgeBetween(0, 1);  // from (0,0,0) north to (0,0,100)
    LaneLine north = g->laneLine({e, true, 0}), south = g->laneLine({e, false, 0});
    EXPECT_NEAR(north.start.x, 1.75f, 1e-4f);  // right of a northbound car is +x
    EXPECT_NEAR(south.start.x, -1.75f, 1e-4f);
    EXPECT_GT(north.start.z, 3.0f);
    EXPECT_LT(north.end.z, 97.0f);
    EXPECT_GT(south.start.z, south.end.z);
    LaneLine pave = g->pavementLine(e, false);
    EXPECT_NEAR(pave.start.x, 3.5f + 1.5f, 1e-4f);

    std::vector<Turn> turns;
    g->turns(1, e, turns);  // a corner: only right (towards +x) remains, no U-turn
    ASSERT_EQ(turns.size(), 1u);
    EXPECT_EQ(turns[0].kind, TurnKind::Right);
    auto dead = crossroads(50);
    g = dead;
    g->turns(1, 0, turns);  // arriving at the dead end of the east arm
    ASSERT_EQ(turns.size(), 1u);
    EXPECT_EQ(turns[0].kind, TurnKind::Back);
}

TEST(StreetGraph, NearestQueriesAndRoutes) {
    auto g = gridCity(3, 100);
    StreetPoint p = g->nearestPoint({3, 0, 40});
    EXPECT_EQ(p.edge, g->edgeBetween(0, 1));
    EXPECT_NEAR(p.along, 40, 1e-3f);
    EXPECT_NEAR(p.distance, 3, 1e-3f);
    LaneRef west = g->nearestLane({-2, 0, 40});
    EXPECT_FALSE(west.forward);  // the southbound lane lies on the west side
    EXPECT_TRUE(g->nearestLane({-2, 0, 40}, {0, 0, 1}).forward);
    EXPECT_EQ(g->nearestNode({190, 0, 110}), 7);

    Vec3 from{1.5f, 0, 20}, to{200, 0, 150};
    std::vector<Vec3> drive = g->route(from, to, RouteMode::Drive);
    ASSERT_GE(drive.size(), 4u);
    EXPECT_LT(distance(drive.front(), from), 1.0f);
    EXPECT_LT(distance(drive.back(), {201.75f, 0, 150}), 1.0f);
    float length = 0;
    for (size_t i = 1; i < drive.size(); ++i) length += distance(drive[i - 1], drive[i]);
    EXPECT_LT(length, 330.0f);  // no detour: about 80 + 100 + 50 plus the corners
    std::vector<Vec3> walk = g->route(from, to, RouteMode::Walk);
    ASSERT_GE(walk.size(), 2u);
    EXPECT_GT(std::abs(walk.front().x), 3.5f);  // on the pavement, not in the road
    EXPECT_TRUE(StreetGraph().route(from, to).empty());
}
