/*
 * Checks which controls a player could actually press at a given moment, and that taps and hotkeys
 * respect this. The tests lay out buttons that are covered, off screen, disabled or hidden, and
 * compare the reachable set with the expected names. Taps and key presses are queued on the UI
 * system and take effect in the next frame, so each test steps a frame before it reads its
 * counters.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "Engine/ui/PointerEvents.h"
#include "UIFixture.h"

using namespace eng;

class Reach : public ::testing::Test, public UIFixture {
protected:
    // Names are sorted so that the expectations do not depend on the order in which the UI system
    // lists the buttons.
    std::vector<std::string> reachable() {
        std::vector<std::string> names;
        for (Button* b : ui.buttonsInReach()) names.push_back(b->object().name);
        std::sort(names.begin(), names.end());
        return names;
    }
};

TEST_F(Reach, ButtonsInReachLeaveOutCoveredOffScreenHiddenAndDeadOnes) {
    int n = 0;
    auto& menu = canvas("Menu");
    button(menu, "Play", {960, 540}, n);
    button(menu, "Covered", {400, 300}, n);
    panel(menu, "Sheet", {400, 300}, {300, 200});         // a later sibling, on top
    // Spans 1850 to 2150 on a 1920 wide screen, so part of it is visible, yet its centre at 2000
    // decides against it.
    button(menu, "HalfOff", {2000, 540}, n, {300, 100});  // partly on screen, centre off it
    button(menu, "Dead", {960, 800}, n).interactable = false;
    button(menu, "Off", {100, 100}, n).setEnabled(false);
    button(menu, "Hidden", {1500, 300}, n).object().setActive(false);
    auto& edge = button(menu, "Edge", {1820, 540}, n);
    auto& shop = canvas("Shop", 3);
    // Nothing covers Buy and it is enabled itself; the disabled canvas alone keeps it out of the
    // list.
    shop.get<Canvas>()->setEnabled(false);
    button(shop, "Buy", {200, 900}, n);
    EXPECT_EQ(reachable(), (std::vector<std::string>{"Edge", "Play"}));

    // At 4:3 the right edge comes in: the same button that sat inside now has its centre off screen.
    ui.setScreen({1024, 768});
    // At 4:3 the screen is 1024 / 0.711 = 1440 reference pixels wide. Edge, centred at 1820, falls
    // outside, while Play at 960 stays inside.
    EXPECT_EQ(reachable(), (std::vector<std::string>{"Play"}));
    // Anchored to the right edge with an inset of 20, the button now follows the edge and is back
    // in reach.
    edge.object().get<Widget>()->place({1, 0.5f}, {20, 0}, {200, 100});
    EXPECT_EQ(reachable(), (std::vector<std::string>{"Edge", "Play"}));
}

TEST_F(Reach, TapGoesThroughTheRealHitTestAndFindWorksByObjectOrHandlerName) {
    int missions = 0, covered = 0;
    auto& menu = canvas("Menu");
    auto& pick = button(menu, "Mission8", {600, 400}, missions);
    // The handler does nothing; it is there to give the button a second name to be found by.
    pick.onClick.add("SelectMission_Mobile(8)", [] {});
    auto& under = button(menu, "Under", {1200, 400}, covered);
    EXPECT_EQ(ui.findButton("SelectMission_Mobile(8)"), &pick);
    EXPECT_EQ(ui.findButton("Mission8"), &pick);
    EXPECT_EQ(ui.findButton("Nothing"), nullptr);
    EXPECT_EQ(pick.handlerNames(), (std::vector<std::string>{"Count_Mission8", "SelectMission_Mobile(8)"}));

    EXPECT_TRUE(ui.tap(pick));
    EXPECT_EQ(missions, 0);  // the click runs inside the next frame
    frames(1);
    EXPECT_EQ(missions, 1);

    auto& popup = canvas("Popup", 1);
    backdrop(popup, "Fade");
    // The backdrop on the higher canvas takes the hit, so the tap is reported as failed, and no
    // finger may be left down afterwards.
    EXPECT_FALSE(ui.tap(under));
    frames(1);
    EXPECT_EQ(covered, 0);
    EXPECT_EQ(ui.fingersDown(), 0u);
}

TEST_F(Reach, HotkeysPressOnlyControlsInReachAndTheTopmostFirst) {
    int skip = 0, dialogOk = 0;
    auto& hud = canvas("Hud");
    auto& skipButton = button(hud, "Skip", {1700, 100}, skip);
    skipButton.hotkeys = {"Space"};
    auto& horn = panel(hud, "Horn", {1700, 900}, {150, 150}).add<PointerEvents>();
    horn.hotkeys = {"H"};
    ui.key("Space", true);
    ui.key("Space", true);  // a repeat while held presses nothing more
    ui.key("H", true);
    frames(1);
    // The click has already counted although Space is still held: a hotkey clicks without waiting
    // for the key to be released.
    EXPECT_EQ(skip, 1);
    EXPECT_TRUE(horn.isHeld());
    ui.key("Space", false);
    frames(1);

    auto& dialog = canvas("Dialog", 5);
    backdrop(dialog, "Fade");
    auto& ok = button(dialog, "Ok", {960, 540}, dialogOk);
    ok.hotkeys = {"Space"};
    // Down and up arrive within one frame, and the press must still count.
    ui.key("Space", true);
    ui.key("Space", false);
    frames(1);
    EXPECT_EQ(skip, 1);  // covered by the dialog
    EXPECT_EQ(dialogOk, 1);

    ui.key("H", false);  // released though no longer in reach: nothing stays stuck
    frames(1);
    EXPECT_FALSE(horn.isHeld());

    dialog.setActive(false);
    skipButton.object().setActive(false);
    ui.key("Space", true);
    ui.key("Escape", true);
    frames(1);
    // The sum stays at 2, one click from each button earlier, because both Space controls are now
    // hidden and no control here listens for Escape.
    EXPECT_EQ(skip + dialogOk, 2);
}
