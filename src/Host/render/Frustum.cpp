#include "Host/render/Frustum.h"

namespace eng {

Frustum::Frustum(const Mat4& m) {
    // Rows of the matrix combine into the clip planes -w <= x, y, z <= w.
    Mat4 t = glm::transpose(m);
    planes_ = {t[3] + t[0], t[3] - t[0], t[3] + t[1], t[3] - t[1], t[3] + t[2], t[3] - t[2]};
    for (Vec4& p : planes_) p /= glm::length(Vec3(p));
}

bool Frustum::sees(const Bounds& box) const {
    Vec3 c = box.center(), e = box.size() * 0.5f;
    for (const Vec4& p : planes_) {
        Vec3 n(p);
        if (glm::dot(n, c) + p.w + glm::dot(glm::abs(n), e) < 0) return false;
    }
    return true;
}

Bounds transformBounds(const Bounds& local, const Mat4& m) {
    Vec3 c = Vec3(m * Vec4(local.center(), 1));
    Vec3 e = local.size() * 0.5f;
    glm::mat3 a(m);
    Vec3 extent = glm::abs(a[0]) * e.x + glm::abs(a[1]) * e.y + glm::abs(a[2]) * e.z;
    return {c - extent, c + extent};
}

}  // namespace eng
