/*
 * Checks MeshBuilder's shapes by geometry worked out from their vertices and indices. For the
 * closed solids, front() derives each triangle's facing from its winding and closedAndConsistent()
 * looks for gaps and flipped triangles; one parameterised test applies both to each shape in the
 * list. The remaining tests cover open shapes, which face one way, and a builder that goes on
 * after build().
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <tuple>

#include "Engine/graphics/MeshBuilder.h"

using namespace eng;

namespace {

constexpr Color kGrey{0.5f, 0.5f, 0.5f};

// Each triangle takes three consecutive indices, so corner 1 of triangle 2 is found through index
// 7.
Vec3 corner(const Mesh& m, size_t tri, int k) { return m.vertices[m.indices[tri * 3 + k]].position; }

// The winding rule, on the numbers: the front is where cross(b - a, c - a) points.
Vec3 front(const Mesh& m, size_t tri) {
    Vec3 a = corner(m, tri, 0), b = corner(m, tri, 1), c = corner(m, tri, 2);
    // A triangle without area has a zero cross product, which normalizes to NaN, and the
    // comparisons in the tests then fail.
    return glm::normalize(glm::cross(b - a, c - a));
}

// Every directed edge of a closed, consistently wound surface is matched by the same edge the other way.
bool closedAndConsistent(const Mesh& m) {
    // Edges are matched by position because flat shading gives neighbouring faces separate
    // vertices at the same point. Rounding to 1/10000 lets corners that differ by a tiny float
    // error still match.
    auto key = [](Vec3 p) {
        return std::make_tuple(std::lround(p.x * 1e4), std::lround(p.y * 1e4), std::lround(p.z * 1e4));
    };
    using Key = decltype(key(Vec3()));
    // Counts uses instead of just noting them, so an edge used twice one way must also be used
    // twice the other way.
    std::map<std::pair<Key, Key>, int> edges;
    for (size_t t = 0; t < m.triangles(); ++t)
        for (int k = 0; k < 3; ++k) ++edges[{key(corner(m, t, k)), key(corner(m, t, (k + 1) % 3))}];
    for (auto& [e, n] : edges) {
        auto back = edges.find({e.second, e.first});
        // A hole leaves an edge without its opposite, and a flipped triangle makes neighbours run
        // along their edge in the same direction; both end here.
        if (back == edges.end() || back->second != n) return false;
    }
    return true;
}

struct Solid {
    std::string name;
    std::function<void(MeshBuilder&)> add;
    size_t triangles;
    Vec3 centre;  // a point inside: every face must look away from it
};

// GoogleTest finds this by argument-dependent lookup and prints the name in place of the raw
// bytes.
void PrintTo(const Solid& s, std::ostream* os) { *os << s.name; }

class MeshSolids : public ::testing::TestWithParam<Solid> {};

}  // namespace

TEST_P(MeshSolids, FacesLookOutwardByTheWindingRuleAndCloseUp) {
    const Solid& s = GetParam();
    MeshBuilder b(s.name);
    s.add(b);
    MeshPtr mesh = b.build();
    ASSERT_EQ(mesh->triangles(), s.triangles);
    EXPECT_EQ(mesh->name, s.name);
    for (size_t t = 0; t < mesh->triangles(); ++t) {
        Vec3 n = front(*mesh, t);
        // For these convex shapes, the direction from an inner point to a face's middle agrees
        // with the outward normal, so a negative dot product means the face is turned inwards.
        Vec3 mid = (corner(*mesh, t, 0) + corner(*mesh, t, 1) + corner(*mesh, t, 2)) / 3.0f;
        EXPECT_GT(glm::dot(n, mid - s.centre), 0) << "triangle " << t << " faces inwards";
        // Flat: each corner carries its own triangle's normal, so no vertex is shared across faces.
        for (int k = 0; k < 3; ++k)
            EXPECT_NEAR(glm::distance(mesh->vertices[mesh->indices[t * 3 + k]].normal, n), 0, 1e-4f) << t;
    }
    EXPECT_TRUE(closedAndConsistent(*mesh));
}

// The counts are spelled out by part. A six-sided cylinder has 6 * 2 side triangles and two caps
// of 6 - 2 = 4. A sphere of 8 segments and 4 rings has single triangles in the two rings at the
// poles and pairs in the other two: 8 * (1 + 2 + 2 + 1) = 48.
INSTANTIATE_TEST_SUITE_P(
    Shapes, MeshSolids,
    ::testing::Values(Solid{"box",
                            [](MeshBuilder& b) {
                                b.box({2, 1, 4}, kGrey);
                            },
                            12, Vec3(0)},
                      Solid{"bevelledBox",
                            [](MeshBuilder& b) {
                                // Six faces and twelve bevelled edges take two triangles each, and
                                // the eight cut corners one each: 44.
                                b.box({2, 1, 4}, kGrey, Mat4(1), 0.2f);
                            },
                            6 * 2 + 12 * 2 + 8, Vec3(0)},
                      Solid{"wedge",
                            [](MeshBuilder& b) {
                                // Two triangular ends and three rectangles: 2 + 3 * 2 = 8.
                                b.wedge({1, 1, 2}, kGrey);
                            },
                            8, Vec3(0, -0.2f, -0.2f)},
                      Solid{"cylinder", [](MeshBuilder& b) { b.cylinder(1, 0.5f, 2, 6, kGrey); }, 6 * 2 + 2 * 4,
                            Vec3(0)},
                      Solid{"cone", [](MeshBuilder& b) { b.cylinder(1, 0, 2, 6, kGrey); }, 6 + 4, Vec3(0, -0.5f, 0)},
                      Solid{"sphere", [](MeshBuilder& b) { b.sphere(1, 8, 4, kGrey); }, 2 * 8 * 3, Vec3(0)},
                      // A placement that turns and mirrors must not turn the faces inside out.
                      Solid{"placedBox",
                            [](MeshBuilder& b) {
                                // The scale (-1, 2, 1) has a negative determinant, which reverses
                                // the winding, so the builder has to swap corners to keep the
                                // faces outward.
                                b.box({1, 1, 1}, kGrey, place({5, 0, 0}, {0, 90, 0}, {-1, 2, 1}));
                            },
                            12, Vec3(5, 0, 0)}),
    [](const auto& info) { return info.param.name; });

TEST(MeshBuilder, OpenShapesFaceTheirDocumentedSideAndTriangleKeepsItsWinding) {
    MeshPtr q = MeshBuilder().quad({2, 1}, kGrey).build();
    ASSERT_EQ(q->triangles(), 2u);
    EXPECT_NEAR(glm::distance(front(*q, 0), -kForward), 0, 1e-5f);
    EXPECT_NEAR(glm::distance(q->bounds().size(), Vec3(2, 1, 0)), 0, 1e-5f);

    MeshPtr d = MeshBuilder().disc(0.5f, 8, kGrey).build();
    // The disc is cut between its rim points without one in the centre, so 8 points need 8 - 2 = 6
    // triangles.
    ASSERT_EQ(d->triangles(), 6u);
    for (size_t t = 0; t < d->triangles(); ++t) EXPECT_NEAR(glm::distance(front(*d, t), -kForward), 0, 1e-5f);
    EXPECT_NEAR(d->bounds().size().x, 1, 1e-5f);

    MeshPtr p = MeshBuilder().plane({4, 4}, kGrey, Mat4(1), 2).build();
    // Two divisions a side make four cells of two triangles each.
    EXPECT_EQ(p->triangles(), 8u);
    for (size_t t = 0; t < p->triangles(); ++t) EXPECT_NEAR(glm::distance(front(*p, t), kUp), 0, 1e-5f);

    // Turned to face up: the quad's front follows the placement.
    MeshPtr floor = MeshBuilder().quad({1, 1}, kGrey, place({0, 3, 0}, {90, 0, 0})).build();
    EXPECT_NEAR(glm::distance(front(*floor, 0), fromEuler({90, 0, 0}) * -kForward), 0, 1e-5f);
    EXPECT_NEAR(floor->bounds().center().y, 3, 1e-5f);

    MeshPtr t = MeshBuilder().triangle({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, kGrey).build();
    EXPECT_EQ(t->vertices[t->indices[1]].position, Vec3(1, 0, 0));  // kept as given, not reordered
    // cross of +x and +y is +z, the front for this order of corners.
    EXPECT_NEAR(glm::distance(t->vertices[0].normal, Vec3(0, 0, 1)), 0, 1e-6f);
}

TEST(MeshBuilder, PartsKeepTheirColoursAndTheBuilderCanGoOn) {
    MeshBuilder b;
    b.box({1, 1, 1}, Color::hex(0xff0000));
    MeshPtr first = b.build();
    b.cylinder(0.5f, 0.5f, 1, 8, Color::hex(0x0000ff), place({0, 2, 0}));
    MeshPtr both = b.build();
    // Checked after the cylinder was added: the first mesh still has just the box, six faces of
    // four corners, so later parts do not reach a mesh already built.
    EXPECT_EQ(first->vertices.size(), 24u);
    EXPECT_EQ(both->triangles(), 12u + 8 * 2 + 2 * 6);
    // The box ends at y 0.5 and the cylinder runs from 1.5 to 2.5, so a height of 1.2 tells the
    // two parts apart.
    for (auto& v : both->vertices)
        EXPECT_EQ(v.color, v.position.y > 1.2f ? Color::hex(0x0000ff) : Color::hex(0xff0000)) << v.position.y;
    EXPECT_NEAR(both->bounds().max.y, 2.5f, 1e-5f);
}
