// The sun's shadow map: a depth texture seen from the sun, fitted around the part of the view near the camera and
// moved in whole texels so shadow edges hold still while the camera moves.
#pragma once

#include "Engine/core/Math.h"
#include "Host/render/Gl.h"

namespace eng {

class ShadowMap {
public:
    ~ShadowMap();

    // Makes the depth texture `size` texels square (again if the size changed).
    void resize(int size);
    int size() const { return size_; }
    GLuint texture() const { return depth_; }

    // Fits the map around the view from `near` to `distance` metres of a camera; `toSun` points at the sun.
    void fit(const Mat4& cameraWorld, float fovY, float aspect, float near, float distance, Vec3 toSun);
    const Mat4& viewProj() const { return viewProj_; }
    // World to shadow-map texture coordinates and depth, all 0..1.
    Mat4 sampleMatrix() const;
    // Metres one texel covers.
    float texelWorld() const { return texelWorld_; }

    // Binds the map as the target and clears it; the caller restores its own framebuffer and calls end().
    void begin();
    void end() { glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE); }

private:
    int size_ = 0;
    GLuint fbo_ = 0, depth_ = 0;
    Mat4 viewProj_{1};
    float texelWorld_ = 1;
};

}  // namespace eng
