/*
 * Turns a draw list into one vertex array, one index array and a list of runs, then sends them to
 * OpenGL. For each item draw() works out a clip rectangle and reaches quad(), directly for panels
 * and images, through text() and icon() for glyphs. quad() appends to the arrays and extends the
 * last run or opens a new one. The glyph atlas is uploaded after the last item is laid out and
 * before the first draw call. The constructor, destructor and draw() all need a current GL
 * context.
 */
#include "Host/render/UiPass.h"

#include <cmath>
#include <cstddef>

#include "Engine/core/Log.h"
#include "Host/render/Shaders.h"

namespace eng {

namespace {

// Indexed by UiPass::Program, so the order must follow that enum: entry 4, kImageFill, gets both
// IMAGE and FILL.
constexpr const char* kProgramDefines[] = {"#define GLYPH\n", "", "#define FILL\n", "#define IMAGE\n",
                                           "#define IMAGE\n#define FILL\n"};
// Room for the anti-aliased edge outside a shape.
constexpr float kEdge = 1;

// Rectangles that don't meet give a zero size, never a negative one: spans 0 to 10 and 20 to 30
// give x 20 and width max(0, 10 - 20) = 0.
Rect intersect(const Rect& a, const Rect& b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

}  // namespace

UiPass::UiPass(const FontSet& fonts) : fonts_(fonts) {
    for (int i = 0; i < kPrograms; ++i)
        programs_[i] = std::make_unique<ShaderProgram>(shaders::kUiVertex, shaders::kUiFragment, kProgramDefines[i]);
    // The numbers are the attribute locations declared in kUiVertex; a change to UiVertex has to
    // be made here and there together.
    makeVertexArray(vao_, vbo_, ibo_, sizeof(UiVertex),
                    {{0, 2, offsetof(UiVertex, position)},
                     {1, 2, offsetof(UiVertex, uv)},
                     {2, 4, offsetof(UiVertex, color)},
                     {3, 2, offsetof(UiVertex, local)},
                     {4, 4, offsetof(UiVertex, shape)},
                     {5, 4, offsetof(UiVertex, fill)}});
    glBindVertexArray(0);
    // Only a name is made here. The texture gets its storage and filters in the first
    // uploadAtlas().
    glGenTextures(1, &atlas_);
}

UiPass::~UiPass() {
    glDeleteVertexArrays(1, &vao_);
    glDeleteBuffers(1, &vbo_);
    glDeleteBuffers(1, &ibo_);
    glDeleteTextures(1, &atlas_);
}

void UiPass::quad(Rect area, Rect uv, Vec2 centre, Color color, Vec4 shape, Vec4 fill, const Rect& clip, int program,
                  GLuint image) {
    Rect cut = intersect(area, clip);
    // Empty quads leave before uvAt divides by the area's size.
    if (cut.w <= 0 || cut.h <= 0 || area.w <= 0 || area.h <= 0) return;
    // Maps a position in the uncut area to its uv, so that clipping crops a picture instead of
    // squeezing it. With area.x 10, width 20 and uv from 0 to 1, a cut at x 15 starts at uv 0.25.
    auto uvAt = [&](float x, float y) {
        return Vec2(uv.x + (x - area.x) / area.w * uv.w, uv.y + (y - area.y) / area.h * uv.h);
    };
    uint32_t base = uint32_t(vertices_.size());
    // Bit 0 of the corner picks the right side, bit 1 the bottom, so corners 1 and 2 are the
    // diagonal both triangles share.
    for (int corner = 0; corner < 4; ++corner) {
        float x = cut.x + (corner & 1 ? cut.w : 0), y = cut.y + (corner & 2 ? cut.h : 0);
        vertices_.push_back({{x, y}, uvAt(x, y), color, Vec2(x, y) - centre, shape, fill});
    }
    for (uint32_t i : {0u, 1u, 2u, 2u, 1u, 3u}) indices_.push_back(base + i);
    // Only the last run is compared, never an earlier one, because items must stay in painting
    // order: images A, B, A make three runs. The six indices are already in, hence the start at
    // size - 6.
    if (runs_.empty() || runs_.back().image != image || runs_.back().program != program)
        runs_.push_back({program, image, indices_.size() - 6, 0});
    runs_.back().count += 6;
}

// Lays the text out twice: first with an empty callback just for the width that alignment needs,
// then to emit a quad per drawable glyph. Text wider than its rectangle isn't shrunk; centred, 140
// pixels in 100 start 20 to the left of it.
void UiPass::text(const DrawItem& item, const Rect& clip) {
    FontStyle style = item.bold ? FontStyle::Bold : FontStyle::Regular;
    int px = FontSet::pixelSize(item.size);
    int width = fonts_.layout(item.text, style, px, false, [](const Glyph&, int) {});
    float x = item.rect.x;
    if (item.align == TextAlign::Center) x += (item.rect.w - float(width)) * 0.5f;
    if (item.align == TextAlign::Right) x += item.rect.w - float(width);
    LineMetrics m = fonts_.lineMetrics(style, px);
    // Whole pixels for the pen and the baseline keep glyphs one texel to one pixel: crisp.
    float pen = std::round(x);
    // Puts the middle of the line, not of the ink, at the middle of the rectangle. With ascender
    // 12 and descender 4 the baseline lies 4 below the centre, leaving 8 pixels on either side.
    float baseline = std::round(item.rect.y + item.rect.h * 0.5f + float(m.ascender - m.descender) * 0.5f);
    float atlas = float(fonts_.atlas().size());
    fonts_.layout(item.text, style, px, true, [&](const Glyph& g, int at) {
        if (!g.drawable) return;
        Rect area{pen + float(at + g.left), baseline - float(g.top), float(g.width), float(g.height)};
        Rect uv{float(g.atlasX) / atlas, float(g.atlasY) / atlas, float(g.width) / atlas, float(g.height) / atlas};
        // The glyph program samples the atlas and not uImage, so passing white_ for every glyph
        // simply lets neighbouring text and icons share a run.
        quad(area, uv, {}, item.color, {}, Vec4(0, 1, 0, 0), clip, kGlyph, white_);
    });
}

void UiPass::icon(const DrawItem& item, const Rect& clip) {
    char32_t cp = fonts_.icon(item.text);
    if (!cp) {
        // insert() reports true just the first time a name is seen, so an icon missing in every
        // frame doesn't flood the log.
        if (unknownIcons_.insert(item.text).second) log::warn("unknown icon '{}'", item.text);
        return;
    }
    int px = FontSet::pixelSize(item.size);
    const Glyph& g = fonts_.rasterised(FontStyle::Icon, cp, px);
    if (!g.drawable) return;
    // Icons are drawn on a square em: centre that square, not the ink, so arrows and badges keep their design.
    Vec2 c = item.rect.center();
    float left = std::round(c.x - float(g.advance) * 0.5f);
    LineMetrics m = fonts_.lineMetrics(FontStyle::Icon, px);
    float baseline = std::round(c.y + float(m.ascender - m.descender) * 0.5f);
    float atlas = float(fonts_.atlas().size());
    Rect area{left + float(g.left), baseline - float(g.top), float(g.width), float(g.height)};
    Rect uv{float(g.atlasX) / atlas, float(g.atlasY) / atlas, float(g.width) / atlas, float(g.height) / atlas};
    quad(area, uv, {}, item.color, {}, Vec4(0, 1, 0, 0), clip, kGlyph, white_);
}

void UiPass::uploadAtlas() {
    GlyphAtlas& a = fonts_.atlas();
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, atlas_);
    // Rows are one byte per texel and tightly packed; the default alignment of 4 would skew them
    // at widths not divisible by 4.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // The initial all-ones generation means that the texture has no storage yet, so the whole
    // atlas goes up once.
    if (atlasGeneration_ == ~uint64_t(0)) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, a.size(), a.size(), 0, GL_RED, GL_UNSIGNED_BYTE, a.pixels().data());
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        a.markClean();
    } else if (a.dirtyEnd() > a.dirtyBegin()) {
        // Sends full rows only, so the source starts at a row boundary: rows 32 to 48 of a
        // 1024-wide atlas are 16 rows from byte 32768.
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, a.dirtyBegin(), a.size(), a.dirtyEnd() - a.dirtyBegin(), GL_RED,
                        GL_UNSIGNED_BYTE, a.pixels().data() + size_t(a.dirtyBegin()) * size_t(a.size()));
        a.markClean();
    }
    atlasGeneration_ = a.generation();
}

