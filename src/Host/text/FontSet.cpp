/*
 * Turns text into pen positions and glyph bitmaps with FreeType, caching results by style, size
 * and code point. Measuring goes through entry(), which picks a face and reads the advance;
 * drawing adds place(), which renders the bitmap into the atlas. Both work on the same cached
 * entry, so measured and drawn advances agree. The atlas generation kept in an entry tells whether
 * its bitmap is still there, so beginFrame() can empty the atlas without losing the metrics.
 */
#include "Host/text/FontSet.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <array>
#include <cmath>
#include <filesystem>
#include <stdexcept>
#include <unordered_map>

namespace eng {

namespace {

constexpr const char* kRegularFiles[] = {"/usr/share/fonts/opentype/inter/Inter-Regular.otf",
                                         "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"};
constexpr const char* kBoldFiles[] = {"/usr/share/fonts/opentype/inter/Inter-Bold.otf",
                                      "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"};
constexpr const char* kIconFont = "/usr/share/fonts/truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf";
constexpr const char* kIconLists[] = {
    "/usr/share/fonts/truetype/material-design-icons-iconfont/codepoints",
    "/usr/share/fonts-material-design-icons-iconfont/scss/_variables.scss",
};
// Upper limit of pixelSize(); it fits easily in the 16 bits glyphKey() leaves for the size.
constexpr int kMaxPixels = 512;
// Light hinting snaps outlines vertically only: crisp baselines without distorting the shapes.
constexpr FT_Int32 kLoadFlags = FT_LOAD_TARGET_LIGHT;

// FreeType measures in 1/64 pixel: 416 is 6.5 pixels and rounds to 7.
int toPixels(FT_Pos v) { return int(std::lround(double(v) / 64.0)); }

// Code point in the low 24 bits, size in the next 16, style above. Bold 'A' at 16 pixels gives
// 0x10010000041.
uint64_t glyphKey(FontStyle style, char32_t cp, int px) {
    return (uint64_t(style) << 40) | (uint64_t(px) << 24) | uint64_t(cp);
}

}  // namespace

FontFiles systemFontFiles() {
    FontFiles f;
    for (const char* p : kRegularFiles)
        if (std::filesystem::exists(p)) f.regular.emplace_back(p);
    for (const char* p : kBoldFiles)
        if (std::filesystem::exists(p)) f.bold.emplace_back(p);
    if (std::filesystem::exists(kIconFont)) f.icons = kIconFont;
    for (const char* p : kIconLists)
        if (std::filesystem::exists(p)) {
            // Fonts add up to a fallback chain, but one code-point list is enough, so the first
            // found wins.
            f.iconCodepoints = p;
            break;
        }
    return f;
}

struct FontSet::Impl {
    struct Face {
        FT_Face face = nullptr;
        // Size last set on the face; 0 means none yet.
        int px = 0;
    };
    struct Entry {
        Glyph glyph;
        int face = -1;
        FT_UInt index = 0;
        // The starting value differs from a new atlas's generation 0, so the first place() does
        // render.
        uint64_t generation = ~uint64_t(0);  // atlas generation the bitmap was placed in
    };

    FT_Library library = nullptr;
    std::vector<Face> faces;
    std::array<std::vector<int>, 3> chains;  // per style: face indices to try in order
    mutable std::unordered_map<uint64_t, Entry> cache;
    mutable std::unordered_map<uint64_t, LineMetrics> lines;

    ~Impl() {
        // Faces belong to the library, so they must go before it does.
        for (Face& f : faces) FT_Done_Face(f.face);
        if (library) FT_Done_FreeType(library);
    }

    // A file that does not open is skipped; the constructor then checks whether enough chains were
    // filled.
    void open(FontStyle style, const std::string& path) {
        FT_Face face = nullptr;
        if (path.empty() || FT_New_Face(library, path.c_str(), 0, &face) != 0) return;
        faces.push_back({face, 0});
        chains[size_t(style)].push_back(int(faces.size()) - 1);
    }

    // A face holds one current size and is shared by all sizes of its style, so it must be set
    // again before each load or metrics read.
    FT_Face sized(int faceIndex, int px) {
        Face& f = faces[size_t(faceIndex)];
        if (f.px != px) {
            FT_Set_Pixel_Sizes(f.face, 0, FT_UInt(px));
            f.px = px;
        }
        return f.face;
    }

    Entry& entry(FontStyle style, char32_t cp, int px) {
        // References into an unordered_map survive later insertions, which lets glyph() hand out
        // references to cached entries.
        auto [it, added] = cache.try_emplace(glyphKey(style, cp, px));
        Entry& e = it->second;
        if (!added) return e;
        const auto& chain = chains[size_t(style)];
        if (chain.empty() || cp < 0x20) return e;  // control characters take no room
        // If no face has the character, index 0 of the first face remains, which is the font's
        // missing-glyph shape.
        e.face = chain.front();
        for (int f : chain)
            if (FT_UInt index = FT_Get_Char_Index(faces[size_t(f)].face, FT_ULong(cp))) {
                e.face = f;
                e.index = index;
                break;
            }
        FT_Face face = sized(e.face, px);
        if (FT_Load_Glyph(face, e.index, kLoadFlags) == 0) e.glyph.advance = toPixels(face->glyph->advance.x);
        return e;
    }

