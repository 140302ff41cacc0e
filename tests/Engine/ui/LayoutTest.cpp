/*
 * Checks where widgets land on screen, comparing each computed rectangle with one worked out by
 * hand. Each test builds a small object tree through the fixture, sets anchors, insets and sizes
 * in reference pixels, then asks the widget for its rectangle in screen pixels. The screen size is
 * changed between queries, so the rectangles must follow the current screen rather than the one
 * the tree was built on.
 */
#include <gtest/gtest.h>

#include "UIFixture.h"

using namespace eng;

namespace {

// The 0.01 pixel tolerance absorbs float rounding from the scale factor, which is not a whole
// number on the 4:3 screen.
void expectRect(Rect got, Rect want) {
    EXPECT_NEAR(got.x, want.x, 0.01f);
    EXPECT_NEAR(got.y, want.y, 0.01f);
    EXPECT_NEAR(got.w, want.w, 0.01f);
    EXPECT_NEAR(got.h, want.h, 0.01f);
}

struct Screen {
    const char* name;
    Vec2 pixels;
};
constexpr Screen kScreens[] = {
    {"16:9", {1920, 1080}}, {"4:3", {1024, 768}}, {"21:9", {2520, 1080}}, {"phone", {2400, 1080}}};

}  // namespace

class Layout : public ::testing::Test, public UIFixture {};

// The same layout at every aspect: heights scale with the screen, corner widgets keep their inset, stretched ones
// take the width they are given, and nothing anchored to an edge leaves the screen.
TEST_F(Layout, AnchoredRectsHoldFromFourThreeToTwentyOneNine) {
    auto& root = canvas("Hud");
    auto& topRight = world.create("Minimap", &root);
    topRight.add<Widget>().place({1, 0}, {40, 30}, {300, 300});
    auto& bottomLeft = world.create("Stick", &root);
    bottomLeft.add<Widget>().place({0, 1}, {60, 50}, {400, 400});
    auto& bar = world.create("TopBar", &root);
    bar.add<Widget>().band(0, 0, 120);
    auto& inside = world.create("Title", &bar);
    inside.add<Widget>().stretch(20, 10, 20, 10);
    auto& centre = world.create("Dialog", &root);
    centre.add<Widget>().place({0.5f, 0.5f}, {0, 0}, {1000, 600});

    for (const Screen& s : kScreens) {
        SCOPED_TRACE(s.name);
        ui.setScreen(s.pixels);
        // Reference pixels are scaled by height alone: at 1024x768 the factor is 768 / 1080 =
        // 0.711, so a 300 unit square is drawn about 213 pixels wide.
        float k = s.pixels.y / 1080;
        float W = s.pixels.x, H = s.pixels.y;
        // 340 is the 40 inset plus the 300 width, so at 1920x1080 the left edge is at 1580.
        expectRect(topRight.get<Widget>()->screenRect(), {W - 340 * k, 30 * k, 300 * k, 300 * k});
        expectRect(bottomLeft.get<Widget>()->screenRect(), {60 * k, H - 450 * k, 400 * k, 400 * k});
        expectRect(bar.get<Widget>()->screenRect(), {0, 0, W, 120 * k});
        expectRect(inside.get<Widget>()->screenRect(), {20 * k, 10 * k, W - 40 * k, 100 * k});
        expectRect(centre.get<Widget>()->screenRect(), {W / 2 - 500 * k, H / 2 - 300 * k, 1000 * k, 600 * k});
    }
}

TEST_F(Layout, PositionAndSizeMoveAroundThePivotAndObjectsWithoutAWidgetPassTheirParentsRect) {
    auto& root = canvas("Menu");
    auto& box = world.create("Box", &root);
    auto& w = box.add<Widget>();
    w.setAnchors({0, 0}, {0, 0});
    w.pivot = {0, 0};
    w.setPosition({100, 200}).setSize({50, 40});
    expectRect(w.screenRect(), {100, 200, 50, 40});
    w.pivot = {1, 1};
    w.setSize({10, 10});  // the bottom-right corner stays
    // Before the resize the corner is at 150,240. Taking 10 off each way gives 140,230, which also
    // shows that changing the pivot alone did not move the box.
    expectRect(w.screenRect(), {140, 230, 10, 10});

    auto& group = world.create("Group", &box);  // no widget
    auto& leaf = world.create("Leaf", &group);
    leaf.add<Widget>().stretch(1, 1, 1, 1);
    // Group has no rectangle of its own, so the leaf insets Box's 140,230,10,10 by 1 on each side.
    expectRect(leaf.get<Widget>()->screenRect(), {141, 231, 8, 8});
}

TEST_F(Layout, ReferenceResolutionSetsTheScale) {
    auto& root = canvas("Small");
    root.get<Canvas>()->referenceResolution = {1280, 720};
    auto& o = world.create("Half", &root);
    o.add<Widget>().place({0, 0}, {0, 0}, {640, 360});
    ui.setScreen({2560, 1440});
    // 1440 / 720 gives a scale of 2, which doubles 640x360.
    expectRect(o.get<Widget>()->screenRect(), {0, 0, 1280, 720});
}
