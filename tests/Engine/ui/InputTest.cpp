#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "Engine/ui/PointerEvents.h"
#include "UIFixture.h"

using namespace eng;

class Input : public ::testing::Test, public UIFixture {
protected:
    std::vector<WorldPointer::Phase> worldPhases;
    Object* listener = nullptr;
    void SetUp() override {
        listener = &world.create("Look");
        listener->add<Widget>();  // any component will do as the owner
        ui.worldPointer.add(*listener->get<Widget>(), "Look_Drag",
                            [this](const WorldPointer& p) { worldPhases.push_back(p.phase); });
    }
};

TEST_F(Input, WhatLiesOnTopTakesTheTouch) {
    int under = 0, over = 0, child = 0, high = 0;
    auto& low = canvas("Low", 5);
    auto& top = canvas("Top", 0);  // made later, but sorted below Low
    button(top, "Hidden", {300, 300}, under);
    button(low, "Under", {1000, 500}, under);
    button(low, "Over", {1050, 500}, over);  // a later sibling overlapping the first
    auto& parent = button(low, "Parent", {1600, 500}, under, {300, 300});
    auto& kid = button(parent.object(), "Child", {150, 150}, child, {100, 100});
    auto& higher = canvas("Higher", 9);
    button(higher, "High", {300, 300}, high);
    auto& shade = panel(low, "Shade", {300, 300}, {400, 400});  // on Low, over Hidden on Top
    (void)shade;

    tapAt({1020, 500});  // both siblings; the later one wins
    tapAt({1600, 500});  // the child lies over its parent
    tapAt({300, 300});   // High's sort order beats Low's panel and Top's button
    EXPECT_EQ(under, 0);
    EXPECT_EQ(over, 1);
    EXPECT_EQ(child, 1);
    EXPECT_EQ(high, 1);

    higher.get<Canvas>()->setEnabled(false);
    tapAt({300, 300});  // now the bare panel swallows it: neither a click below nor a world touch
    EXPECT_EQ(under + high, 1);
    EXPECT_TRUE(worldPhases.empty());

    shade.get<Image>()->raycastTarget = false;
    low.setActive(false);
    tapAt({300, 300});
    EXPECT_EQ(under, 1);  // Top's button, uncovered at last
    (void)kid;
}

TEST_F(Input, AmongCanvasesOfOneSortOrderTheLaterInTheTreeIsOnTop) {
    int first = 0, second = 0;
    auto& a = canvas("A");
    button(a, "OnA", {500, 500}, first);
    auto& b = canvas("B");
    button(b, "OnB", {500, 500}, second);
    a.setActive(false);  // back on after B: still below it
    a.setActive(true);
    tapAt({500, 500});
    EXPECT_EQ(second, 1);
    EXPECT_EQ(first, 0);
    a.get<Canvas>()->sortOrder = 1;
    tapAt({500, 500});
    EXPECT_EQ(first, 1);
}

TEST_F(Input, AFullScreenBackdropSwallowsEverythingBelowAndALabelOnAButtonDoesNot) {
    int clicks = 0;
    auto& hud = canvas("Hud");
    auto& b = button(hud, "Fire", {500, 500}, clicks);
    auto& text = world.create("Text", &b.object());
    text.add<Widget>().stretch();
    text.add<Label>("FIRE");
    tapAt({500, 500});
    EXPECT_EQ(clicks, 1);

    auto& dialog = canvas("Dialog", 10);
    backdrop(dialog, "Fade");
    tapAt({500, 500});
    tapAt({1900, 20});
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(worldPhases.empty());
    dialog.setActive(false);
    tapAt({500, 500});
    EXPECT_EQ(clicks, 2);
}

TEST_F(Input, ATouchOnNoWidgetGoesToTheWorldUntilItLifts) {
    int clicks = 0;
    auto& hud = canvas("Hud");
    button(hud, "Pause", {100, 100}, clicks);
    press(3, {900, 600});
    ui.pointerMove(3, {100, 100});  // dragging over a button later does not hand the finger over
    release(3, {100, 100});
    frames(1);
    using P = WorldPointer::Phase;
    EXPECT_EQ(worldPhases, (std::vector<P>{P::Down, P::Move, P::Up}));
    EXPECT_EQ(clicks, 0);

    tapAt({100, 100});
    EXPECT_EQ(worldPhases.size(), 3u);

    listener->destroy();  // its handler dies with it
    frames(1);
    tapAt({900, 600});
    EXPECT_EQ(worldPhases.size(), 3u);
    EXPECT_TRUE(ui.worldPointer.empty());
}

