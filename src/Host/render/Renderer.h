// Draws a world into the current OpenGL ES 3.0 context: the main camera's view with the sun's shadow, the sky, haze,
// particles and lines, then the UI draw list. The world is seen only through its graphics system.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Engine/graphics/DrawList.h"
#include "Engine/scene/World.h"
#include "Host/text/FontSet.h"

namespace eng {

struct RenderStats {
    size_t drawCalls = 0;
    size_t triangles = 0;
    size_t shadowCasters = 0;  // draws into the shadow map
    size_t shadowTriangles = 0;
    size_t staticBatches = 0;
};

class Renderer {
public:
    // Needs a current GL ES 3.0 context, here and for every call after. Throws std::runtime_error when a shader
    // does not build.
    explicit Renderer(const FontSet& fonts);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // One frame into the bound default framebuffer. Quality 0..2 picks the shadow map and point-light count.
    void draw(World& world, const DrawList& ui, int widthPx, int heightPx, int quality);
    // The same frame into an off-screen target of that size: for screenshots without a visible window.
    // Returns RGBA, top row first.
    std::vector<uint8_t> drawToImage(World& world, const DrawList& ui, int widthPx, int heightPx, int quality);
    // RGBA of what was drawn last into the bound framebuffer, top row first.
    std::vector<uint8_t> readPixels(int widthPx, int heightPx) const;

    const RenderStats& stats() const { return stats_; }

private:
    struct Parts;
    void drawFrame(World& world, const DrawList& ui, int width, int height, int quality);
    std::unique_ptr<Parts> parts_;
    RenderStats stats_;
    unsigned target_ = 0;  // framebuffer drawn into
};

// Writes RGBA (top row first) as a PNG. False when the file cannot be written.
bool savePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba);

}  // namespace eng
