/*
 * Turns simple solids into flat-shaded triangles in one growing mesh. Each shape works out its
 * corners around its own origin and hands them, one convex polygon at a time, to face(), which
 * settles the winding, applies the placement and appends vertices and indices. A shape therefore
 * need not order its corners clockwise or otherwise, only go around the polygon and name a point
 * on the inner side. build() copies the result out and leaves the builder as it was, so more parts
 * can follow.
 */
#include "Engine/graphics/MeshBuilder.h"

#include <algorithm>
#include <array>
#include <vector>

namespace eng {

namespace {

// The two axes a face's texture runs along, by the axis its normal leans on most.
constexpr std::array<std::array<int, 2>, 3> kUvAxes{{{2, 1}, {0, 2}, {0, 1}}};

// Ties go to x, then y, so a face at exactly 45 degrees between two axes gets a fixed choice.
int dominantAxis(Vec3 n) {
    Vec3 a = glm::abs(n);
    return a.x >= a.y && a.x >= a.z ? 0 : a.y >= a.z ? 1 : 2;
}

}  // namespace

Mat4 place(Vec3 position, Vec3 eulerDegrees, Vec3 scale) {
    return glm::translate(Mat4(1), position) * glm::mat4_cast(fromEuler(eulerDegrees)) * glm::scale(Mat4(1), scale);
}

void MeshBuilder::face(std::initializer_list<Vec3> polygon, Vec3 inside, Color color, const Mat4& at) {
    face(polygon.begin(), polygon.size(), inside, color, at);
}

// Winding and texture coordinates are settled in the part's own space, before `at` is applied.
// Points must be flat, convex and in order around the edge, since one normal serves them all and
// the triangles fan out from the first.
void MeshBuilder::face(const Vec3* points, size_t count, Vec3 inside, Color color, const Mat4& at) {
    if (count < 3) return;
    std::vector<Vec3> local(points, points + count);
    Vec3 centroid(0);
    for (Vec3 p : local) centroid += p / float(count);
    Vec3 localNormal = glm::cross(local[1] - local[0], local[2] - local[0]);
    // The normal should point the same way as the line from the inner point to the face's middle;
    // a negative dot product means it points inwards. An inner point lying in the face's plane
    // gives 0 and decides nothing.
    if (glm::dot(localNormal, centroid - inside) < 0) std::reverse(local.begin(), local.end());
    // A mirroring placement turns every winding over; turn it back so fronts stay outside.
    bool mirrored = glm::determinant(glm::mat3(at)) < 0;
    if (mirrored) std::reverse(local.begin(), local.end());

    std::vector<Vec3> world;
    for (Vec3 p : local) world.push_back(Vec3(at * Vec4(p, 1)));
    Vec3 n = glm::cross(world[1] - world[0], world[2] - world[0]);
    // The normal comes from the first three points alone, so if two of them coincide the whole
    // polygon is dropped, not just one triangle.
    if (glm::length(n) < 1e-9f) return;  // a degenerate sliver, e.g. a bevel of nothing
    n = glm::normalize(n);

    // The sign of the normal does not matter here, so the one taken before any reversal will do.
    auto uvAxes = kUvAxes[dominantAxis(localNormal)];
    uint32_t base = uint32_t(mesh_.vertices.size());
    for (size_t i = 0; i < count; ++i) {
        Vertex v;
        v.position = world[i];
        v.normal = n;
        v.color = color;
        // Texture coordinates are positions in the part's own units, not 0..1: a face 4 wide
        // centred on the origin runs from -2 to 2, and scaling by `at` stretches the texture with
        // it.
        v.uv = {local[i][uvAxes[0]], local[i][uvAxes[1]]};
        mesh_.vertices.push_back(v);
    }
    // A fan around the first point: four points give (0,1,2) and (0,2,3), so `count` points make
    // count - 2 triangles.
    for (uint32_t i = 1; i + 1 < count; ++i) {
        mesh_.indices.push_back(base);
        mesh_.indices.push_back(base + i);
        mesh_.indices.push_back(base + i + 1);
    }
}

MeshBuilder& MeshBuilder::box(Vec3 size, Color color, const Mat4& at, float bevel) {
    Vec3 h = size * 0.5f;
    // A bevel cannot exceed half the shortest side, or opposite cuts would cross. For a size of
    // (2, 1, 4) the limit is 0.5, where the faces across x and z shrink to nothing and face()
    // drops them.
    float b = std::clamp(bevel, 0.0f, std::min({h.x, h.y, h.z}));
    // The point where corner `s` (signs per axis) meets the face across `axis`.
    auto corner = [&](Vec3 s, int axis) {
        // Pulled in by the bevel on the two other axes, at full extent on its own. With h = (1,
        // 0.5, 2), a bevel of 0.1 and all signs positive, the corner across x is (1, 0.4, 1.9).
        Vec3 p = (h - Vec3(b)) * s;
        p[axis] = h[axis] * s[axis];
        return p;
    };
    constexpr float kSigns[2] = {-1, 1};
    constexpr std::array<std::array<float, 2>, 4> kAround{{{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}};
    for (int axis = 0; axis < 3; ++axis) {
        int u = (axis + 1) % 3, v = (axis + 2) % 3;
        for (float side : kSigns) {
            std::array<Vec3, 4> quad;
            for (int i = 0; i < 4; ++i) {
                Vec3 s(0);
                s[axis] = side;
                s[u] = kAround[i][0];
                s[v] = kAround[i][1];
                quad[i] = corner(s, axis);
            }
            face(quad.data(), 4, Vec3(0), color, at);
        }
    }
    if (b <= 0) return *this;
    // Chamfers along the twelve edges: between the faces across `a` and `c`, running along the third axis.
    for (int a = 0; a < 3; ++a) {
        for (int c = a + 1; c < 3; ++c) {
            // The axes 0, 1 and 2 add up to 3, so this is the one left over: a = 0 and c = 2 give
            // 1.
            int d = 3 - a - c;
            for (float sa : kSigns) {
                for (float sc : kSigns) {
                    Vec3 lo(0), hi(0);
                    lo[a] = hi[a] = sa;
                    lo[c] = hi[c] = sc;
                    lo[d] = -1;
                    hi[d] = 1;
                    face({corner(lo, a), corner(hi, a), corner(hi, c), corner(lo, c)}, Vec3(0), color, at);
                }
            }
        }
    }
    // Each of the eight corners is cut by a triangle joining the points where its three faces end.
    for (float sx : kSigns)
        for (float sy : kSigns)
            for (float sz : kSigns) {
                Vec3 s(sx, sy, sz);
                face({corner(s, 0), corner(s, 1), corner(s, 2)}, Vec3(0), color, at);
            }
    return *this;
}

MeshBuilder& MeshBuilder::wedge(Vec3 size, Color color, const Mat4& at) {
    // This is the mean of the three profile points. The box's centre would not do, because it lies
    // on the slope itself and could not tell its two sides apart.
    Vec3 h = size * 0.5f;
    // The side profile (y, z): back foot, front foot, back top.
    const Vec3 inside(0, -h.y / 3, -h.z / 3);
    Vec3 lb(-h.x, -h.y, -h.z), lf(-h.x, -h.y, h.z), lt(-h.x, h.y, -h.z);
    Vec3 rb(h.x, -h.y, -h.z), rf(h.x, -h.y, h.z), rt(h.x, h.y, -h.z);
    face({lb, lf, lt}, inside, color, at);
    face({rb, rf, rt}, inside, color, at);
    face({lb, rb, rf, lf}, inside, color, at);  // bottom
    face({lb, rb, rt, lt}, inside, color, at);  // back
    face({lf, rf, rt, lt}, inside, color, at);  // slope
    return *this;
}

MeshBuilder& MeshBuilder::cylinder(float radiusBottom, float radiusTop, float height, int segments, Color color,
                                   const Mat4& at) {
    int n = std::max(segments, 3);
    float y0 = -height / 2, y1 = height / 2;
    std::vector<Vec3> bottom, top;
    for (int i = 0; i < n; ++i) {
        float a = glm::two_pi<float>() * float(i) / float(n);
        Vec3 dir(std::cos(a), 0, std::sin(a));
        bottom.push_back(dir * radiusBottom + Vec3(0, y0, 0));
        top.push_back(dir * radiusTop + Vec3(0, y1, 0));
    }
    for (int i = 0; i < n; ++i) {
        int j = (i + 1) % n;
        // At a point, two neighbouring rim points coincide, so the wall there is a triangle. For a
        // bottom point a quad would start with two equal points, and face() would drop it whole.
        if (radiusTop <= 0)
            face({bottom[i], bottom[j], top[i]}, Vec3(0), color, at);
        else if (radiusBottom <= 0)
            face({bottom[i], top[j], top[i]}, Vec3(0), color, at);
        else
            face({bottom[i], bottom[j], top[j], top[i]}, Vec3(0), color, at);
    }
    // Each cap takes the centre of the opposite end as its inner point, so it faces away from the
    // body.
    if (radiusBottom > 0) face(bottom.data(), bottom.size(), Vec3(0, y1, 0), color, at);
    if (radiusTop > 0) face(top.data(), top.size(), Vec3(0, y0, 0), color, at);
    return *this;
}

MeshBuilder& MeshBuilder::sphere(float radius, int segments, int rings, Color color, const Mat4& at) {
    int n = std::max(segments, 3), m = std::max(rings, 2);
    auto point = [&](int ring, int seg) {
        float polar = glm::pi<float>() * float(ring) / float(m);
        // Wrapping the segment makes the last column end on exactly the points the first began
        // with, leaving no crack at the seam.
        float a = glm::two_pi<float>() * float(seg % n) / float(n);
        return Vec3(std::sin(polar) * std::cos(a), std::cos(polar), std::sin(polar) * std::sin(a)) * radius;
    };
    for (int r = 0; r < m; ++r) {
        for (int s = 0; s < n; ++s) {
            // The rows at the poles are triangles, all sharing one pole point taken at segment 0.
            // At least two rings are needed so that the top and bottom rows differ.
            if (r == 0)
                face({point(0, 0), point(1, s), point(1, s + 1)}, Vec3(0), color, at);
            else if (r == m - 1)
                face({point(r, s), point(r, s + 1), point(m, 0)}, Vec3(0), color, at);
            else
                face({point(r, s), point(r, s + 1), point(r + 1, s + 1), point(r + 1, s)}, Vec3(0), color, at);
        }
    }
    return *this;
}

MeshBuilder& MeshBuilder::quad(Vec2 size, Color color, const Mat4& at) {
    Vec2 h = size * 0.5f;
    // The inner point lies at +z, which turns the front towards -z.
    face({{-h.x, -h.y, 0}, {h.x, -h.y, 0}, {h.x, h.y, 0}, {-h.x, h.y, 0}}, kForward, color, at);
    return *this;
}

MeshBuilder& MeshBuilder::disc(float radius, int segments, Color color, const Mat4& at) {
    int n = std::max(segments, 3);
    std::vector<Vec3> rim;
    for (int i = 0; i < n; ++i) {
        float a = glm::two_pi<float>() * float(i) / float(n);
        rim.push_back({std::cos(a) * radius, std::sin(a) * radius, 0});
    }
    // The fan starts from a rim point, with no vertex in the centre: 8 sides make 6 triangles.
    face(rim.data(), rim.size(), kForward, color, at);
    return *this;
}

MeshBuilder& MeshBuilder::plane(Vec2 size, Color color, const Mat4& at, int divisions) {
    int n = std::max(divisions, 1);
    // A size of 10 in 4 divisions gives cells of 2.5 starting at -5. Texture coordinates follow
    // position, so the texture runs on unbroken from cell to cell.
    Vec2 cell = size / float(n);
    Vec2 origin = -size * 0.5f;
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) {
            float x0 = origin.x + cell.x * float(i), z0 = origin.y + cell.y * float(j);
            float x1 = x0 + cell.x, z1 = z0 + cell.y;
            // A point below the cell turns its front upwards, whichever way the corners run.
            face({{x0, 0, z0}, {x1, 0, z0}, {x1, 0, z1}, {x0, 0, z1}}, Vec3(x0, -1, z0), color, at);
        }
    return *this;
}

MeshBuilder& MeshBuilder::triangle(Vec3 a, Vec3 b, Vec3 c, Color color) {
    Vec3 n = glm::cross(b - a, c - a);
    // A point behind the front keeps the winding as given.
    face({a, b, c}, (a + b + c) / 3.0f - n, color, Mat4(1));
    return *this;
}

MeshPtr MeshBuilder::build() const {
    auto mesh = std::make_shared<Mesh>(mesh_);
    mesh->name = name_;
    // face() appends to the vertices directly, so the bounds are not known until this call.
    mesh->changed();
    return mesh;
}

}  // namespace eng