    void place(Entry& e, GlyphAtlas& atlas, int px) {
        if (e.face < 0 || e.generation == atlas.generation()) return;
        // Marked before the attempt, so a glyph that fails or finds no room is not rendered again
        // on each call, but waits for the next clear().
        e.generation = atlas.generation();
        e.glyph.drawable = false;
        FT_Face face = sized(e.face, px);
        if (FT_Load_Glyph(face, e.index, kLoadFlags) != 0 || FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0)
            return;
        const FT_Bitmap& bm = face->glyph->bitmap;
        e.glyph.left = face->glyph->bitmap_left;
        e.glyph.top = face->glyph->bitmap_top;
        e.glyph.width = int(bm.width);
        e.glyph.height = int(bm.rows);
        // Blanks such as the space end here: they keep their advance but take no atlas room.
        if (bm.width == 0 || bm.rows == 0 || bm.pixel_mode != FT_PIXEL_MODE_GRAY) return;
        e.glyph.drawable =
            atlas.insert(e.glyph.width, e.glyph.height, bm.buffer, bm.pitch, e.glyph.atlasX, e.glyph.atlasY);
    }
};

FontSet::FontSet(const FontFiles& files) : impl_(std::make_unique<Impl>()), atlas_(std::make_unique<GlyphAtlas>()) {
    if (FT_Init_FreeType(&impl_->library) != 0) throw std::runtime_error("FreeType did not start");
    for (const auto& p : files.regular) impl_->open(FontStyle::Regular, p);
    for (const auto& p : files.bold) impl_->open(FontStyle::Bold, p);
    impl_->open(FontStyle::Icon, files.icons);
    auto& chains = impl_->chains;
    // Regular and bold stand in for each other, so past these checks neither chain is empty. The
    // icon chain may be.
    if (chains[size_t(FontStyle::Regular)].empty())
        chains[size_t(FontStyle::Regular)] = chains[size_t(FontStyle::Bold)];
    if (chains[size_t(FontStyle::Regular)].empty()) throw std::runtime_error("no text font could be opened");
    if (chains[size_t(FontStyle::Bold)].empty()) chains[size_t(FontStyle::Bold)] = chains[size_t(FontStyle::Regular)];
    if (!files.iconCodepoints.empty()) icons_ = loadIconCodepoints(files.iconCodepoints);
}

FontSet::~FontSet() = default;

// 13.5 becomes 14, 0.2 becomes 1 and 900 becomes 512.
int FontSet::pixelSize(float size) { return std::clamp(int(std::lround(size)), 1, kMaxPixels); }

float FontSet::width(std::string_view text, float size, bool bold) const {
    FontStyle style = bold ? FontStyle::Bold : FontStyle::Regular;
    // Asks for no rasterising, so measuring leaves the atlas untouched.
    return float(layout(text, style, pixelSize(size), false, [](const Glyph&, int) {}));
}

float FontSet::lineHeight(float size) const { return float(lineMetrics(FontStyle::Regular, pixelSize(size)).height); }

LineMetrics FontSet::lineMetrics(FontStyle style, int px) const {
    uint64_t key = glyphKey(style, 0, px);
    if (auto it = impl_->lines.find(key); it != impl_->lines.end()) return it->second;
    // These values remain for a style without a face, which can only be the icons.
    LineMetrics m{px, 0, px};
    const auto& chain = impl_->chains[size_t(style)];
    if (!chain.empty()) {
        FT_Face face = impl_->sized(chain.front(), px);
        m.ascender = toPixels(face->size->metrics.ascender);
        // FreeType gives the descender as negative below the baseline; here it is positive.
        m.descender = -toPixels(face->size->metrics.descender);
        // Keeps lines from overlapping: ascender 15, descender 4 and a font height of 18 give 19.
        m.height = std::max(toPixels(face->size->metrics.height), m.ascender + m.descender);
    }
    impl_->lines.emplace(key, m);
    return m;
}

const Glyph& FontSet::glyph(FontStyle style, char32_t cp, int px) const { return impl_->entry(style, cp, px).glyph; }

const Glyph& FontSet::rasterised(FontStyle style, char32_t cp, int px) const {
    Impl::Entry& e = impl_->entry(style, cp, px);
    impl_->place(e, *atlas_, px);
    return e.glyph;
}

char32_t FontSet::icon(std::string_view name) const {
    auto it = icons_.find(std::string(name));
    return it == icons_.end() ? 0 : it->second;
}

bool FontSet::hasIconFont() const { return !impl_->chains[size_t(FontStyle::Icon)].empty(); }

void FontSet::beginFrame() const {
    if (atlas_->overflowed()) atlas_->clear();
}

}  // namespace eng
