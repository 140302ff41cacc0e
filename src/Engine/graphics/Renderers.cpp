/*
 * Enters renderers, cameras and lights in the graphics system's lists while they are enabled,
 * picks the main camera and sun from those lists, and converts between world and viewport.
 */
#include "Engine/graphics/Renderers.h"

#include <algorithm>

#include "Engine/graphics/GraphicsSystem.h"
#include "Engine/scene/Object.h"
#include "Engine/scene/World.h"

namespace eng {

void MeshRenderer::onEnable() {
    auto& g = world().system<GraphicsSystem>();
    g.renderers_.push_back(this);
    // Flipping isStatic on an enabled renderer does not bump the version; set it beforehand.
    if (isStatic) ++g.staticVersion_;
}
void MeshRenderer::onDisable() {
    auto& g = world().system<GraphicsSystem>();
    std::erase(g.renderers_, this);
    if (isStatic) ++g.staticVersion_;
}

void Camera::onEnable() {
    auto& g = world().system<GraphicsSystem>();
    // A fresh number at every enabling lets mainCamera() settle equal priorities in favour of the
    // latest.
    enabledOrder = ++g.cameraOrder_;
    g.cameras_.push_back(this);
}
void Camera::onDisable() { std::erase(world().system<GraphicsSystem>().cameras_, this); }

Mat4 Camera::projection(float aspect) const {
    return glm::perspective(glm::radians(fieldOfView), aspect, nearClip, farClip);
}

Mat4 Camera::view() const {
    // The world is left-handed (z forward) and the projection looks along -z: flip z after the camera's inverse.
    Mat4 camera = glm::translate(Mat4(1), transform().position()) * glm::mat4_cast(transform().rotation());
    return glm::scale(Mat4(1), Vec3(1, 1, -1)) * glm::inverse(camera);
}

void Camera::screenRay(Vec2 vp, float aspect, Vec3& origin, Vec3& direction) const {
    float tanHalf = std::tan(glm::radians(fieldOfView) / 2);
    // The ray is built on a plane one unit ahead: at 60 degrees and an aspect of 2, the right edge
    // lies at x = 0.577 * 2 = 1.155, and the centre (0.5, 0.5) gives straight ahead.
    float x = (vp.x * 2 - 1) * tanHalf * aspect;
    float y = (1 - vp.y * 2) * tanHalf;
    origin = transform().position();
    direction = glm::normalize(transform().rotation() * Vec3(x, y, 1));
}

Vec3 Camera::worldToViewport(Vec3 world, float aspect) const {
    Vec4 clip = projection(aspect) * view() * Vec4(world, 1);
    // A point level with the camera has no place on screen and would divide by almost zero, so it
    // is reported as behind.
    if (std::abs(clip.w) < 1e-6f) return {0, 0, -1};
    Vec3 ndc = Vec3(clip) / clip.w;
    // With this projection clip.w is the distance along the camera's forward axis, not the
    // straight-line distance.
    return {(ndc.x + 1) / 2, (1 - ndc.y) / 2, clip.w};
}

void Light::onEnable() { world().system<GraphicsSystem>().lights_.push_back(this); }
void Light::onDisable() { std::erase(world().system<GraphicsSystem>().lights_, this); }

Camera* GraphicsSystem::mainCamera() const {
    Camera* best = nullptr;
    for (Camera* c : cameras_)
        if (!best || c->priority > best->priority ||
            (c->priority == best->priority && c->enabledOrder > best->enabledOrder))
            best = c;
    return best;
}

Light* GraphicsSystem::sun() const {
    // The directional light enabled earliest wins; with none the result is null.
    for (Light* l : lights_)
        if (l->kind == LightKind::Directional) return l;
    return nullptr;
}

}  // namespace eng
