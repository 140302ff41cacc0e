/*
 * Checks that text is wrapped, shrunk and aligned so that it stays inside its box. The first tests
 * call the layout functions directly with approximate metrics, where widths can be worked out by
 * hand. The later ones put a label on a canvas and inspect either the draw list or the line
 * rectangles it produces, so the same promise is checked after scaling to the screen.
 */
#include <gtest/gtest.h>

#include "Engine/ui/TextLayout.h"
#include "UIFixture.h"

using namespace eng;

namespace {

const ApproximateMetrics metrics;

constexpr const char* kLong =
    "Officer down on Fifth Street, all units respond. Suspect fled north in a dark grey sedan with no plates.";

struct Box {
    const char* text;
    Vec2 size;
};
// The boxes range from roomy to far too small, and include forced line breaks and empty text, so
// that fitting is limited by width in some cases and by height in others.
constexpr Box kBoxes[] = {
    {kLong, {600, 200}},
    {kLong, {200, 600}},
    {kLong, {1200, 60}},
    {"CHECKPOST", {90, 200}},  // one word, narrower than itself at full size
    {"Supercalifragilistic words here", {30, 30}},
    {"a\nb\nc\nd\ne\nf", {400, 100}},
    {"", {100, 40}},
};

// Each line is measured again at the chosen size, so a block that reports a wrong width for itself
// is still caught.
void expectInside(const TextBlock& b, Vec2 box) {
    EXPECT_LE(b.width, box.x + 1e-3f);
    EXPECT_LE(b.height(), box.y + 1e-3f);
    for (auto& l : b.lines) EXPECT_LE(metrics.width(l.text, b.size), box.x + 1e-3f) << l.text;
}

}  // namespace

TEST(TextLayout, WrappingKeepsEveryLineInsideTheWidthAndBreaksOnlyBetweenWords) {
    // At size 20 a character is 0.55 * 20 = 11 wide, so 27 fit into 300 and the 104 characters
    // need at least four lines.
    TextBlock b = layoutText(metrics, kLong, {20, false, true}, 300);
    ASSERT_GT(b.lines.size(), 3u);
    std::string joined;
    for (auto& l : b.lines) {
        EXPECT_LE(l.width, 300.0f);
        EXPECT_FALSE(l.text.starts_with(' ') || l.text.ends_with(' '));
        // Joining with single spaces restores the source only if each break replaced exactly one
        // space; a split word or a dropped character would make the comparison fail.
        joined += (joined.empty() ? "" : " ") + l.text;
    }
    EXPECT_EQ(joined, kLong);  // nothing lost, every break at a space

    // A word wider than the line is broken between characters rather than left sticking out.
    TextBlock word = layoutText(metrics, "Superintendent", {20, false, true}, 50);
    for (auto& l : word.lines) EXPECT_LE(l.width, 50.0f);
    // The 14 characters take 154 pixels and only 4 fit into 50, so more than two lines are needed.
    EXPECT_GT(word.lines.size(), 2u);

    // A line break in the text always starts a line; without wrap a line is never split.
    EXPECT_EQ(layoutText(metrics, "one\ntwo", {20, false, true}, 1000).lines.size(), 2u);
    EXPECT_EQ(layoutText(metrics, kLong, {20, false, false}, 100).lines.size(), 1u);
}

TEST(TextLayout, FitNeverExceedsTheBox) {
    for (const Box& box : kBoxes) {
        SCOPED_TRACE(box.text);
        for (bool wrap : {true, false}) {
            // Text with its own line breaks is tried only with wrapping on.
            if (!wrap && std::string_view(box.text).find('\n') != std::string_view::npos) continue;
            TextBlock b = fitText(metrics, box.text, {48, false, wrap}, box.size, 10);
            expectInside(b, box.size);
            EXPECT_LE(b.size, 48.0f);
        }
    }
}