void UiPass::draw(const DrawList& list, const GraphicsSystem* graphics, TextureCache& textures, int width, int height) {
    drawCalls_ = 0;
    vertices_.clear();
    indices_.clear();
    runs_.clear();
    white_ = textures.white();
    const Rect screen{0, 0, float(width), float(height)};
    for (const DrawItem& item : list.items) {
        Rect clip = intersect(item.clip, screen);
        if (clip.w <= 0 || clip.h <= 0 || item.color.a <= 0) continue;
        const Rect& r = item.rect;
        Vec4 shape(r.w * 0.5f, r.h * 0.5f, item.radius, 0);
        switch (item.kind) {
            case DrawItem::Kind::Rect: {
                shape.w = item.outline;
                // Only the quad grows. The centre and half sizes stay those of the item, so the
                // shape keeps its size and its soft edge has pixels to fall on.
                Rect grown{r.x - kEdge, r.y - kEdge, r.w + 2 * kEdge, r.h + 2 * kEdge};
                quad(grown, {}, r.center(), item.color, shape, Vec4(0, item.fill, float(item.fillMethod), 0), clip,
                     item.fill < 1 ? kShapeFill : kShape, white_);
                break;
            }
            case DrawItem::Kind::Image: {
                GLuint image = white_;
                if (graphics && !item.texture.empty()) image = textures.get(graphics->texture(item.texture));
                // Square images keep their exact rectangle; rounded ones need the margin.
                float edge = item.radius > 0 ? kEdge : 0;
                Rect grown{r.x - edge, r.y - edge, r.w + 2 * edge, r.h + 2 * edge};
                // Widens the uv by the same margin, so the picture keeps its scale: 100 pixels
                // wide with an edge of 1, uv runs from -0.01 over a width of 1.02. The max guards
                // against items of no size.
                Rect uv{item.uv.x - edge / std::max(r.w, 1.f) * item.uv.w,
                        item.uv.y - edge / std::max(r.h, 1.f) * item.uv.h, item.uv.w * grown.w / std::max(r.w, 1.f),
                        item.uv.h * grown.h / std::max(r.h, 1.f)};
                quad(grown, uv, r.center(), item.color, shape, Vec4(0, item.fill, float(item.fillMethod), 0), clip,
                     item.fill < 1 ? kImageFill : kImage, image);
                break;
            }
            case DrawItem::Kind::Text:
                text(item, clip);
                break;
            case DrawItem::Kind::Icon:
                icon(item, clip);
                break;
        }
    }
    if (indices_.empty()) return;
    // Must follow the loop above, since laying out text and icons can add glyphs to the atlas.
    uploadAtlas();

    for (auto& p : programs_) {
        p->use();
        p->set("uScreen", Vec2(float(width), float(height)));
        p->set("uImage", 0);
        p->set("uAtlas", 1);
    }
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices_.size() * sizeof(UiVertex)), vertices_.data(), GL_STREAM_DRAW);
    // No index buffer is bound here: that binding belongs to the vertex array, which must
    // therefore be bound first.
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices_.size() * sizeof(uint32_t)), indices_.data(),
                 GL_STREAM_DRAW);
    // No program has this number, so the first run always selects its own; the setup loop left the
    // last one in use.
    int current = -1;
    for (const Run& run : runs_) {
        if (run.program != current) programs_[run.program]->use();
        current = run.program;
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, run.image);
        glDrawElements(GL_TRIANGLES, GLsizei(run.count), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(run.first * sizeof(uint32_t)));
        ++drawCalls_;
    }
    glBindVertexArray(0);
}

}  // namespace eng
