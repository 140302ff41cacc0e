// The game's fonts: Inter regular and bold for text, the Material icon font for icons. Glyphs are rasterised at the
// exact whole-pixel size asked for into one atlas, and laid out by whole-pixel advances without kerning. Layout
// measured here (headless tools too) is exactly what the renderer draws.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/graphics/DrawList.h"
#include "Host/text/GlyphAtlas.h"
#include "Host/text/IconNames.h"
#include "Host/text/Utf8.h"

namespace eng {

enum class FontStyle : uint8_t { Regular, Bold, Icon };

struct Glyph {
    int advance = 0;            // pixels to the next pen position
    int left = 0, top = 0;      // bitmap corner from the pen: right, and up from the baseline
    int width = 0, height = 0;  // bitmap size; 0 for blanks
    int atlasX = 0, atlasY = 0;
    bool drawable = false;  // the bitmap is in the atlas
};

struct LineMetrics {
    int ascender = 0;   // above the baseline
    int descender = 0;  // below the baseline, positive
    int height = 0;     // baseline to baseline
};

struct FontFiles {
    // Each style tries its files in order, glyph by glyph, so a missing character falls back.
    std::vector<std::string> regular, bold;
    std::string icons;
    std::string iconCodepoints;
};

// The installed fonts: Inter, falling back to DejaVu Sans, and the Material icons with their code-point list.
FontFiles systemFontFiles();

class FontSet : public TextMetrics {
public:
    // Throws std::runtime_error when no text font opens.
    explicit FontSet(const FontFiles& files = systemFontFiles());
    ~FontSet() override;
    FontSet(const FontSet&) = delete;
    FontSet& operator=(const FontSet&) = delete;

    float width(std::string_view text, float size, bool bold = false) const override;
    float lineHeight(float size) const override;

    // Sizes are bucketed to whole pixels.
    static int pixelSize(float size);
    LineMetrics lineMetrics(FontStyle style, int px) const;
    // Metrics only.
    const Glyph& glyph(FontStyle style, char32_t cp, int px) const;
    // Metrics, with the bitmap placed in the atlas when there is room.
    const Glyph& rasterised(FontStyle style, char32_t cp, int px) const;

    // The code point of a named icon; 0 when the name is unknown.
    char32_t icon(std::string_view name) const;
    size_t iconCount() const { return icons_.size(); }
    bool hasIconFont() const;

    GlyphAtlas& atlas() const { return *atlas_; }
    // Before drawing a frame: an atlas that ran out of room last frame is emptied, and glyphs are placed anew.
    void beginFrame() const;

    // Calls visit(glyph, penX) for each code point of one line, pen from 0. Returns the total advance.
    template <class Visit>
    int layout(std::string_view text, FontStyle style, int px, bool raster, Visit&& visit) const {
        int pen = 0;
        for (size_t i = 0; i < text.size();) {
            char32_t cp = nextCodepoint(text, i);
            const Glyph& g = raster ? rasterised(style, cp, px) : glyph(style, cp, px);
            visit(g, pen);
            pen += g.advance;
        }
        return pen;
    }

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    std::unique_ptr<GlyphAtlas> atlas_;
    IconMap icons_;
};

}  // namespace eng
