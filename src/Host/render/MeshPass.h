// Draws a frame's mesh draws: depth only into the shadow map, then lit or unlit with the sun, its shadow, ambient
// light from the sky, point lights and haze.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "Engine/graphics/GraphicsSystem.h"
#include "Host/render/GpuCache.h"
#include "Host/render/SceneQueue.h"
#include "Host/render/ShaderProgram.h"

namespace eng {

struct PointLightData {
    Vec4 positionRange;
    Vec3 color;
};

// What every mesh program needs to know of the frame.
struct FrameLighting {
    Mat4 viewProj;
    Vec3 camera;
    Vec3 toSun{0, 1, 0};
    Vec3 sunColor{0};
    Vec3 ambient{0.45f, 0.5f, 0.6f};
    Color fogColor;
    float fogStart = 0, fogEnd = 0;
    std::vector<PointLightData> points;
    bool shadows = false;
    int shadowTaps = 4;  // 1 or 4 comparisons a pixel
    GLuint shadowTexture = 0;
    Mat4 shadowMatrix{1};
    Vec3 shadowParams{0};  // texel size in uv, normal offset in metres, fade start
};

class MeshPass {
public:
    MeshPass();

    // Uploads the queue's instance matrices and picked indices; call once a frame before drawing any of its lists.
    void upload(const SceneQueue& queue);
    void drawDepth(const std::vector<MeshDraw>& draws, const Mat4& lightViewProj);
    // `blended`: transparent draws, which neither write depth nor skip back faces of double-sided materials.
    void draw(const std::vector<MeshDraw>& draws, const FrameLighting& frame, const GraphicsSystem& graphics,
              TextureCache& textures);
    size_t drawCalls() const { return drawCalls_; }
    void resetCounters() { drawCalls_ = 0; }

    // The software rasteriser fills nothing until a flush: handed the frame in parts of about this many triangles,
    // its threads fill the first while this thread shades and bins the rest. 0: only the frame's own flush.
    size_t flushTriangles = 8000;

private:
    ShaderProgram& program(int variant, const FrameLighting& frame, int pointSlots);
    void setFrame(ShaderProgram& p, int variant, int pointSlots, const FrameLighting& frame);

    // Point lights come in a few fixed counts, so a change of one light seldom builds a new program.
    static constexpr int kPointBuckets[] = {0, 2, 4, 8};
    std::unordered_map<std::string, std::unique_ptr<ShaderProgram>> programs_;  // by defines
    ShaderProgram depth_;
    GLuint instances_ = 0;
    GLuint picked_ = 0;
    size_t instanceBytes_ = 0;
    size_t drawCalls_ = 0;
    size_t sinceFlush_ = 0;  // triangles drawn since the last flush
};

}  // namespace eng
