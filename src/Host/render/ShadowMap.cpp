/*
 * Renders and describes the sun's depth map. Call resize() before fit(), which divides by the
 * size, then begin(), the caster draws and end(). fit() stores the matrix that the depth pass
 * draws with and sampleMatrix() converts for lookups.
 */
#include "Host/render/ShadowMap.h"

#include <cmath>

namespace eng {

namespace {
// Casters up to this far towards the sun from the fitted area still cast into it.
constexpr float kCasterReach = 250;
}  // namespace

ShadowMap::~ShadowMap() {
    glDeleteFramebuffers(1, &fbo_);
    glDeleteTextures(1, &depth_);
}

void ShadowMap::resize(int size) {
    if (size == size_) return;
    size_ = size;
    if (!depth_) glGenTextures(1, &depth_);
    glBindTexture(GL_TEXTURE_2D, depth_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Makes lookups return a comparison, 1 where the reference is no deeper than the stored depth,
    // as sampler2DShadow requires.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    if (!fbo_) glGenFramebuffers(1, &fbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth_, 0);
    GLenum none = GL_NONE;
    glDrawBuffers(1, &none);
    glReadBuffer(GL_NONE);
}

void ShadowMap::fit(const Mat4& cameraWorld, float fovY, float aspect, float near, float distance, Vec3 toSun) {
    // A sphere around the slice of the view keeps the map's size fixed as the camera turns.
    float tanY = std::tan(glm::radians(fovY) * 0.5f), tanX = tanY * aspect;
    Vec3 corners[8];
    int n = 0;
    for (float z : {near, distance})
        for (float sx : {-1.f, 1.f})
            for (float sy : {-1.f, 1.f}) corners[n++] = Vec3(cameraWorld * Vec4(sx * tanX * z, sy * tanY * z, z, 1));
    Vec3 center(0);
    for (const Vec3& c : corners) center += c / 8.0f;
    float radius = 0;
    for (const Vec3& c : corners) radius = std::max(radius, glm::distance(c, center));
    // Rounding up absorbs small float changes in the radius, which would otherwise alter the texel
    // size.
    radius = std::ceil(radius);

    // With the sun nearly overhead, kUp would be almost parallel to the line of sight and lookAt
    // would break down.
    Vec3 up = std::abs(toSun.y) > 0.99f ? kForward : kUp;
    Mat4 view = glm::lookAt(center + toSun * (radius + kCasterReach), center, up);
    // Move the centre in whole texels, seen from the sun.
    texelWorld_ = 2 * radius / float(size_);
    Vec4 origin = view * Vec4(0, 0, 0, 1);
    // With texels of 0.05 m, an origin at 0.12 shifts by -0.02 to land on 0.10.
    Vec2 snap = glm::floor(Vec2(origin) / texelWorld_) * texelWorld_ - Vec2(origin);
    view = glm::translate(Mat4(1), Vec3(snap, 0)) * view;
    // With a radius of 50 the eye is 300 m from the centre, and the far plane at 350 just reaches
    // the sphere's far side.
    Mat4 proj = glm::ortho(-radius, radius, -radius, radius, 0.0f, 2 * radius + kCasterReach);
    viewProj_ = proj * view;
}

Mat4 ShadowMap::sampleMatrix() const {
    // Scales first, then moves: -1 becomes 0 and 1 stays 1.
    Mat4 bias = glm::translate(Mat4(1), Vec3(0.5f)) * glm::scale(Mat4(1), Vec3(0.5f));
    return bias * viewProj_;
}

void ShadowMap::begin() {
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glViewport(0, 0, size_, size_);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    // The clear obeys the depth mask, so depth writes must be on.
    glClear(GL_DEPTH_BUFFER_BIT);
}

}  // namespace eng
