/*
 * Builds the themed widgets that screens are assembled from, each as a child object of the parent
 * it is given. area() makes a stretched rect, panel() adds an image to it, and the backdrop,
 * buttons, dialog and bar are built on those two. A builder first fills its parent and then
 * narrows its own rect with place(), stretch() or band(), so a caller may lay the result out again
 * in the same way.
 */
#include "Content/screens/Theme.h"

#include "Engine/scene/World.h"
#include "Engine/ui/Canvas.h"

namespace screens {

// The table is indexed by the enum's value, so its order must follow Tone: Good is 3 and gives
// green. A new tone needs its colour at the same position.
Color toneColor(Tone t) {
    constexpr Color colors[] = {palette::blue, palette::slate, palette::gold, palette::green, palette::red};
    return colors[static_cast<int>(t)];
}

eng::Object& canvas(eng::World& world, std::string name, int sortOrder, eng::Object* parent) {
    eng::Object& o = world.create(std::move(name), parent);
    o.add<eng::Canvas>().sortOrder = sortOrder;
    o.add<eng::Widget>().stretch();
    return o;
}

eng::Object& area(eng::Object& parent, std::string name) {
    eng::Object& o = parent.world().create(std::move(name), &parent);
    o.add<eng::Widget>().stretch();
    return o;
}

eng::Object& panel(eng::Object& parent, std::string name, Color color, float radius) {
    eng::Object& o = area(parent, std::move(name));
    auto& img = o.add<eng::Image>();
    img.color = color;
    img.radius = radius;
    return o;
}

// The radius is 0 because rounded corners would leave the corners of the screen undimmed.
eng::Object& backdrop(eng::Object& parent, std::string name, float alpha) {
    return panel(parent, std::move(name), palette::night.withAlpha(alpha), 0);
}

eng::Label& text(eng::Object& parent, std::string name, std::string words, float size, Color color,
                 eng::TextAlign align) {
    eng::Object& o = area(parent, std::move(name));
    auto& l = o.add<eng::Label>(std::move(words), size);
    l.color = color;
    l.align = align;
    l.fit = true;
    return l;
}

// Handlers are added in list order, each under its own name; an empty list leaves the button
// without any.
static void bindHandlers(eng::Button& b, const std::vector<Handler>& handlers) {
    for (const Handler& h : handlers) b.onClick.add(h.name, h.call);
}

eng::Button& button(eng::Object& parent, std::string name, const ButtonSpec& spec) {
    // A radius of half the height, 60 of 120, turns the short ends into half circles.
    eng::Object& o = panel(parent, std::move(name), toneColor(spec.tone), kButtonHeight / 2);
    o.get<eng::Widget>()->place({0.5f, 0.5f}, {0, 0}, {420, kButtonHeight});
    auto& b = o.add<eng::Button>();
    bindHandlers(b, spec.handlers);
    // Gold is the one light tone, so its caption and icon are dark; the others carry white.
    Color ink = spec.tone == Tone::Gold ? palette::ink : palette::white;
    float left = 36;
    if (!spec.icon.empty()) {
        eng::Object& icon = area(o, "Icon");
        icon.get<eng::Widget>()->place({0, 0.5f}, {32, 0}, {64, 64});
        auto& img = icon.add<eng::Image>();
        img.icon = spec.icon;
        img.color = ink;
        // The icon must not take the touch that is meant for the button beneath it.
        img.raycastTarget = false;
        // The icon starts at 32 and is 64 wide, so it ends at 96; the caption starts 8 further on.
        left = 104;
    }
    auto& caption = text(o, "Caption", spec.caption, kBody, ink);
    caption.bold = true;
    caption.object().get<eng::Widget>()->stretch(left, 12, 36, 12);
    return b;
}

eng::Button& plainButton(eng::Object& parent, std::string name, std::string caption, Tone tone, std::string glyph) {
    // The empty list is spelled out as a vector because a bare {} would fit both ButtonSpec
    // constructors.
    return button(parent, std::move(name), {std::move(caption), std::vector<Handler>{}, tone, std::move(glyph)});
}

eng::Button& iconButton(eng::Object& parent, std::string name, std::string icon, std::vector<Handler> handlers,
                        Tone tone) {
    // A radius of 60 on a 120 square gives a circle.
    eng::Object& o = panel(parent, std::move(name), toneColor(tone), 60);
    o.get<eng::Widget>()->place({0.5f, 0.5f}, {0, 0}, {120, 120});
    auto& b = o.add<eng::Button>();
    bindHandlers(b, handlers);
    eng::Object& glyph = area(o, "Icon");
    glyph.get<eng::Widget>()->stretch(24, 24, 24, 24);
    auto& img = glyph.add<eng::Image>();
    img.icon = std::move(icon);
    img.color = tone == Tone::Gold ? palette::ink : palette::white;
    img.raycastTarget = false;
    return b;
}

eng::Object& dialog(eng::Object& parent, std::string name, std::string title, std::vector<ButtonSpec> buttons,
                    std::string message) {
    eng::Object& root = area(parent, std::move(name));
    backdrop(root, "Backdrop");
    // One button keeps the minimum of 760, two give 980 and three 1440. Four give 1900, the last
    // width that fits the 1920 layout.
    const float width = std::max(760.0f, 460.0f * float(buttons.size()) + 60);
    const float height = message.empty() ? 420 : 560;
    eng::Object& box = panel(root, "Panel");
    box.get<eng::Widget>()->place({0.5f, 0.5f}, {0, 0}, {width, height});
    auto& heading = text(box, "Title", std::move(title), kTitle);
    heading.bold = true;
    heading.object().get<eng::Widget>()->band(0, 40, 90);
    if (!message.empty()) {
        auto& body = text(box, "Message", std::move(message), kBody, palette::mist);
        body.object().get<eng::Widget>()->band(0, 150, 180);
    }
    // Each button is centred in an equal share of the width. Two buttons on 980 get 490 each, a
    // margin of 35, and so start at 35 and 525. With no buttons the loop does not run and the step
    // goes unused.
    const float step = width / float(buttons.size());
    for (size_t i = 0; i < buttons.size(); ++i) {
        // The caption also becomes the object's name, so changing a caption renames the button in
        // the tree.
        eng::Button& b = button(box, buttons[i].caption, buttons[i]);
        b.object().get<eng::Widget>()->place({0, 1}, {step * float(i) + (step - 420) / 2, 50}, {420, kButtonHeight});
    }
    return root;
}

eng::Image& icon(eng::Object& parent, std::string name, std::string glyph, Color color) {
    eng::Object& o = area(parent, std::move(name));
    auto& img = o.add<eng::Image>();
    img.icon = std::move(glyph);
    img.color = color;
    img.raycastTarget = false;
    return img;
}

// Returns the inner fill, not the track. The named object is the fill's parent, and that is the
// one to place or hide when the whole bar is meant.
eng::Image& bar(eng::Object& parent, std::string name, Color fill) {
    eng::Object& track = panel(parent, std::move(name), palette::night.withAlpha(0.7f), 18);
    eng::Object& inner = panel(track, "Fill", fill, 18);
    inner.get<eng::Widget>()->stretch(6, 6, 6, 6);
    auto& img = *inner.get<eng::Image>();
    img.raycastTarget = false;
    return img;
}

}  // namespace screens
