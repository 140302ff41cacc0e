// Text metrics from the real fonts: what layout measures headless must be what the renderer draws.
#include <gtest/gtest.h>

#include <cmath>

#include "Host/text/FontSet.h"

using namespace eng;

namespace {

// Built on first use and shared by the tests that only read from it. The test that fills and
// clears the atlas makes its own set, so that it cannot upset the others.
const FontSet& fonts() {
    static FontSet set;
    return set;
}

}  // namespace

TEST(FontSet, WidthGrowsWithSizeRoughlyInProportion) {
    constexpr float kSizes[] = {8, 11, 16, 24, 37, 64, 120};
    const std::string text = "Pursuit in progress";
    float previous = 0;
    for (float size : kSizes) {
        float w = fonts().width(text, size);
        EXPECT_GT(w, previous) << "size " << size;
        // Whole-pixel advances drift from the ideal by at most half a pixel a glyph.
        float perPixel = fonts().width(text, 120) / 120;
        // The text has 19 characters, so the allowance is 0.5 * 19 + 1 = 10.5 pixels at every
        // size. The ideal is scaled down from the width at 120, where rounding matters least.
        EXPECT_NEAR(w, perPixel * size, 0.5f * float(text.size()) + 1) << "size " << size;
        previous = w;
    }
}

TEST(FontSet, SizesAreBucketedToWholePixels) {
    // 15.6 and 16.4 both round to 16, so the widths must be exactly equal, not just close.
    EXPECT_EQ(fonts().width("Speed 88", 15.6f), fonts().width("Speed 88", 16));
    EXPECT_EQ(fonts().width("Speed 88", 16.4f), fonts().width("Speed 88", 16));
    EXPECT_NE(fonts().width("Speed 88", 17), fonts().width("Speed 88", 16));
    // 0.2 would round to 0, and a glyph of no size is useless, so 1 is the smallest result.
    EXPECT_EQ(FontSet::pixelSize(0.2f), 1);
}

TEST(FontSet, BoldIsWider) {
    for (const char* text : {"Mission complete", "WANTED", "0123456789"})
        for (float size : {12.f, 18.f, 32.f})
            EXPECT_GT(fonts().width(text, size, true), fonts().width(text, size, false));
}

TEST(FontSet, CountsCodePointsNotBytes) {
    struct Case {
        const char* text;
        std::vector<char32_t> codepoints;
    };
    // Some literals are split in two because a hex escape takes in every hex digit that follows:
    // "\xC3a" in one piece would read the a as part of the number.
    const Case cases[] = {
        {"a\xC3\xA9", {U'a', 0xE9}},  // two-byte é
        {"x\xE2\x82\xAC"
         "y",
         {U'x', 0x20AC, U'y'}},           // three-byte €
        {"\xF0\x9F\x98\x80", {0x1F600}},  // four-byte emoji, missing from both fonts
        {"\xC3"
         "a",
         {kReplacement, U'a'}},        // cut-off sequence keeps the next letter
        {"\xC0\xAF", {kReplacement}},  // overlong slash
        {"\x80"
         "b",
         {kReplacement, U'b'}},  // stray continuation byte
    };
    constexpr int kPx = 20;
    for (const Case& c : cases) {
        std::string_view s = c.text;
        std::vector<char32_t> got;
        // nextCodepoint moves i on itself. It must do so for malformed bytes too, or this loop
        // would never end.
        for (size_t i = 0; i < s.size();) got.push_back(nextCodepoint(s, i));
        EXPECT_EQ(got, c.codepoints) << c.text;

        int expected = 0;
        for (char32_t cp : c.codepoints) expected += fonts().glyph(FontStyle::Regular, cp, kPx).advance;
        // Exact equality holds because advances are whole pixels and the width is nothing but
        // their sum, replacement glyphs included.
        EXPECT_EQ(fonts().width(c.text, kPx), float(expected)) << c.text;
    }
    // An accented letter is one glyph about as wide as its plain letter, not two.
    float plain = fonts().width("e", kPx), accented = fonts().width("\xC3\xA9", kPx);
    EXPECT_NEAR(accented, plain, 1.0f);
}

TEST(FontSet, LineMetricsFollowTheSize) {
    for (int px : {10, 16, 40}) {
        LineMetrics m = fonts().lineMetrics(FontStyle::Regular, px);
        // Height may exceed ascender plus descender, since a font can ask for a gap between lines.
        // For 40 px the next two checks want an ascender above 28 and a height below 64.
        EXPECT_GE(m.height, m.ascender + m.descender);
        EXPECT_GT(m.ascender, px * 0.7);
        EXPECT_LT(m.height, px * 1.6);
        EXPECT_EQ(fonts().lineHeight(float(px)), float(m.height));
    }
}

