// The components that put something on screen: meshes, cameras and lights.
#pragma once

#include <vector>

#include "Engine/graphics/Material.h"
#include "Engine/graphics/Mesh.h"
#include "Engine/scene/Component.h"

namespace eng {

class MeshRenderer : public Component {
public:
    MeshRenderer() = default;
    MeshRenderer(MeshPtr m, MaterialPtr mat) : mesh(std::move(m)), material(std::move(mat)) {}

    MeshPtr mesh;
    MaterialPtr material;
    bool castShadows = true;
    // Never moves after the scene is built: the renderer may merge it with its neighbours.
    bool isStatic = false;

    void onEnable() override;
    void onDisable() override;
};

class Camera : public Component {
public:
    // The active camera of the highest priority draws; ties go to the one switched on last.
    int priority = 0;
    float fieldOfView = 60;  // vertical, degrees
    float nearClip = 0.1f;
    float farClip = 600;

    void onEnable() override;
    void onDisable() override;

    // Projection for a viewport of that aspect ratio.
    Mat4 projection(float aspect) const;
    Mat4 view() const;
    // A ray from the camera through a point of the viewport (0..1, y down).
    void screenRay(Vec2 viewport, float aspect, Vec3& origin, Vec3& direction) const;
    // Viewport point (0..1, y down) and depth of a world point; depth < 0 behind the camera.
    Vec3 worldToViewport(Vec3 world, float aspect) const;

    uint64_t enabledOrder = 0;
};

enum class LightKind { Directional, Point };

class Light : public Component {
public:
    LightKind kind = LightKind::Directional;
    Color color{1, 1, 1, 1};
    float intensity = 1;
    float range = 10;  // point lights
    bool shadows = true;

    void onEnable() override;
    void onDisable() override;
};

}  // namespace eng