TEST(TextLayout, FitKeepsTheFullSizeWhenItFitsAndShrinksBeforeBreakingAWord) {
    // "OK" is about 53 wide at size 48, well inside 400, so the size must come back exactly
    // unchanged.
    EXPECT_EQ(fitText(metrics, "OK", {48, false, true}, {400, 100}).size, 48.0f);
    // "CHECKPOST" is 9 * 0.55 * size wide: it must shrink to about 18 px, and stay one line.
    TextBlock b = fitText(metrics, "CHECKPOST", {48, false, true}, {90, 200}, 10);
    EXPECT_EQ(b.lines.size(), 1u);
    // 90 / 4.95 is about 18.2, the largest size at which the whole word fits the width.
    EXPECT_NEAR(b.size, 90 / (9 * 0.55f), 0.2f);
}

class LabelLayout : public ::testing::Test, public UIFixture {};

// The label's drawn lines sit inside its rect for each alignment, and at every aspect.
TEST_F(LabelLayout, DrawnLinesStayInsideTheRectAndFollowTheAlignment) {
    auto& root = canvas("Screen");
    auto& o = world.create("Caption", &root);
    o.add<Widget>().place({0, 0}, {100, 100}, {500, 160});
    auto& label = o.add<Label>(kLong, 60);
    label.fit = true;
    // The rectangle is read again for each screen: at 1024x768 the 500x160 box shrinks to about
    // 356x114, and the text has to shrink with it.
    for (Vec2 screen : {Vec2{1920, 1080}, Vec2{1024, 768}, Vec2{2520, 1080}}) {
        ui.setScreen(screen);
        for (TextAlign a : {TextAlign::Left, TextAlign::Center, TextAlign::Right}) {
            label.align = a;
            Rect r = o.get<Widget>()->screenRect();
            DrawList list;
            ui.buildDrawList(list);
            // Without this check an empty draw list would skip the loop below and pass. The label
            // is the only thing drawn, so each item must be text.
            ASSERT_FALSE(list.items.empty());
            for (auto& d : list.items) {
                ASSERT_EQ(d.kind, DrawItem::Kind::Text);
                EXPECT_GE(d.rect.x, r.x - 1e-3f);
                EXPECT_LE(d.rect.x + d.rect.w, r.x + r.w + 1e-3f);
                EXPECT_GE(d.rect.y, r.y - 1e-3f);
                EXPECT_LE(d.rect.y + d.rect.h, r.y + r.h + 1e-3f);
                // Measures the text itself at its drawn size, since the item's rectangle alone
                // would not show glyphs running past it.
                EXPECT_LE(metrics.width(d.text, d.size), r.w + 1e-3f);
                if (a == TextAlign::Left) {
                    EXPECT_FLOAT_EQ(d.rect.x, r.x);
                }
                if (a == TextAlign::Right) {
                    EXPECT_NEAR(d.rect.x + d.rect.w, r.x + r.w, 1e-3f);
                }
            }
        }
    }
}

TEST_F(LabelLayout, VerticalAlignmentPlacesTheBlock) {
    auto& root = canvas("Screen");
    auto& o = world.create("Tag", &root);
    o.add<Widget>().place({0, 0}, {0, 0}, {400, 200});
    auto& label = o.add<Label>("Go", 40);
    Rect r = o.get<Widget>()->screenRect();
    float lh = metrics.lineHeight(40);
    // The second value is the share of the spare height that goes above the line: none, half or
    // all of it.
    constexpr std::pair<VerticalAlign, float> kCases[] = {
        {VerticalAlign::Top, 0}, {VerticalAlign::Middle, 0.5f}, {VerticalAlign::Bottom, 1}};
    for (auto [v, t] : kCases) {
        label.verticalAlign = v;
        auto lines = label.lineRects(metrics, r, 1);
        ASSERT_EQ(lines.size(), 1u);
        // The widget starts at y 0 and the scale is 1, so the line's y is exactly its offset
        // within the 200 high box.
        EXPECT_FLOAT_EQ(lines[0].y, (200 - lh) * t);
    }
}
