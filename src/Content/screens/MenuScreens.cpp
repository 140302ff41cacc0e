/*
 * Builds the menu's screens out of the shared widget helpers and hands back plain pointers to the
 * parts a caller wires or updates. The returned structs own nothing, so their pointers are good
 * only while the built objects live. Buttons come back with no action, and bind() gives them one
 * afterwards. Positions are fixed distances measured inwards from an anchored edge or from the
 * middle, so moving or resizing one part means checking its neighbours.
 */
#include "Content/screens/MenuScreens.h"

#include "Engine/ui/Scrollbar.h"
#include "Engine/ui/Widget.h"

namespace screens {

namespace pal = palette;
using eng::Button;
using eng::Object;
using eng::Widget;

namespace {

// A strip across the parent between two margins, at a fixed distance from its top (or, below 0, from its bottom).
void strip(Object& o, float top, float height, float margin) {
    Widget& w = widget(o);
    // Both anchors sit on the same edge, so the height stays fixed while the width follows the
    // parent. A top of -50 with a height of 26 runs from 50 to 24 units above the bottom edge; a
    // top of 0 still counts from the top.
    const float edge = top < 0 ? 1.0f : 0.0f;
    w.anchorMin = {0, edge};
    w.anchorMax = {1, edge};
    w.offsetMin = {margin, top};
    w.offsetMax = {-margin, top + height};
}

}  // namespace

void bind(Button& b, std::vector<Handler> handlers) {
    // The list was taken by value, so moving each call out of it leaves the caller's own handlers
    // whole.
    for (Handler& h : handlers) b.onClick.add(h.name, std::move(h.call));
}

Button& closeButton(Object& box, std::string name) {
    // The empty handler means a tap does nothing until the caller binds one.
    Button& b = iconButton(box, std::move(name), "close", {});
    widget(b.object()).place({1, 0}, {24, 24}, {100, 100});
    return b;
}

Intro intro(Object& parent, std::string name) {
    Intro s;
    Object& root = area(parent, std::move(name));
    s.root = &root;
    panel(root, "Veil", pal::night.withAlpha(0.55f), 0);
    Object& card = area(root, "Card");
    widget(card).place({0.5f, 0.5f}, {0, -140}, {1100, 420});
    icon(card, "Badge", "local_police", pal::gold).object().get<Widget>()->place({0.5f, 0}, {0, 0}, {150, 150});
    auto& title = text(card, "Title", "Beat Eleven", 120, pal::white);
    title.bold = true;
    widget(title.object()).band(0, 160, 150);
    auto& line = text(card, "Status", "Getting your patrol car ready…", kBody, pal::mist);
    widget(line.object()).band(0, 320, 60);
    eng::Image& fill = bar(root, "IntroBar", pal::gold);
    // bar() returns the fill, and its parent is the track. The track gets the position, while the
    // fill goes back to the caller, who drives its fill amount.
    widget(*fill.object().parent()).place({0.5f, 0.5f}, {0, 150}, {700, 36});
    s.bar = &fill;
    s.policy = &plainButton(root, "Policy", "Privacy policy", Tone::Secondary, "policy");
    widget(s.policy->object()).place({1, 1}, {60, 130}, {460, kButtonHeight});
    return s;
}

eng::Label& coinPill(Object& parent, std::string labelName) {
    Object& pill = panel(parent, "CoinPill", pal::ink.withAlpha(0.92f), 44);
    pill.get<eng::Image>()->raycastTarget = false;
    widget(pill).place({1, 0}, {40, 40}, {330, 92});
    icon(pill, "Coin", "monetization_on", pal::gold).object().get<Widget>()->place({0, 0.5f}, {18, 0}, {64, 64});
    auto& cash = text(pill, std::move(labelName), "0", 46, pal::white, eng::TextAlign::Right);
    cash.bold = true;
    // The left margin of 96 clears the coin, which ends at 18 + 64 = 82. The number is aligned
    // right, so a longer balance grows towards the coin and the last digit stays put.
    widget(cash.object()).stretch(96, 10, 32, 10);
    return cash;
}

MainMenu mainMenu(Object& parent, std::string name) {
    MainMenu m;
    Object& root = area(parent, std::move(name));
    m.root = &root;
    // The name, on a soft shade so it reads over the street.
    Object& logo = panel(root, "Logo", pal::ink.withAlpha(0.78f));
    widget(logo).place({0, 0}, {40, 40}, {660, 190});
    logo.get<eng::Image>()->raycastTarget = false;
    icon(logo, "Badge", "local_police", pal::gold).object().get<Widget>()->place({0, 0.5f}, {30, 0}, {120, 120});
    auto& title = text(logo, "Title", "Beat Eleven", 84, pal::white, eng::TextAlign::Left);
    title.bold = true;
    // Text starts at 180 because the badge ends at 30 + 120 = 150. In the 190-high logo the title
    // takes 20 to 120 and the strap 118 to 168.
    widget(title.object()).stretch(180, 20, 30, 70);
    auto& strap = text(logo, "Strap", "Keep the city safe", kSmall, pal::gold, eng::TextAlign::Left);
    widget(strap.object()).stretch(180, 118, 30, 22);

    m.settings = &iconButton(root, "SettingsButton", "settings", {});
    // On the same full-screen parent the coin pill reaches 40 + 330 = 370 in from the right, so
    // 400 leaves a gap of 30. A wider pill needs a larger offset here.
    widget(m.settings->object()).place({1, 0}, {400, 36}, {100, 100});

    m.play = &plainButton(root, "PlayButton", "Play", Tone::Good, "play_arrow");
    // The button is centred 40 above the middle and is 170 high, so it ends 45 below it. The hint,
    // 50 high and centred 80 below, starts at 55.
    widget(m.play->object()).place({1, 0.5f}, {60, -40}, {520, 170});
    // The caption is a child of the button and is looked up by name; if that name changes, the
    // larger size is silently not applied.
    if (auto* caption = m.play->object().find("Caption")) caption->get<eng::Label>()->size = 64;
    auto& hint = text(root, "PlayHint", "Start your shift in the city", kSmall, pal::white);
    widget(hint.object()).place({1, 0.5f}, {60, 80}, {520, 50});
    return m;
}

Object& passCard(Object& parent, std::string name, Button*& view) {
    Object& card = panel(parent, std::move(name), pal::ink.withAlpha(0.92f));
    widget(card).place({1, 1}, {60, 130}, {520, 250});
    icon(card, "Crown", "workspace_premium", pal::gold).object().get<Widget>()->place({0, 0}, {28, 28}, {88, 88});
    auto& title = text(card, "Title", "Royal Pass", 50, pal::gold, eng::TextAlign::Left);
    title.bold = true;
    widget(title.object()).stretch(132, 24, 28, 166);
    auto& line = text(card, "Line", "Rewards for the city's finest officers", kSmall, pal::white, eng::TextAlign::Left);
    widget(line.object()).stretch(132, 84, 28, 120);
    // The button goes back through `view`, which is set on every call, so the caller's pointer
    // needs no value beforehand.
    view = &plainButton(card, "PassView", "View pass", Tone::Gold, "star");
    widget(view->object()).place({0.5f, 1}, {0, 20}, {460, 100});
    return card;
}

Garage garage(Object& parent, std::string name, const std::vector<std::pair<std::string, std::string>>& cars) {
    Garage g;
    Object& card = panel(parent, std::move(name), pal::ink.withAlpha(0.88f));
    g.root = &card;
    widget(card).place({0, 1}, {40, 130}, {640, 400});
    auto& title = text(card, "Title", "Police garage", 44, pal::white, eng::TextAlign::Left);
    title.bold = true;
    widget(title.object()).place({0, 0}, {32, 20}, {360, 60});
    auto& hint = text(card, "Hint", "Swipe to see the fleet", kSmall, pal::mist, eng::TextAlign::Right);
    widget(hint.object()).place({1, 0}, {32, 26}, {240, 50});
    Object& viewport = area(card, "Viewport");
    // Clipping hides the cards that lie outside the window. The window is 400 - 92 - 64 = 244
    // high, so a 230-high card has 14 units to spare, and one scaled up further is cut at its
    // edges.
    widget(viewport).stretch(16, 92, 16, 64).clip = true;
    g.viewport = &viewport;
    Object& row = area(viewport, "swipe_menu");
    // The row is as large as one card, not as the whole list, because SwipeList multiplies this
    // size by each card's scale. Its defaults of 300 for the width and 24 for the gap go with this
    // number, so change them together.
    widget(row).place({0.5f, 0.5f}, {0, 0}, {300, 230});
    g.row = &row;
    for (auto& [carName, glyph] : cars) {
        Object& c = panel(row, carName, pal::slate);
        // The card's image takes no touches, which leaves a drag that starts on a card to the
        // viewport behind it.
        c.get<eng::Image>()->raycastTarget = false;
        // Cards start piled in the middle. SwipeList spreads them by their child index, so the row
        // must hold nothing but cards, in the order they should appear.
        widget(c).place({0.5f, 0.5f}, {0, 0}, {300, 230});
        icon(c, "Icon", glyph, pal::white).object().get<Widget>()->place({0.5f, 0}, {0, 22}, {120, 120});
        auto& label = text(c, "Name", carName, 40, pal::white);
        label.bold = true;
        widget(label.object()).band(1, -76, 56);
    }
    Object& track = panel(card, "scrollbar", pal::night.withAlpha(0.8f), 12);
    strip(track, -50, 26, 40);
    Object& handle = panel(track, "Handle", pal::gold, 12);
    auto& bar = track.add<eng::Scrollbar>();
    bar.handle = handle.get<Widget>();
    // The handle covers one card's share of the list: five cars give 0.2. An empty list gives a
    // full-length handle in place of a division by zero.
    bar.setSize(cars.empty() ? 1.0f : 1.0f / float(cars.size()));
    // In SwipeList's layout a value of 0 puts the first card in the middle.
    bar.setValue(0);
    g.scrollbar = &track;
    return g;
}

SettingsScreen settingsScreen(Object& parent, std::string name) {
    SettingsScreen s;
    Object& root = area(parent, std::move(name));
    s.root = &root;
    backdrop(root, "Backdrop", 0.55f);
    Object& box = panel(root, "Panel");
    widget(box).place({1, 0.5f}, {40, 0}, {820, 800});
    auto& title = text(box, "Title", "Settings", kTitle);
    title.bold = true;
    widget(title.object()).band(0, 34, 90);
    s.close = &closeButton(box, "Close_Settings");

    // Builds one on/off row and hands its two buttons back through the references. Both halves get
    // the same neutral tone, so neither looks chosen until something else colours them from the
    // saved state.
    auto row = [&](const char* label, const char* glyph, float top, Button*& on, Button*& off, const char* onName,
                   const char* offName) {
        Object& r = area(box, std::string(label) + "Row");
        strip(r, top, 130, 50);
        icon(r, "Icon", glyph, pal::gold).object().get<Widget>()->place({0, 0.5f}, {0, 0}, {80, 80});
        auto& t = text(r, "Label", label, kBody, pal::white, eng::TextAlign::Left);
        widget(t.object()).place({0, 0.5f}, {100, 0}, {220, 80});
        on = &plainButton(r, onName, "On", Tone::Secondary);
        // The offset of 210 is the Off button's width of 190 plus a gap of 20.
        widget(on->object()).place({1, 0.5f}, {210, 0}, {190, 110});
        off = &plainButton(r, offName, "Off", Tone::Secondary);
        widget(off->object()).place({1, 0.5f}, {0, 0}, {190, 110});
    };
    // Each row is 130 high, so a step of 150 between tops leaves 20 between rows.
    row("Sound", "volume_up", 150, s.soundOn, s.soundOff, "SoundOnButton", "SoundOffButton");
    row("Music", "music_note", 300, s.musicOn, s.musicOff, "MusicOnButton", "MusicOffButton");

    // Two rows of links at the bottom, two a row.
    auto link = [&](const char* objName, const char* caption, const char* glyph, Tone tone, int i) {
        Button& b = plainButton(box, objName, caption, tone, glyph);
        // The remainder picks the left or right edge and the index picks the line: link 3 is
        // anchored right, 50 above the bottom, and link 0 is anchored left, 200 above it. A fifth
        // link would land on top of link 2.
        widget(b.object()).place({float(i % 2), 1}, {50, i < 2 ? 200.0f : 50.0f}, {340, kButtonHeight});
        return &b;
    };
    s.privacy = link("PrivacyButton", "Privacy", "policy", Tone::Secondary, 0);
    s.rate = link("RateButton", "Rate us", "star", Tone::Secondary, 1);
    s.more = link("MoreButton", "More games", "apps", Tone::Secondary, 2);
    s.exit = link("ExitButton", "Quit", "logout", Tone::Danger, 3);
    return s;
}

DebugPanel debugPanel(Object& parent, std::string name) {
    DebugPanel d;
    Object& box = panel(parent, std::move(name), pal::night.withAlpha(0.9f));
    d.root = &box;
    widget(box).place({0, 0}, {40, 250}, {640, 190});
    auto& title = text(box, "Title", "Ad tests", kSmall, pal::gold, eng::TextAlign::Left);
    title.bold = true;
    widget(title.object()).place({0, 0}, {24, 12}, {400, 44});
    auto cell = [&](const char* objName, const char* caption, int i) {
        Button& b = plainButton(box, objName, caption, Tone::Secondary);
        // Cells are 144 wide and repeat every 152. The fourth ends at 20 + 456 + 144 = 620 of the
        // panel's 640, so a fifth needs a wider panel.
        widget(b.object()).place({0, 0}, {20 + float(i) * 152, 64}, {144, 108});
        // The caption gets all but 12 units on each side of these narrow buttons, so that the
        // longer words have room.
        if (auto* caption = b.object().find("Caption")) caption->get<eng::Widget>()->stretch(12, 12, 12, 12);
        return &b;
    };
    d.banner = cell("BannerButton", "Banner", 0);
    d.interstitial = cell("InterstitialButton", "Interstitial", 1);
    d.rewarded = cell("RewardedButton", "Rewarded", 2);
    d.testScreen = cell("MaxTestScreen", "Network B", 3);
    return d;
}

}  // namespace screens