TEST_F(Input, OnlyATapOnTheSameButtonClicks) {
    int a = 0, b = 0;
    auto& hud = canvas("Hud");
    button(hud, "A", {300, 300}, a);
    button(hud, "B", {800, 300}, b);
    struct Case {
        const char* what;
        Vec2 down, up;
        int a, b;
    };
    const Case cases[] = {
        {"tap", {300, 300}, {300, 300}, 1, 0},
        {"a small slide within", {250, 280}, {350, 320}, 1, 0},
        {"drag out to nothing", {300, 300}, {300, 700}, 0, 0},
        {"drag onto another button", {300, 300}, {800, 300}, 0, 0},
        {"down elsewhere, up on it", {300, 700}, {300, 300}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        a = b = 0;
        press(1, c.down);
        ui.pointerMove(1, (c.down + c.up) / 2.0f);
        release(1, c.up);
        frames(1);
        EXPECT_EQ(a, c.a);
        EXPECT_EQ(b, c.b);
    }
}

TEST_F(Input, TwoFingersWorkTwoControlsAtOnce) {
    auto& hud = canvas("Hud");
    auto& gas = panel(hud, "Gas", {1700, 800}, {200, 300}).add<PointerEvents>();
    int downs = 0, ups = 0, shots = 0;
    gas.onPointerDown.add("Gas_Down", [&] { ++downs; });
    gas.onPointerUp.add("Gas_Up", [&] { ++ups; });
    button(hud, "Shoot", {200, 800}, shots);

    press(1, {1700, 800});
    frames(1);
    EXPECT_TRUE(gas.isHeld());
    press(2, {200, 800});
    ui.pointerMove(1, {1720, 820});
    release(2, {200, 800});
    frames(1);
    EXPECT_EQ(shots, 1);
    EXPECT_TRUE(gas.isHeld());
    press(2, {1690, 790});    // a second finger on the pedal: still one press
    release(1, {1600, 300});  // the first lifts far away; the second still holds it
    frames(1);
    EXPECT_TRUE(gas.isHeld());
    EXPECT_EQ(downs, 1);
    release(2, {1690, 790});
    frames(1);
    EXPECT_FALSE(gas.isHeld());
    EXPECT_EQ(ups, 1);
    EXPECT_EQ(ui.fingersDown(), 0u);
}

TEST_F(Input, AFailingHandlerFailsAlone) {
    int clicks = 0;
    auto& hud = canvas("Hud");
    auto& b = button(hud, "Start", {500, 500}, clicks);
    b.onClick.add("Broken", [] { throw std::runtime_error("no such mission"); });
    b.onClick.add("After", [&] { clicks += 10; });
    uint64_t errors = world.hookErrors();
    tapAt({500, 500});
    EXPECT_EQ(clicks, 11);
    EXPECT_EQ(world.hookErrors(), errors + 1);
}

// Handlers that tear down their own screen mid-click: the rest of the click and the next frames must hold.
TEST_F(Input, AHandlerMayHideItsCanvasDestroyItsButtonOrKillIt) {
    auto& menu = canvas("Menu");
    auto& pedal = panel(menu, "Pedal", {1700, 800}, {200, 200}).add<PointerEvents>();
    int released = 0, second = 0;
    pedal.onPointerUp.add("Brake_Up", [&] { ++released; });
    int clicks = 0;
    auto& close = button(menu, "Close", {500, 500}, clicks);
    close.onClick.add("Close_Menu", [&] { menu.setActive(false); });
    close.onClick.add("Second", [&] { ++second; });

    press(7, {1700, 800});
    frames(1);
    tapAt({500, 500});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(second, 1);  // later handlers of the same click still run
    EXPECT_FALSE(pedal.isHeld());
    EXPECT_EQ(released, 1);  // hiding a held pedal lets it go
    release(7, {1700, 800});
    frames(1);
    EXPECT_EQ(released, 1);

    menu.setActive(true);
    int loads = 0;
    auto& load = button(menu, "Load", {900, 500}, loads);
    load.onClick.add("Load_Level", [&load] { load.interactable = false; });
    auto& once = button(menu, "Once", {1300, 500}, clicks);
    once.onClick.add("Destroy_Self", [&once] { once.object().destroy(); });
    tapAt({900, 500});
    tapAt({900, 500});
    EXPECT_EQ(loads, 1);
    tapAt({1300, 500});
    tapAt({1300, 500});
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(world.findByName("Once"), nullptr);
    EXPECT_EQ(world.hookErrors(), 0u);
}
