/*
 * Derives the blocks' areas and the street graph from one table of grid lines, used for both x and
 * z, so buildings and traffic agree on where the roads are. Crossings become nodes, and the
 * stretches between neighbouring crossings become edges.
 */
#include "Content/city/CityLayout.h"

namespace game::city {

// A block lies between a line and the next, so both indices must stay below the last line.
Area blockGround(int column, int row) {
    return {kLines[size_t(column)] + roadHalfWidth(column), kLines[size_t(row)] + roadHalfWidth(row),
            kLines[size_t(column) + 1] - roadHalfWidth(column + 1), kLines[size_t(row) + 1] - roadHalfWidth(row + 1)};
}

Area blockLot(int column, int row) {
    Area g = blockGround(column, row);
    return {g.x0 + pavementWidth(column), g.z0 + pavementWidth(row), g.x1 - pavementWidth(column + 1),
            g.z1 - pavementWidth(row + 1)};
}

void fillStreetGraph(eng::StreetGraph& graph) {
    constexpr int n = int(kLines.size());
    std::array<std::array<int, n>, n> node{};
    for (int row = 0; row < n; ++row)
        for (int column = 0; column < n; ++column)
            node[size_t(row)][size_t(column)] = graph.addNode({kLines[size_t(column)], 0, kLines[size_t(row)]});
    // A line's index gives the same street whether it runs along x or z.
    auto desc = [](int line) {
        eng::StreetDesc d;
        d.lanesForward = d.lanesBackward = lanesEachWay(line);
        d.laneWidth = kLaneWidth;
        d.speedLimit = line == kMainLine ? 16.0f : 12.0f;
        d.pavementLeft = d.pavementRight = pavementWidth(line);
        return d;
    };
    for (int row = 0; row < n; ++row)
        for (int column = 0; column + 1 < n; ++column) {
            // Runs towards +x, which fixes the edge's direction; the columns below run towards +z.
            // Four lines would give 12 edges each way.
            graph.addEdge(node[size_t(row)][size_t(column)], node[size_t(row)][size_t(column) + 1], desc(row));
        }
    for (int column = 0; column < n; ++column)
        for (int row = 0; row + 1 < n; ++row) {
            graph.addEdge(node[size_t(row)][size_t(column)], node[size_t(row) + 1][size_t(column)], desc(column));
        }
}

}  // namespace game::city
