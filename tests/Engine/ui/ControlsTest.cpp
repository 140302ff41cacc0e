#include <gtest/gtest.h>

#include "Engine/ui/Joystick.h"
#include "Engine/ui/Scrollbar.h"
#include "UIFixture.h"

using namespace eng;

class Controls : public ::testing::Test, public UIFixture {
protected:
    Joystick& stick(Object& parent) {
        auto& o = world.create("Stick", &parent);
        o.add<Widget>().place({0, 1}, {0, 0}, {600, 600});  // bottom-left 600x600, no image
        auto& j = o.add<Joystick>();
        j.radius = 100;
        return j;
    }
};

// Any finger id steers: the playtest's fingers are negative.
TEST_F(Controls, JoystickAxesFollowTheFingerFromWhereItLanded) {
    auto& hud = canvas("Hud");
    auto& j = stick(hud);
    for (int finger : {4, -8}) {
        press(finger, {300, 700});
        frames(1);
        EXPECT_EQ(j.axes(), Vec2(0, 0));
        struct Case {
            Vec2 at, axes;
        };
        const Case cases[] = {
            {{350, 700}, {0.5f, 0}},  // right
            {{300, 600}, {0, 1}},     // up the screen is up
            {{300, 900}, {0, -1}},    // beyond the radius: held at full
            {{600, 1000}, {0.7071f, -0.7071f}},
            {{900, 100}, {0.7071f, 0.7071f}},  // dragged far outside the area still steers
        };
        for (const Case& c : cases) {
            ui.pointerMove(finger, c.at);
            frames(1);
            EXPECT_NEAR(j.axes().x, c.axes.x, 1e-3f);
            EXPECT_NEAR(j.axes().y, c.axes.y, 1e-3f);
        }
        release(finger, {900, 100});
        frames(1);
        EXPECT_EQ(j.axes(), Vec2(0, 0));
        EXPECT_FALSE(j.held());
    }
}

TEST_F(Controls, JoystickScalesWithTheScreenAndTakesKeysOnlyWhileShown) {
    auto& hud = canvas("Hud");
    auto& j = stick(hud);
    ui.setScreen({1440, 540});  // half scale: 50 screen pixels is a full push
    press(1, {100, 400});
    ui.pointerMove(1, {125, 400});
    frames(1);
    EXPECT_NEAR(j.axes().x, 0.5f, 1e-3f);
    release(1, {125, 400});
    press(2, {1000, 100});  // outside the area: the world's, not the stick's
    ui.pointerMove(2, {1100, 100});
    frames(1);
    EXPECT_EQ(j.axes(), Vec2(0, 0));
    release(2, {1100, 100});

    j.setKeyAxes({1, 1});
    EXPECT_NEAR(glm::length(j.axes()), 1, 1e-4f);  // diagonal keys are no faster
    hud.setActive(false);
    EXPECT_EQ(j.axes(), Vec2(0, 0));
    hud.setActive(true);
    hud.get<Canvas>()->setEnabled(false);
    EXPECT_EQ(j.axes(), Vec2(0, 0));
}

TEST_F(Controls, JoystickHiddenWhileHeldLetsGo) {
    auto& hud = canvas("Hud");
    auto& j = stick(hud);
    press(1, {300, 700});
    ui.pointerMove(1, {400, 700});
    frames(1);
    EXPECT_GT(j.axes().x, 0.9f);
    j.object().setActive(false);
    j.object().setActive(true);
    EXPECT_EQ(j.axes(), Vec2(0, 0));
    ui.pointerMove(1, {450, 700});  // that finger no longer steers it
    frames(1);
    EXPECT_EQ(j.axes(), Vec2(0, 0));
}

TEST_F(Controls, ScrollbarDragsItsHandleAndReportsTheValue) {
    auto& menu = canvas("Menu");
    auto& track = panel(menu, "Track", {960, 540}, {1000, 40});  // x 460..1460
    auto& handle = world.create("Handle", &track);
    handle.add<Widget>();
    handle.add<Image>();
    auto& bar = track.add<Scrollbar>();
    bar.handle = handle.get<Widget>();
    bar.setSize(0.2f);
    std::vector<float> seen;
    bar.onValueChanged.add("Volume_Changed", [&](float v) { seen.push_back(v); });
    EXPECT_EQ(handle.get<Widget>()->screenRect(), (Rect{460, 520, 200, 40}));

    press(1, {560, 540});  // on the handle's middle: taking it does not move it
    frames(1);
    EXPECT_TRUE(seen.empty());
    ui.pointerMove(1, {960, 540});
    frames(1);
    EXPECT_NEAR(bar.value(), 0.5f, 1e-4f);
    EXPECT_NEAR(handle.get<Widget>()->screenRect().center().x, 960, 1e-2f);
    ui.pointerMove(1, {3000, 540});
    release(1, {3000, 540});
    frames(1);
    EXPECT_EQ(bar.value(), 1);
    press(2, {560, 540});  // on the bare track: jumps there
    release(2, {560, 540});
    frames(1);
    EXPECT_NEAR(bar.value(), 0, 1e-4f);
    ASSERT_EQ(seen.size(), 3u);
}
