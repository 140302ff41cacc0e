#include "Host/render/Occlusion.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {

// Clip space to the picture's pixels, x right and y down, with 1 / w.
struct Projected {
    float x, y, invW;
};

Projected toPixels(const Vec4& c) {
    float inv = 1.0f / c.w;
    return {(c.x * inv * 0.5f + 0.5f) * float(Occlusion::kWidth), (0.5f - c.y * inv * 0.5f) * float(Occlusion::kHeight),
            inv};
}

}  // namespace

void Occlusion::build(const Mat4& viewProj, Vec3 eye, const std::vector<Bounds>& occluders, float reach,
                      float nearest) {
    viewProj_ = viewProj;
    nearest_ = nearest;
    std::fill(depth_.begin(), depth_.end(), 0.0f);
    empty_ = true;
    for (const Bounds& b : occluders) {
        Vec3 closest = glm::clamp(eye, b.min, b.max);
        if (closest == eye || glm::distance(closest, eye) > reach) continue;
        // The faces towards the eye: on each axis, the side the eye is beyond.
        for (int axis = 0; axis < 3; ++axis) {
            float at;
            if (eye[axis] < b.min[axis])
                at = b.min[axis];
            else if (eye[axis] > b.max[axis])
                at = b.max[axis];
            else
                continue;
            int u = (axis + 1) % 3, v = (axis + 2) % 3;
            Vec4 corners[4];
            const float us[4] = {b.min[u], b.max[u], b.max[u], b.min[u]},
                        vs[4] = {b.min[v], b.min[v], b.max[v], b.max[v]};
            bool usable = true;
            for (int i = 0; i < 4; ++i) {
                Vec3 p;
                p[axis] = at;
                p[u] = us[i];
                p[v] = vs[i];
                corners[i] = viewProj * Vec4(p, 1);
                usable = usable && corners[i].w > nearest;
            }
            if (usable) face(corners);
        }
    }
}

void Occlusion::face(const Vec4 (&corners)[4]) {
    Projected p[4];
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (int i = 0; i < 4; ++i) {
        p[i] = toPixels(corners[i]);
        x0 = std::min(x0, p[i].x), x1 = std::max(x1, p[i].x);
        y0 = std::min(y0, p[i].y), y1 = std::max(y1, p[i].y);
    }
    // Pixels whose four corners lie within the quad: the grid corners from the first to the last pixel touched.
    int gx0 = std::max(0, int(std::ceil(x0))), gx1 = std::min(kWidth, int(std::floor(x1)));
    int gy0 = std::max(0, int(std::ceil(y0))), gy1 = std::min(kHeight, int(std::floor(y1)));
    if (gx1 - gx0 < 1 || gy1 - gy0 < 1) return;
    // The quad's winding on screen decides which side of each edge is inside.
    float area = 0;
    for (int i = 0; i < 4; ++i) {
        const Projected &a = p[i], &b = p[(i + 1) % 4];
        area += a.x * b.y - b.x * a.y;
    }
    if (std::abs(area) < 1e-6f) return;
    const float sign = area > 0 ? 1.0f : -1.0f;
    // 1 / w is affine over a flat face on screen: fit it from three corners.
    const Projected &a = p[0], &b = p[1], &c = p[2];
    float det = (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
    if (std::abs(det) < 1e-9f) return;
    float dx = ((b.invW - a.invW) * (c.y - a.y) - (c.invW - a.invW) * (b.y - a.y)) / det;
    float dy = ((c.invW - a.invW) * (b.x - a.x) - (b.invW - a.invW) * (c.x - a.x)) / det;
    auto invW = [&](float x, float y) { return a.invW + dx * (x - a.x) + dy * (y - a.y); };
    auto inside = [&](float x, float y) {
        for (int i = 0; i < 4; ++i) {
            const Projected &e0 = p[i], &e1 = p[(i + 1) % 4];
            if (sign * ((e1.x - e0.x) * (y - e0.y) - (e1.y - e0.y) * (x - e0.x)) < 0) return false;
        }
        return true;
    };
    const int cols = gx1 - gx0 + 1;
    std::vector<uint8_t>& in = inside_;
    in.assign(size_t(cols) * size_t(gy1 - gy0 + 1), 0);
    for (int gy = gy0; gy <= gy1; ++gy)
        for (int gx = gx0; gx <= gx1; ++gx)
            in[size_t(gy - gy0) * size_t(cols) + size_t(gx - gx0)] = inside(float(gx), float(gy));
    for (int y = gy0; y < gy1; ++y)
        for (int x = gx0; x < gx1; ++x) {
            size_t k = size_t(y - gy0) * size_t(cols) + size_t(x - gx0);
            if (!(in[k] && in[k + 1] && in[k + size_t(cols)] && in[k + size_t(cols) + 1])) continue;
            // The farthest of the pixel's corners, so that the face is nowhere behind what it stands for.
            float far = std::min({invW(float(x), float(y)), invW(float(x + 1), float(y)), invW(float(x), float(y + 1)),
                                  invW(float(x + 1), float(y + 1))});
            float& d = depth_[size_t(y) * kWidth + size_t(x)];
            if (far > d) {
                d = far;
                empty_ = false;
            }
        }
}

bool Occlusion::hides(const Bounds& box) const {
    if (empty_) return false;
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f, nearestInvW = 0;
    for (int i = 0; i < 8; ++i) {
        Vec3 corner{i & 1 ? box.max.x : box.min.x, i & 2 ? box.max.y : box.min.y, i & 4 ? box.max.z : box.min.z};
        Vec4 c = viewProj_ * Vec4(corner, 1);
        if (c.w <= nearest_) return false;  // at or behind the eye: no picture of it
        Projected p = toPixels(c);
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
        nearestInvW = std::max(nearestInvW, p.invW);
    }
    // Every pixel the box's outline touches on the picture: what lies off it is not drawn anyway.
    int px0 = std::max(0, int(std::floor(x0))), px1 = std::min(kWidth - 1, int(std::floor(x1)));
    int py0 = std::max(0, int(std::floor(y0))), py1 = std::min(kHeight - 1, int(std::floor(y1)));
    if (px0 > px1 || py0 > py1) return false;
    for (int y = py0; y <= py1; ++y)
        for (int x = px0; x <= px1; ++x)
            if (depth_[size_t(y) * kWidth + size_t(x)] <= nearestInvW) return false;
    return true;
}

}  // namespace eng
