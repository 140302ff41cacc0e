// The game's one look for screens: a palette, and the few themed widgets every screen is made from. A screen is a
// tree of these under a canvas laid out for 1920x1080 and stretched by anchors from 4:3 to 21:9.
//
//     auto& pause = screens::dialog(hud, "Pause_Screen", "Paused", {
//         {"Resume", HANDLER(gm, Resume_Func)},
//         {"Main menu", HANDLER(gm, Menu_Func)},
//     });
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Engine/core/Math.h"
#include "Engine/scene/Object.h"
#include "Engine/scene/Ref.h"
#include "Engine/ui/Button.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Label.h"
#include "Engine/ui/Widget.h"

namespace screens {

using eng::Color;

namespace palette {
inline constexpr Color ink = Color::hex(0x13203A);    // panels
inline constexpr Color night = Color::hex(0x0B1426);  // backdrops
inline constexpr Color blue = Color::hex(0x2F7BEA);   // the main action
inline constexpr Color gold = Color::hex(0xF5C542);   // coins, rewards
inline constexpr Color green = Color::hex(0x2BB673);  // success, go
inline constexpr Color red = Color::hex(0xE5484D);    // failure, danger
inline constexpr Color slate = Color::hex(0x3A4A66);  // secondary buttons
inline constexpr Color white = Color::hex(0xFFFFFF);
inline constexpr Color mist = Color::hex(0xB9C6DD);  // quiet text
}  // namespace palette

inline constexpr float kRadius = 28;         // panel corners
inline constexpr float kButtonHeight = 120;  // big enough for a thumb
inline constexpr float kTitle = 64, kBody = 40, kSmall = 30;

// A handler bound in the scene data: the name a tool sees, and the call. It holds its target weakly.
struct Handler {
    std::string name;
    std::function<void()> call;
};

#define HANDLER(target, Method)                               \
    ::screens::Handler {                                      \
#Method, [r = ::eng::Ref(&(target))] { r->Method(); } \
    }
#define HANDLER_ARG(target, Method, arg)                                      \
    ::screens::Handler {                                                      \
#Method "(" #arg ")", [r = ::eng::Ref(&(target))] { r->Method(arg); } \
    }

enum class Tone { Primary, Secondary, Gold, Good, Danger };

struct ButtonSpec {
    std::string caption;
    std::vector<Handler> handlers;
    Tone tone = Tone::Primary;
    std::string icon;  // drawn before the caption
    ButtonSpec(std::string c, Handler h, Tone t = Tone::Primary, std::string i = {})
        : caption(std::move(c)), handlers{std::move(h)}, tone(t), icon(std::move(i)) {}
    ButtonSpec(std::string c, std::vector<Handler> hs, Tone t = Tone::Primary, std::string i = {})
        : caption(std::move(c)), handlers(std::move(hs)), tone(t), icon(std::move(i)) {}
};

// A screen root: a canvas over the whole screen.
eng::Object& canvas(eng::World& world, std::string name, int sortOrder = 0, eng::Object* parent = nullptr);
// An empty rect child, for layout.
eng::Object& area(eng::Object& parent, std::string name);
// A rounded panel.
eng::Object& panel(eng::Object& parent, std::string name, Color color = palette::ink, float radius = kRadius);
// A full-screen dim that swallows touches below it.
eng::Object& backdrop(eng::Object& parent, std::string name, float alpha = 0.6f);
// Text that wraps and shrinks to fit its rect, so it never clips.
eng::Label& text(eng::Object& parent, std::string name, std::string words, float size = kBody,
                 Color color = palette::white, eng::TextAlign align = eng::TextAlign::Center);
// A button with a caption (and an icon) that calls its handlers in order.
eng::Button& button(eng::Object& parent, std::string name, const ButtonSpec& spec);
// A button whose handlers the scene binds later.
eng::Button& plainButton(eng::Object& parent, std::string name, std::string caption, Tone tone, std::string glyph = {});
// A round button with just an icon.
eng::Button& iconButton(eng::Object& parent, std::string name, std::string icon, std::vector<Handler> handlers,
                        Tone tone = Tone::Secondary);
// A centred dialog: a backdrop, a panel with a title, an optional message, and a row of buttons.
eng::Object& dialog(eng::Object& parent, std::string name, std::string title, std::vector<ButtonSpec> buttons,
                    std::string message = {});
// An icon of the icon font, drawn in `color`, that lets touches through.
eng::Image& icon(eng::Object& parent, std::string name, std::string glyph, Color color);
// The layout rect of a themed widget.
inline eng::Widget& widget(eng::Object& o) { return *o.get<eng::Widget>(); }
// A bar that fills from the left: the returned image's fillAmount is the value.
eng::Image& bar(eng::Object& parent, std::string name, Color fill = palette::gold);

Color toneColor(Tone t);

}  // namespace screens
