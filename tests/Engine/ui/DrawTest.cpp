/*
 * Builds small canvases, has the UI turn them into a flat draw list and checks the items: their
 * order, rectangles, colours, clips and sizes. The list is in screen pixels, so tests that change
 * the screen size see the layout scaled, while positions in the setup are in the canvas's
 * reference units of 1920x1080. Order in the list is order on screen, with later items on top.
 * Some tests also tap, to show that clipping and fitting agree with what can be hit.
 */
#include <gtest/gtest.h>

#include "Engine/ui/Gui.h"
#include "UIFixture.h"

using namespace eng;

namespace {

struct Overlay : Component {
    void onGui(Gui& gui) override { gui.label({10, 10, 400, 50}, "60 fps", 14, {1, 1, 0, 1}); }
};

// What a themed widget factory in the game's content looks like: a rounded panel that is a button, with a caption
// that shrinks to fit.
Button& themedButton(World& w, Object& parent, std::string name, std::string caption, Vec2 centre) {
    Object& o = w.create(std::move(name), &parent);
    // Half of 320x100 is taken off the centre, because place is given the top-left corner here.
    o.add<Widget>().place({0, 0}, centre - Vec2{160, 50}, {320, 100});
    auto& bg = o.add<Image>();
    bg.color = Color::hex(0x1f6feb);
    bg.radius = 24;
    auto& b = o.add<Button>();
    Object& text = w.create("Caption", &o);
    // Margins of 16 at the sides and 8 above and below leave a 288x84 box for the caption, which
    // keeps it off the rounded corners.
    text.add<Widget>().stretch(16, 8, 16, 8);
    auto& l = text.add<Label>(std::move(caption), 44);
    l.bold = true;
    l.fit = true;
    return b;
}

}  // namespace

class Draw : public ::testing::Test, public UIFixture {
protected:
    DrawList list;
    // Refills the same list each time, so a reference to an item must not be used after the next
    // build.
    DrawList& build() {
        list.clear();
        ui.buildDrawList(list);
        return list;
    }
};

TEST_F(Draw, CanvasesDrawInSortOrderAndHiddenOnesDrawNothing) {
    // Created first but sorted last, so its panel has to come out at the end of the list.
    auto& top = canvas("Top", 2);
    panel(top, "TopPanel", {100, 100}, {10, 10}).get<Image>()->color = {1, 0, 0, 1};
    auto& bottom = canvas("Bottom", -1);
    auto& p = panel(bottom, "Parent", {500, 500}, {100, 100});
    panel(p, "Kid", {50, 50}, {10, 10}).get<Image>()->color = {0, 1, 0, 1};
    auto& nested = world.create("Nested", &p);
    // Hides its own panel and nothing else: three of the four panels are still drawn.
    nested.add<Canvas>().setEnabled(false);
    panel(nested, "InHiddenCanvas", {0, 0}, {5, 5});

    ASSERT_EQ(build().items.size(), 3u);
    // The panel helper takes a centre, so {500, 500} with size 100 starts at 450.
    EXPECT_EQ(list.items[0].rect, (Rect{450, 450, 100, 100}));  // parent before child
    EXPECT_EQ(list.items[1].color, (Color{0, 1, 0, 1}));
    EXPECT_EQ(list.items[2].color, (Color{1, 0, 0, 1}));

    // Two ways to hide a canvas, one through the component and one through its object; both must
    // leave nothing to draw.
    top.get<Canvas>()->setEnabled(false);
    bottom.setActive(false);
    EXPECT_TRUE(build().items.empty());
}

TEST_F(Draw, ImagesCarryFillRadiusIconAndClip) {
    ui.setScreen({3840, 2160});  // twice the reference: radii and borders double with it
    auto& hud = canvas("Hud");
    auto& list_ = panel(hud, "List", {500, 500}, {400, 200});
    list_.get<Widget>()->clip = true;
    auto& bar = panel(list_, "Health", {200, 100}, {300, 40});
    auto& img = *bar.get<Image>();
    img.radius = 10;
    img.fillAmount = 1.5f;  // out of range: shown full
    img.fillMethod = FillMethod::Radial;
    img.texture = "hud_bar";
    auto& icon = panel(list_, "Star", {200, 100}, {100, 60});
    icon.get<Image>()->icon = "star";

    build();
    ASSERT_EQ(list.items.size(), 3u);
    const DrawItem& b = list.items[1];
    EXPECT_EQ(b.kind, DrawItem::Kind::Image);
    EXPECT_EQ(b.texture, "hud_bar");
    // Radius 10 at twice the reference size.
    EXPECT_EQ(b.radius, 20);
    EXPECT_EQ(b.fill, 1);
    EXPECT_EQ(b.fillMethod, FillMethod::Radial);
    // The clip comes from the list, not from the bar. Centred on 500, 500 with size 400x200, it
    // starts at 300, 400, and doubling gives 600, 800, 800, 400.
    EXPECT_EQ(b.clip, (Rect{600, 800, 800, 400}));
    const DrawItem& i = list.items[2];
    EXPECT_EQ(i.kind, DrawItem::Kind::Icon);
    // The star's centre lands on 1000, 1000 in pixels. The shorter side, 120, sets the square, so
    // it starts at 1000 - 60 = 940.
    EXPECT_EQ(i.rect, (Rect{940, 940, 120, 120}));            // square, centred in 200x120
    EXPECT_EQ(list.items[0].clip, (Rect{0, 0, 3840, 2160}));  // a canvas clips to the screen

    img.fillAmount = 0.25f;
    EXPECT_EQ(build().items[1].fill, 0.25f);
}

