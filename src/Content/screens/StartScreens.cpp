/*
 * Builds the full-screen states around the game: the title picture, the privacy question, the
 * loading screen, the offline notice and the curtain before an ad. The splash makes its own canvas
 * from the world, while the others are added under a parent the caller supplies. Handlers passed
 * in are moved into their buttons, and no screen shows, hides or removes itself, so the caller
 * decides when each one comes and goes.
 */
#include "Content/screens/StartScreens.h"

#include "Engine/ui/Button.h"
#include "Engine/ui/Widget.h"

namespace screens {

namespace pal = palette;
using eng::Button;
using eng::Object;
using eng::Widget;

Object& splash(eng::World& world) {
    Object& root = canvas(world, "SplashCanvas");
    panel(root, "Field", pal::night, 0);
    Object& glow = panel(root, "Glow", pal::blue.withAlpha(0.18f), 320);
    widget(glow).place({0.5f, 0.5f}, {0, -90}, {640, 640});
    // Measured from the middle, the badge runs from 280 to 20 above, the title from 40 to 190
    // below, and the strap starts right where the title ends.
    icon(root, "Badge", "local_police", pal::gold).object().get<Widget>()->place({0.5f, 0.5f}, {0, -150}, {260, 260});
    auto& title = text(root, "Title", "Beat Eleven", 120, pal::white);
    title.bold = true;
    widget(title.object()).band(0.5f, 40, 150);
    auto& line = text(root, "Strap", "Keep the city safe", kBody, pal::mist);
    widget(line.object()).band(0.5f, 190, 60);
    return root;
}

// Takes its two actions at build time. Neither button closes the dialog by itself, so `accept` has
// to do that as well as record the answer.
Object& consent(Object& parent, std::string name, Handler accept, Handler policy) {
    Object& root = area(parent, std::move(name));
    backdrop(root, "Backdrop", 0.55f);
    Object& box = panel(root, "Panel");
    widget(box).place({0.5f, 0.5f}, {0, 0}, {1100, 660});
    icon(box, "Icon", "privacy_tip", pal::gold).object().get<Widget>()->place({0.5f, 0}, {0, 40}, {96, 96});
    auto& heading = text(box, "Title", "Your privacy", kTitle);
    heading.bold = true;
    widget(heading.object()).band(0, 150, 86);
    auto& body = text(box, "Message",
                      "Beat Eleven shows ads and counts how the game is played, so that it stays free. Read how we use "
                      "your data in the privacy policy, then tap Accept to start your patrol.",
                      kBody, pal::mist);
    // The box is 660 high, so margins of 250 and 210 leave 200 for the message. A longer text
    // needs a taller box, or it runs into the buttons.
    widget(body.object()).stretch(70, 250, 70, 210);
    Button& link = button(box, "Policy", {"Privacy policy", std::move(policy), Tone::Secondary, "policy"});
    widget(link.object()).place({0, 1}, {60, 50}, {460, kButtonHeight});
    Button& ok = button(box, "Accept", {"Accept", std::move(accept), Tone::Good, "check_circle"});
    // Two buttons of 460 and side margins of 60 leave a gap of 60 in the 1100-wide box.
    widget(ok.object()).place({1, 1}, {60, 50}, {460, kButtonHeight});
    return root;
}

// `veil` is the opacity of the dark field: 1 hides what lies behind, and a lower value lets it
// show through.
LoadingScreen loading(Object& parent, std::string name, std::string title, std::string tip, float veil) {
    LoadingScreen s;
    Object& root = area(parent, std::move(name));
    s.root = &root;
    panel(root, "Field", pal::night.withAlpha(veil), 0);
    // Top left: what is happening. The top-right corner is kept for a rectangle ad.
    Object& head = area(root, "Heading");
    widget(head).place({0, 0}, {80, 70}, {820, 300});
    icon(head, "Icon", "local_police", pal::gold).object().get<Widget>()->place({0, 0}, {0, 0}, {120, 120});
    auto& name1 = text(head, "Title", std::move(title), 76, pal::white, eng::TextAlign::Left);
    name1.bold = true;
    widget(name1.object()).stretch(150, 0, 0, 170);
    auto& sub = text(head, "Status", "Loading…", kBody, pal::mist, eng::TextAlign::Left);
    widget(sub.object()).stretch(150, 140, 0, 100);
    // The bar runs across the free band in the middle.
    eng::Image& fill = bar(root, "LoadingBar", pal::gold);
    // The fill's parent is the track, and that is what gets placed. Both anchors are on the top
    // edge, so the bar stays 60 high and 500 below the top, while its width follows the parent
    // less 80 on each side.
    Widget& track = widget(*fill.object().parent());
    track.anchorMin = {0, 0};
    track.anchorMax = {1, 0};
    track.offsetMin = {80, 500};
    track.offsetMax = {-80, 560};
    // Starts empty; the caller raises it from 0 to 1 through `bar`.
    fill.fillAmount = 0;
    s.bar = &fill;
    // Bottom right, above the banner: a tip. The bottom-left corner is kept for a rectangle ad.
    Object& tipBox = panel(root, "TipPanel", pal::ink.withAlpha(0.9f));
    // The tip's top edge is 140 + 220 = 360 above the bottom and the bar ends 560 below the top,
    // so a parent less than 920 high would make them overlap.
    widget(tipBox).place({1, 1}, {80, 140}, {760, 220});
    icon(tipBox, "Icon", "lightbulb", pal::gold).object().get<Widget>()->place({0, 0.5f}, {36, 0}, {72, 72});
    auto& line = text(tipBox, "Tip", std::move(tip), kSmall, pal::white, eng::TextAlign::Left);
    widget(line.object()).stretch(136, 24, 36, 24);
    s.tip = &line;
    return s;
}

// The one button here quits. There is no way to dismiss the notice by hand, so the caller must
// take it away when the connection returns.
Object& offline(Object& parent, std::string name, Handler quit) {
    Object& root = area(parent, std::move(name));
    backdrop(root, "Backdrop", 0.8f);
    Object& box = panel(root, "Panel");
    widget(box).place({0.5f, 0.5f}, {0, 0}, {1000, 600});
    icon(box, "Icon", "wifi_off", pal::red).object().get<Widget>()->place({0.5f, 0}, {0, 40}, {110, 110});
    auto& heading = text(box, "Title", "No internet connection", kTitle);
    heading.bold = true;
    widget(heading.object()).band(0, 165, 86);
    auto& body = text(box, "Message",
                      "The game is paused. Check your Wi-Fi or mobile data; it carries on by itself as soon as you are "
                      "back online.",
                      kBody, pal::mist);
    widget(body.object()).stretch(70, 265, 70, 200);
    Button& q = button(box, "QuitNow", {"Quit game", std::move(quit), Tone::Danger, "logout"});
    widget(q.object()).place({0.5f, 1}, {0, 50}, {460, kButtonHeight});
    return root;
}

// Has no button at all, so each path that shows it, a failed ad included, must also end in hiding
// it.
Object& adCurtain(Object& parent, std::string name) {
    Object& root = area(parent, std::move(name));
    backdrop(root, "Backdrop", 0.75f);
    Object& box = panel(root, "Panel");
    widget(box).place({0.5f, 0.5f}, {0, 0}, {760, 300});
    icon(box, "Icon", "smart_display", pal::gold).object().get<Widget>()->place({0, 0.5f}, {60, 0}, {120, 120});
    auto& heading = text(box, "Title", "Advertisement", kTitle, pal::white, eng::TextAlign::Left);
    heading.bold = true;
    // The text starts at 220 to clear the icon, which ends at 60 + 120 = 180. The daily reward's
    // waiting panel uses the same measures, so change both to keep them alike.
    widget(heading.object()).stretch(220, 60, 50, 150);
    auto& body = text(box, "Message", "Loading, one moment…", kBody, pal::mist, eng::TextAlign::Left);
    widget(body.object()).stretch(220, 160, 50, 60);
    return root;
}

}  // namespace screens
