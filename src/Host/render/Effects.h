// Particles and line renderers, turned on the CPU into camera-facing quads and ribbons each frame and drawn blended
// after the opaque world.
#pragma once

#include <vector>

#include "Engine/graphics/GraphicsSystem.h"
#include "Host/render/GpuCache.h"
#include "Host/render/ShaderProgram.h"

namespace eng {

struct SpriteVertex {
    Vec3 position;
    Vec2 uv;
    Color color;
};

struct EffectView {
    Mat4 viewProj;
    Vec3 camera;
    Vec3 right, up;  // the camera's, in the world
    Color fogColor;
    float fogStart, fogEnd;
    Vec3 light;  // ambient and sun on a particle
};

class Effects {
public:
    Effects();
    ~Effects();

    void drawLines(GraphicsSystem& graphics, const EffectView& view, TextureCache& textures);
    void drawParticles(GraphicsSystem& graphics, const EffectView& view, TextureCache& textures);

private:
    // One run of vertices (quads as index pairs of triangles) with its material.
    void flush(const Material* material, int mode, const EffectView& view, TextureCache& textures,
               GraphicsSystem& graphics);
    void begin(const EffectView& view);

    ShaderProgram program_;
    GLuint vao_ = 0, vbo_ = 0, ibo_ = 0;
    std::vector<SpriteVertex> vertices_;
    std::vector<uint32_t> indices_;
};

}  // namespace eng