TEST_F(Draw, ClippedChildrenAreNotHitOutsideTheClip) {
    int clicks = 0;
    auto& menu = canvas("Menu");
    auto& view = panel(menu, "View", {500, 500}, {400, 200});  // y 400..600
    view.get<Widget>()->clip = true;
    // The view's own image takes no part in hits, so the result depends on the button and the clip
    // alone.
    view.get<Image>()->raycastTarget = false;
    // Placed relative to the view, whose corner is at 300, 400, so its centre is at 500, 700,
    // exactly where the tap goes.
    button(view, "Scrolled", {200, 300}, clicks);  // y 650..750: below the view
    tapAt({500, 700});
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(ui.buttonsInReach().empty());
}

TEST_F(Draw, ImmediateModeComesAfterTheCanvasesScaledByDensity) {
    // A high sort order, to show that immediate drawing follows even the topmost canvas.
    auto& hud = canvas("Hud", 100);
    panel(hud, "P", {10, 10}, {10, 10});
    world.create("Debug").add<Overlay>();
    frames(1);  // the hook runs once started
    // The density of 320 turns the label's size of 14 into 28.
    ui.setScreen({1920, 1080}, 320);
    build();
    ASSERT_EQ(list.items.size(), 2u);
    EXPECT_EQ(list.items[1].kind, DrawItem::Kind::Text);
    EXPECT_EQ(list.items[1].text, "60 fps");
    EXPECT_EQ(list.items[1].size, 28);
}

TEST_F(Draw, ADeadButtonDimsWhatIsOnIt) {
    auto& menu = canvas("Menu");
    auto& b = themedButton(world, menu, "Play", "Play", {960, 540});
    // A reference to the live field. The comparisons below therefore also need the stored colour
    // to stay as it was: the tint goes into the draw item, not the image.
    auto& colour = b.object().get<Image>()->color;
    build();
    EXPECT_EQ(list.items[0].color, colour);
    b.interactable = false;
    build();
    EXPECT_EQ(list.items[0].color, colour * b.disabledTint);
    // The caption is a child of the button and takes the same tint on its own white.
    EXPECT_EQ(list.items[1].color, Color(1, 1, 1, 1) * b.disabledTint);
}

TEST_F(Draw, AThemedButtonDrawsAPanelAndAFittedCaptionAndTaps) {
    auto& menu = canvas("Menu");
    int played = 0;
    auto& b = themedButton(world, menu, "Play", "Start the night patrol", {960, 540});
    b.onClick.add("Play_Game", [&] { ++played; });
    // 16:9, 4:3 and a wider screen, so the fit is tried at different scales and shapes.
    for (Vec2 screen : {Vec2{1920, 1080}, Vec2{1024, 768}, Vec2{2520, 1080}}) {
        ui.setScreen(screen);
        build();
        ASSERT_GE(list.items.size(), 2u);
        Rect panel = list.items[0].rect;
        EXPECT_GT(list.items[0].radius, 0);
        // Everything after the panel has to be bold text inside its bounds, however many items the
        // caption is drawn as.
        for (size_t k = 1; k < list.items.size(); ++k) {
            const DrawItem& t = list.items[k];
            EXPECT_EQ(t.kind, DrawItem::Kind::Text);
            EXPECT_TRUE(t.bold);
            EXPECT_GE(t.rect.x, panel.x);
            EXPECT_LE(t.rect.x + t.rect.w, panel.x + panel.w);
            EXPECT_GE(t.rect.y, panel.y);
            EXPECT_LE(t.rect.y + t.rect.h, panel.y + panel.h);
        }
        EXPECT_TRUE(ui.tap(b));
        frames(1);
    }
    // One click for each of the three screens, each delivered by the frame after its tap.
    EXPECT_EQ(played, 3);
}
