// Builds flat-shaded low-poly meshes from simple solids, each with a colour and a local placement. Cars, buildings,
// people and props are a handful of these.
//
// A triangle's front is where cross(b - a, c - a) points, reckoned on the coordinates as numbers; its normal points
// to the front. Every face has its own vertices, so shading is flat.
#pragma once

#include <string>

#include "Engine/core/Math.h"
#include "Engine/graphics/Mesh.h"

namespace eng {

// A local placement for a part: move, then turn (Euler degrees as fromEuler), then scale.
Mat4 place(Vec3 position, Vec3 eulerDegrees = Vec3(0), Vec3 scale = Vec3(1));

class MeshBuilder {
public:
    explicit MeshBuilder(std::string name = {}) : name_(std::move(name)) {}

    // A box of `size` centred on the origin; a bevel above 0 cuts its edges and corners.
    MeshBuilder& box(Vec3 size, Color color, const Mat4& at = Mat4(1), float bevel = 0);
    // A ramp in a box of `size`: the full height at the back (-z), nothing at the front (+z).
    MeshBuilder& wedge(Vec3 size, Color color, const Mat4& at = Mat4(1));
    // Along y, centred on the origin. A radius of 0 makes a cone point and drops that cap.
    MeshBuilder& cylinder(float radiusBottom, float radiusTop, float height, int segments, Color color,
                          const Mat4& at = Mat4(1));
    // `segments` around, `rings` from pole to pole.
    MeshBuilder& sphere(float radius, int segments, int rings, Color color, const Mat4& at = Mat4(1));
    // One-sided, in the xy plane, facing its local back (-z): towards a viewer in front of it looking along +z.
    MeshBuilder& quad(Vec2 size, Color color, const Mat4& at = Mat4(1));
    // A flat round face of `segments` sides, one-sided like quad: in the xy plane, facing its local back (-z).
    MeshBuilder& disc(float radius, int segments, Color color, const Mat4& at = Mat4(1));
    // One-sided, in the xz plane, facing up, cut into divisions x divisions squares.
    MeshBuilder& plane(Vec2 size, Color color, const Mat4& at = Mat4(1), int divisions = 1);
    // One triangle exactly as given, front by the winding rule.
    MeshBuilder& triangle(Vec3 a, Vec3 b, Vec3 c, Color color);

    size_t triangles() const { return mesh_.indices.size() / 3; }
    size_t vertices() const { return mesh_.vertices.size(); }
    // A new mesh with everything added so far; the builder can go on.
    MeshPtr build() const;

private:
    // A convex polygon, turned so that its front faces away from `inside` (in the part's own space).
    void face(std::initializer_list<Vec3> polygon, Vec3 inside, Color color, const Mat4& at);
    void face(const Vec3* points, size_t count, Vec3 inside, Color color, const Mat4& at);

    std::string name_;
    Mesh mesh_;
};

}  // namespace eng