TEST(FontSet, RasterisedLayoutAdvancesMatchTheMeasuredWidth) {
    const std::string text = "Fine: $250 \xE2\x80\x94 paid";
    for (float size : {9.f, 14.f, 27.f}) {
        int px = FontSet::pixelSize(size);
        int drawn = fonts().layout(text, FontStyle::Bold, px, true, [&](const Glyph& g, int) {
            // A space has an advance but no bitmap, so only glyphs with some width are expected to
            // be drawable.
            if (g.width > 0) {
                EXPECT_TRUE(g.drawable);
                EXPECT_LE(g.top, px + 2);
            }
        });
        // The callback sees each glyph, while the return value is the full advance. If it differed
        // from width(), text would not fit the space that layout gave it.
        EXPECT_EQ(float(drawn), fonts().width(text, size, true));
    }
}

TEST(FontSet, GlyphBitmapsLandInTheAtlas) {
    const Glyph& g = fonts().rasterised(FontStyle::Regular, U'H', 32);
    ASSERT_TRUE(g.drawable);
    // A capital is about 0.7 em tall and sits on the baseline.
    EXPECT_NEAR(g.height, 23, 3);
    // Top is measured up from the baseline, so being equal to the height means the bottom row
    // rests on it.
    EXPECT_EQ(g.top, g.height);
    const GlyphAtlas& atlas = fonts().atlas();
    int ink = 0;
    // The atlas is one row-major array: row atlasY + y times the atlas's side, plus column atlasX
    // + x. Counting pixels above 128 and asking for over a fifth of the box shows that an H was
    // really drawn there, not just given room.
    for (int y = 0; y < g.height; ++y)
        for (int x = 0; x < g.width; ++x)
            ink += atlas.pixels()[size_t(g.atlasY + y) * atlas.size() + g.atlasX + x] > 128;
    EXPECT_GT(ink, g.width * g.height / 5);
}

TEST(FontSet, IconsByName) {
    ASSERT_TRUE(fonts().hasIconFont());
    EXPECT_GT(fonts().iconCount(), 1000u);
    EXPECT_EQ(fonts().icon("home"), 0xE88Au);
    // 0 stands for an unknown name, so callers can test for it.
    EXPECT_EQ(fonts().icon("no_such_icon"), 0u);
    const Glyph& g = fonts().rasterised(FontStyle::Icon, fonts().icon("local_police"), 48);
    EXPECT_TRUE(g.drawable);
    EXPECT_GT(g.width, 24);
    EXPECT_EQ(g.advance, 48);
}

TEST(IconNames, ReadsPlainListsAndStyleSheetMaps) {
    IconMap icons = parseIconCodepoints(
        "home e88a\n"
        "\t\"10k\": e951,\r\n"
        "$material-icons-codepoints: map-merge((\n"
        "\"broken\": zz,\n"
        "garbage\n"
        "\"arrow_back\" : e5c4,\n");
    // Only the home, 10k and arrow_back lines count. The map's header, the value zz, which is not
    // hex, and the lone word are skipped without ending the parse. The size is checked before the
    // lookups below, because operator[] would add a missing name.
    EXPECT_EQ(icons.size(), 3u);
    EXPECT_EQ(icons["home"], 0xE88Au);
    EXPECT_EQ(icons["10k"], 0xE951u);
    EXPECT_EQ(icons["arrow_back"], 0xE5C4u);
}

TEST(GlyphAtlas, RefillsAfterRunningOut) {
    FontSet small;
    GlyphAtlas& atlas = small.atlas();
    // Fill with big glyphs until one does not fit.
    int placed = 0;
    // Adds 1 for each letter that found room and stops at the first that did not. Reaching Z
    // without running out would fail the next check.
    for (char32_t c = U'A'; c <= U'Z' && !atlas.overflowed(); ++c)
        placed += small.rasterised(FontStyle::Regular, c, 400).drawable;
    ASSERT_TRUE(atlas.overflowed());
    EXPECT_GT(placed, 0);
    uint64_t before = atlas.generation();
    // Space is won back here, at the start of a frame, and not in the middle of one when the
    // overflow happens. The generation goes up by one, which tells holders of old atlas positions
    // that they no longer apply.
    small.beginFrame();
    EXPECT_FALSE(atlas.overflowed());
    EXPECT_EQ(atlas.generation(), before + 1);
    // A glyph placed before the clear is placed again on its next use.
    EXPECT_TRUE(small.rasterised(FontStyle::Regular, U'A', 400).drawable);
}
