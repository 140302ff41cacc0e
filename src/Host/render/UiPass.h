// Draws the UI draw list over the frame, in order, in screen pixels: rounded panels and outlines by signed distance,
// images with a fill amount, text and icons from the glyph atlas. Everything is clipped on the CPU to each item's clip
// rectangle, so one draw call covers every run of items that share an image.
#pragma once

#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "Engine/graphics/DrawList.h"
#include "Engine/graphics/GraphicsSystem.h"
#include "Host/render/GpuCache.h"
#include "Host/render/ShaderProgram.h"
#include "Host/text/FontSet.h"

namespace eng {

class UiPass {
public:
    explicit UiPass(const FontSet& fonts);
    ~UiPass();

    // `graphics` may be null: images then draw as their tint.
    void draw(const DrawList& list, const GraphicsSystem* graphics, TextureCache& textures, int width, int height);
    size_t lastDrawCalls() const { return drawCalls_; }

private:
    struct UiVertex {
        Vec2 position, uv;
        Color color;
        Vec2 local;
        Vec4 shape, fill;
    };
    enum Program { kGlyph, kShape, kShapeFill, kImage, kImageFill, kPrograms };
    struct Run {
        int program;
        GLuint image;
        size_t first, count;  // indices
    };

    // An axis-aligned quad over `area`, cut to `clip`; uv and the shape's local coordinates follow the cut.
    void quad(Rect area, Rect uv, Vec2 centre, Color color, Vec4 shape, Vec4 fill, const Rect& clip, int program,
              GLuint image);
    void text(const DrawItem& item, const Rect& clip);
    void icon(const DrawItem& item, const Rect& clip);
    void uploadAtlas();

    const FontSet& fonts_;
    std::unique_ptr<ShaderProgram> programs_[kPrograms];
    GLuint vao_ = 0, vbo_ = 0, ibo_ = 0, atlas_ = 0;
    uint64_t atlasGeneration_ = ~uint64_t(0);
    std::vector<UiVertex> vertices_;
    std::vector<uint32_t> indices_;
    std::vector<Run> runs_;
    GLuint white_ = 0;
    std::unordered_set<std::string> unknownIcons_;  // each named once in the log
    size_t drawCalls_ = 0;
};

}  // namespace eng
