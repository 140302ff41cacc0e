/*
 * Builds the ad overlay out of engine objects under one canvas and drives it frame by frame. A
 * banner place starts empty and inactive in addView, gets its content from fillView, and is active
 * only while it is both filled and wanted visible. A full-screen ad keeps its request in current_
 * while its countdown component decides when it may close; closing runs through finishFullScreen,
 * which reports to the caller. The full-screen ad and the text page exclude one another, each
 * refusing to open while the other's ref is set.
 */
#include "Services/local/AdScreen.h"

#include <array>

#include "Engine/ui/Button.h"
#include "Engine/ui/Canvas.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Label.h"
#include "Engine/ui/UISystem.h"
#include "Engine/ui/Widget.h"
#include "Services/local/Creatives.h"
#include "Services/local/FullScreenAdView.h"

namespace services {

namespace {

using eng::Color;
using eng::Object;
using eng::Vec2;

// Reference pixels (of a 1080-high screen) to a density-independent pixel of a phone held sideways.
constexpr float kDp = 1.75f;

// Indexed in addView by the enum's value, so a new position needs its entry at the same place
// here. Here y runs downwards: {0.5, 1} is the middle of the bottom edge.
constexpr std::array<Vec2, 7> kAnchors{{
    {0.5f, 0}, {0.5f, 1}, {0, 0}, {1, 0}, {0, 1}, {1, 1}, {0.5f, 0.5f},  // in AdPosition order
}};

constexpr Color kInk{0.08f, 0.08f, 0.12f, 1};
constexpr Color kWhite{1, 1, 1, 1};

// Ink on a light button, white on a dark one, so that the action always reads.
Color textOn(Color back) { return 0.2126f * back.r + 0.7152f * back.g + 0.0722f * back.b > 0.6f ? kInk : kWhite; }

// Insets are passed as positive numbers at the right and bottom anchors too, as with the close
// button at {1, 0} and {40, 40}. Around the centre anchor a negative y moves up.
Object& box(eng::World& w, Object& parent, std::string name, Vec2 anchor, Vec2 inset, Vec2 size) {
    Object& o = w.create(std::move(name), &parent);
    o.add<eng::Widget>().place(anchor, inset, size);
    return o;
}

// Returns the label so that a caller can adjust or keep it: showPage changes the alignment, and
// showFullScreen hands the countdown label to the view that rewrites it.
eng::Label& label(eng::World& w, Object& parent, std::string name, Vec2 anchor, Vec2 inset, Vec2 size,
                  std::string_view text, float fontSize, Color color, bool bold = false) {
    Object& o = box(w, parent, std::move(name), anchor, inset, size);
    auto& l = o.add<eng::Label>(std::string(text), fontSize);
    l.color = color;
    l.bold = bold;
    l.fit = true;
    return l;
}

// Adds a new Image on each call, which is why fillView looks for an existing one before it calls
// this on a place that may be filled again.
eng::Image& panel(Object& o, Color color, float radius) {
    auto& img = o.add<eng::Image>();
    img.color = color;
    img.radius = radius;
    return img;
}

// At scale 1 the badge is 64 by 34. A banner of height 87.5 passes 0.875 and gets 56 by 29.75; the
// full-screen ad passes 2. Image and label are no raycast targets, so a touch on the badge is not
// caught by it.
void badge(eng::World& w, Object& parent, Vec2 anchor, Vec2 inset, float scale) {
    Object& b = box(w, parent, "AdBadge", anchor, inset, {64 * scale, 34 * scale});
    panel(b, {1, 0.85f, 0.2f, 1}, 8 * scale).raycastTarget = false;
    auto& l = b.add<eng::Label>("Ad", 24 * scale);
    l.color = kInk;
    l.bold = true;
    l.raycastTarget = false;
}

// A line of text across its parent's width, `top` and `height` in reference pixels from the parent's top.
eng::Label& row(eng::World& w, Object& parent, std::string name, float top, float height, std::string_view text,
                float fontSize, bool bold) {
    Object& o = w.create(std::move(name), &parent);
    auto& widget = o.add<eng::Widget>();
    widget.setAnchors({0, 0}, {1, 0});
    widget.offsetMin = {0, top};
    widget.offsetMax = {0, top + height};
    auto& l = o.add<eng::Label>(std::string(text), fontSize);
    l.color = kInk;
    l.bold = bold;
    l.fit = true;
    l.align = eng::TextAlign::Left;
    return l;
}

// A banner: icon, product and line side by side, and the action at the right.
void fillBanner(eng::World& w, Object& view, const Creative& c, float height) {
    const float pad = height * 0.1f;
    Object& content = w.create("Content", &view);
    content.add<eng::Widget>().stretch();
    Object& icon = box(w, content, "Icon", {0, 0.5f}, {pad * 2, 0}, {height - 2 * pad, height - 2 * pad});
    panel(icon, c.accent, 0).icon = std::string(c.icon);
    Object& text = w.create("Text", &content);
    // For a height of 87.5, pad is 8.75 and the icon covers 17.5 to 87.5 from the left, so the
    // text starts at 105. On the right it stops 157.5 from the edge, just short of the action,
    // which takes 17.5 + 131.25 = 148.75. A change to one of these sizes must be carried over to
    // the others.
    text.add<eng::Widget>().stretch(height + pad * 2, pad * 0.5f, height * 1.8f, pad * 0.5f);
    row(w, text, "Product", 0, height * 0.5f, c.product, height * 0.36f, true);
    row(w, text, "Line", height * 0.48f, height * 0.4f, c.line, height * 0.24f, false);
    // Only drawn like a button: the Button component sits on the view object that addView made.
    Object& cta = box(w, content, "AdAction", {1, 0.5f}, {pad * 2, 0}, {height * 1.5f, height * 0.6f});
    panel(cta, c.accent, height * 0.3f);
    auto& t = cta.add<eng::Label>(std::string(c.action), height * 0.2f);
    t.color = textOn(c.accent);
    t.bold = true;
    t.fit = true;
    badge(w, content, {0, 0}, {4, 4}, height / 100);
}

// A medium rectangle: icon over product, line and action.
void fillRectangle(eng::World& w, Object& view, const Creative& c, Vec2 size) {
    Object& content = w.create("Content", &view);
    content.add<eng::Widget>().stretch();
    Object& icon = box(w, content, "Icon", {0.5f, 0}, {0, size.y * 0.08f}, {size.y * 0.3f, size.y * 0.3f});
    panel(icon, c.accent, 0).icon = std::string(c.icon);
    label(w, content, "Product", {0.5f, 0}, {0, size.y * 0.42f}, {size.x * 0.9f, size.y * 0.14f}, c.product,
          size.y * 0.1f, kInk, true);
    label(w, content, "Line", {0.5f, 0}, {0, size.y * 0.57f}, {size.x * 0.9f, size.y * 0.16f}, c.line, size.y * 0.06f,
          kInk);
    Object& cta = box(w, content, "AdAction", {0.5f, 1}, {0, size.y * 0.07f}, {size.x * 0.6f, size.y * 0.15f});
    panel(cta, c.accent, size.y * 0.075f);
    auto& t = cta.add<eng::Label>(std::string(c.action), size.y * 0.06f);
    t.color = textOn(c.accent);
    t.bold = true;
    t.fit = true;
    badge(w, content, {0, 0}, {8, 8}, size.y / 250);
}

// Sizes in reference pixels: 525 by 437.5 for the medium rectangle and 560 by 87.5 for banners.
// For an adaptive banner addView uses the height alone.
Vec2 viewSize(AdSize s) {
    switch (s) {
        case AdSize::MediumRectangle:
            return {300 * kDp, 250 * kDp};
        case AdSize::Banner:
        case AdSize::AdaptiveBanner:
            return {320 * kDp, 50 * kDp};
    }
    return {320 * kDp, 50 * kDp};
}

}  // namespace

AdScreen::AdScreen(eng::App& gameApp) : gameApp_(gameApp), app_(gameApp) {
    // settings_ and app_ are declared before world_, so they exist before the world is made and
    // are destroyed after it.
    world_ = std::make_unique<eng::World>(settings_, app_);
    world_->system<eng::UISystem>();
    Object& root = world_->create("AdOverlay");
    auto& canvas = root.add<eng::Canvas>();
    canvas.sortOrder = 1000;
    canvas_ = &root;
    // Starting from the game's present state keeps the first step from reporting a change that
    // nobody made since.
    lastBackground_ = gameApp_.inBackground();
}

// Shut down in the body, while the members that callbacks in the world reach through `this` still
// exist.
AdScreen::~AdScreen() {
    if (world_) world_->shutdown();
}

void AdScreen::step(float realDelta, eng::World* game) {
    if (game) {
        if (auto* gameUi = game->findSystem<eng::UISystem>()) {
            // The overlay takes over the game's screen size, dpi and metrics. Each is compared
            // first, so the setters run only on a change.
            auto& ui = world_->system<eng::UISystem>();
            if (ui.screenSize() != gameUi->screenSize() || ui.dpi() != gameUi->dpi())
                ui.setScreen(gameUi->screenSize(), gameUi->dpi());
            if (&ui.metrics() != &gameUi->metrics()) ui.setMetrics(&gameUi->metrics());
        }
    }
    // Catches a change made elsewhere, as setBackground keeps lastBackground_ in step with its
    // own. It runs before the world steps, so listeners hear of it first.
    if (gameApp_.inBackground() != lastBackground_) setBackground(gameApp_.inBackground());
    world_->step(realDelta);
}

int AdScreen::addView(AdSize size, AdPosition position, std::function<void()> onClick) {
    const int id = nextView_++;
    const Vec2 s = viewSize(size);
    Object& o = world_->create("AdView" + std::to_string(id), canvas_.get());
    auto& widget = o.add<eng::Widget>();
    // An adaptive banner is a band along one edge, so just top or bottom counts: the three top
    // positions go to the top and the rest, the centre included, to the bottom. There the offset
    // of -87.5 lifts the band by its own height to keep it on the screen.
    if (size == AdSize::AdaptiveBanner) {
        const bool top =
            position == AdPosition::Top || position == AdPosition::TopLeft || position == AdPosition::TopRight;
        widget.band(top ? 0 : 1, top ? 0 : -s.y, s.y);
    } else {
        widget.place(kAnchors[size_t(position)], {0, 0}, s);
    }
    auto& button = o.add<eng::Button>();
    button.onClick.add("AdClicked", [f = std::move(onClick)] {
        if (f) f();
    });
    o.setActive(false);
    // Not filled but wanted visible, so the first fillView shows the place without a call to
    // setViewVisible.
    views_[id] = View{&o, false, true};
    return id;
}

// Can be called again to replace the ad in a place. An id that was removed in the meantime is
// ignored, so a late load does no harm to the overlay.
void AdScreen::fillView(int view, int creativeIndex) {
    auto it = views_.find(view);
    if (it == views_.end() || !it->second.object) return;
    Object& o = *it->second.object;
    if (Object* old = o.find("Content")) {
        // Detached before it is destroyed, so that find("Content") meets only the new content on
        // the next fill, whenever the destruction takes effect.
        old->setParent(nullptr, false);
        old->destroy();
    }
    const Creative& c = creative(creativeIndex);
    if (auto* back = o.get<eng::Image>())
        back->color = c.back;
    else
        panel(o, c.back, 10);
    const Vec2 s = o.get<eng::Widget>()->size();
    // Tells the two layouts apart by height: banners are 87.5 high and the medium rectangle 437.5.
    if (s.y > 200)
        fillRectangle(*world_, o, c, s);
    else
        fillBanner(*world_, o, c, 50 * kDp);
    it->second.filled = true;
    // A place hidden before its ad arrived stays hidden; setViewVisible shows it later.
    o.setActive(it->second.visible);
}

void AdScreen::setViewVisible(int view, bool visible) {
    auto it = views_.find(view);
    if (it == views_.end()) return;
    // The wish is stored even for an unfilled place, and fillView applies it.
    it->second.visible = visible;
    if (it->second.object) it->second.object->setActive(visible && it->second.filled);
}

void AdScreen::removeView(int view) {
    auto it = views_.find(view);
    if (it == views_.end()) return;
    if (it->second.object) it->second.object->destroy();
    views_.erase(it);
}

bool AdScreen::viewDrawn(int view) const {
    auto it = views_.find(view);
    return it != views_.end() && it->second.object && it->second.object->activeInHierarchy();
}

// Refuses while a text page is up as well. A refused ad is dropped and none of its callbacks run.
bool AdScreen::showFullScreen(FullScreen ad) {
    if (fullScreen_ || page_) return false;
    current_ = std::move(ad);
    watched_ = false;
    const bool rewarded = current_.format == AdFormat::Rewarded;
    const Creative& c = creative(current_.creative);
    eng::World& w = *world_;

    Object& root = w.create("FullScreenAd", canvas_.get());
    root.add<eng::Widget>().stretch();
    panel(root, c.back, 0);  // swallows every touch under the ad
    fullScreen_ = &root;

    Object& glow = box(w, root, "Glow", {0.5f, 0.5f}, {0, -60}, {900, 900});
    panel(glow, {1, 1, 1, 0.25f}, 450).raycastTarget = false;
    Object& icon = box(w, root, "Icon", {0.5f, 0.5f}, {0, -250}, {300, 300});
    panel(icon, c.accent, 0).icon = std::string(c.icon);
    icon.get<eng::Image>()->raycastTarget = false;
    label(w, root, "Product", {0.5f, 0.5f}, {0, -20}, {1300, 150}, c.product, 120, kInk, true);
    label(w, root, "Line", {0.5f, 0.5f}, {0, 110}, {1300, 90}, c.line, 56, kInk);
    Object& cta = box(w, root, "AdAction", {0.5f, 0.5f}, {0, 260}, {600, 130});
    panel(cta, c.accent, 65);
    auto& ctaText = cta.add<eng::Label>(std::string(c.action), 56);
    ctaText.color = textOn(c.accent);
    ctaText.bold = true;
    ctaText.fit = true;
    // A click only reports; the ad stays up until it is closed.
    cta.add<eng::Button>().onClick.add("AdClicked", [this] {
        if (current_.onClick) current_.onClick();
    });
    badge(w, root, {0, 0}, {40, 40}, 2);

    auto& countdown = label(w, root, "Countdown", {0.5f, 1}, {0, 50}, {1400, 70}, "", 46, kInk, true);
    Object& close = box(w, root, "CloseAd", {1, 0}, {40, 40}, {120, 120});
    panel(close, {0, 0, 0, 0.55f}, 60);
    auto& closeButton = close.add<eng::Button>();
    closeButton.hotkeys = {"Escape"};
    closeButton.interactable = rewarded;  // the others wait for their countdown
    closeButton.onClick.add("CloseAd", [this] { closeFullScreen(); });
    // FullScreenAdView::refresh finds this child by the name "Icon" and hides it while the close
    // button shows the remaining seconds, so the name must stay.
    Object& x = box(w, close, "Icon", {0.5f, 0.5f}, {0, 0}, {80, 80});
    auto& xImage = panel(x, kWhite, 0);
    xImage.icon = "close";
    xImage.raycastTarget = false;
    auto& closeText = label(w, close, "Seconds", {0.5f, 0.5f}, {0, 0}, {100, 100}, "", 56, kWhite, true);

    // From here the view ticks by itself. It calls markWatched when a rewarded countdown ends, and
    // closeFullScreen asks it whether the ad may close.
    auto& view = root.add<FullScreenAdView>();
    view.screen = this;
    view.rewarded = rewarded;
    view.remaining = rewarded ? kRewardedSeconds : kFullScreenSeconds;
    view.countdown = &countdown;
    view.close = &closeButton;
    view.closeText = &closeText;

    // Comes last, so that listeners told of the background already find fullScreenUp() true and
    // the ad complete.
    setBackground(true);
    return true;
}

// The close button and outside callers share this path, so neither can skip the countdown of an ad
// that is not rewarded.
bool AdScreen::closeFullScreen() {
    if (!fullScreen_) return false;
    if (auto* view = fullScreen_->get<FullScreenAdView>(); view && !view->mayClose()) return false;
    finishFullScreen();
    return true;
}

// Reports at most once per ad; showFullScreen clears the flag for the next one.
void AdScreen::markWatched() {
    if (watched_) return;
    watched_ = true;
    if (current_.onWatched) current_.onWatched();
}

// Needs an ad to be up, which closeFullScreen has checked.
void AdScreen::finishFullScreen() {
    fullScreen_->destroy();
    fullScreen_.reset();
    // Moved to a local and cleared before any callback runs. With fullScreen_ empty too, onClosed
    // may show the next ad at once without overwriting the function being run.
    FullScreen done = std::move(current_);
    current_ = {};
    setBackground(false);  // the return to the foreground comes before the close
    if (done.onClosed) done.onClosed(watched_);
}

// The game is told each time, the listeners only on a real change: an ad shown while the game is
// already in the background brings them no call. lastBackground_ is set before the loop, so a
// listener that causes another check does not get the same change reported twice.
void AdScreen::setBackground(bool on) {
    gameApp_.setBackground(on);
    if (lastBackground_ == on) return;
    lastBackground_ = on;
    for (auto& f : appState_) f(on ? AppState::Background : AppState::Foreground);
}

// Unlike a full-screen ad, a page leaves the game's foreground state alone. The call does nothing
// while a page or an ad is up.
void AdScreen::showPage(std::string title, std::vector<std::string> lines) {
    if (page_ || fullScreen_) return;
    eng::World& w = *world_;
    Object& root = w.create("TestScreen", canvas_.get());
    root.add<eng::Widget>().stretch();
    panel(root, {0.12f, 0.13f, 0.18f, 0.97f}, 0);
    page_ = &root;
    label(w, root, "Title", {0.5f, 0}, {0, 60}, {1400, 110}, title, 80, kWhite, true);
    // Lines start at 220 and follow every 80, so the third sits at 380. The tenth ends at 1010 of
    // the 1080 reference pixels.
    float y = 220;
    for (size_t i = 0; i < lines.size(); ++i, y += 80)
        label(w, root, "Line" + std::to_string(i), {0.5f, 0}, {0, y}, {1400, 70}, lines[i], 46, kWhite).align =
            eng::TextAlign::Left;
    Object& close = box(w, root, "CloseTestScreen", {1, 0}, {40, 40}, {120, 120});
    panel(close, {1, 1, 1, 0.2f}, 60);
    auto& button = close.add<eng::Button>();
    button.hotkeys = {"Escape"};
    // Emptying the ref makes pageUp() false at once, which lets the next page or ad open.
    button.onClick.add("CloseTestScreen", [this] {
        if (page_) page_->destroy();
        page_.reset();
    });
    Object& x = box(w, close, "Icon", {0.5f, 0.5f}, {0, 0}, {80, 80});
    auto& xImage = panel(x, kWhite, 0);
    xImage.icon = "close";
    xImage.raycastTarget = false;
}

bool AdScreen::pageUp() const { return bool(page_); }

}  // namespace services
