/*
 * Builds the HUD's shared pieces on the screens helpers: buttons and pads are placed by anchor and
 * inset, then returned so the caller can wire hotkeys, clicks or hold state. Held pads recolour
 * themselves through a small component, and vehicle cards pass their number to the picker when
 * clicked. A separate late update turns a canvas off and on around cut scenes.
 */
#include "Content/gameplay/HudParts.h"

#include "Content/models/Vehicles.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Label.h"
#include "Scripts/missions/VehiclePicker.h"

namespace game::gameplay {

using namespace eng;
namespace pal = screens::palette;

namespace {

// Darkens a held pad, as a button darkens while pressed.
struct HeldLook : Component {
    Ref<PointerEvents> pad;
    Ref<Image> face;
    Color idle, held;
    void update() override {
        // The colour is rewritten on each update, so a tint set on the face from elsewhere does
        // not last; change idle or held instead.
        if (pad && face) face->color = pad->isHeld() ? held : idle;
    }
};

// The picture on each vehicle's card, by number - 1.
constexpr const char* kVehicleIcons[9] = {"local_police",   "shield",       "local_shipping",
                                          "directions_car", "electric_car", "directions_car",
                                          "two_wheeler",    "terrain",      "sports_score"};

}  // namespace

Button& roundButton(Object& parent, std::string name, std::string icon, Vec2 anchor, Vec2 inset, float size,
                    std::vector<screens::Handler> handlers, screens::Tone tone) {
    Button& b = screens::iconButton(parent, std::move(name), std::move(icon), std::move(handlers), tone);
    b.object().get<Widget>()->place(anchor, inset, {size, size});
    // Half the side as corner radius turns the square into a circle: a size of 112 gives 56.
    b.object().get<Image>()->radius = size / 2;
    b.object().get<Image>()->color = screens::toneColor(tone).withAlpha(0.92f);
    return b;
}

PointerEvents& holdPad(Object& parent, std::string name, std::string icon, Vec2 anchor, Vec2 inset, Vec2 size,
                       std::vector<std::string> hotkeys) {
    Object& o = screens::panel(parent, std::move(name), pal::ink.withAlpha(0.72f), 36);
    o.get<Widget>()->place(anchor, inset, size);
    auto& pad = o.add<PointerEvents>();
    pad.hotkeys = std::move(hotkeys);
    Image& glyph = screens::icon(o, "Icon", std::move(icon), pal::white);
    glyph.object().get<Widget>()->stretch(size.x * 0.2f, size.y * 0.2f, size.x * 0.2f, size.y * 0.2f);
    auto& look = o.add<HeldLook>();
    look.pad = &pad;
    look.face = o.get<Image>();
    look.idle = pal::ink.withAlpha(0.72f);
    look.held = pal::blue.withAlpha(0.92f);
    return pad;
}

void vehicleCards(Object& area, VehiclePicker& picker, Vec2 card, float gap, int columns) {
    for (const auto& v : vehicles::kPolice) {
        // Also indexes kVehicleIcons as n - 1, so numbers must stay within 1 to 9.
        const int n = v.number;
        Object& o = screens::panel(area, "Order_" + std::string(v.name), pal::slate, 24);
        // With three columns, vehicle 5 lands in column 1, row 1; cards of 170 by 116 with a gap
        // of 14 put it at (184, 130).
        const int column = (n - 1) % columns, row = (n - 1) / columns;
        o.get<Widget>()->place({0, 0}, {(card.x + gap) * float(column), (card.y + gap) * float(row)}, card);
        auto& b = o.add<Button>();
        b.onClick.add("OrderVehicle(" + std::to_string(n) + ")",
                      [r = Ref<VehiclePicker>(&picker), n] { r->OrderVehicle(n); });
        screens::icon(o, "Icon", kVehicleIcons[n - 1], pal::white)
            .object()
            .get<Widget>()
            ->stretch(card.x * 0.3f, 10, card.x * 0.3f, card.y * 0.42f);
        Label& name = screens::text(o, "Caption", std::string(v.name), screens::kSmall, pal::white);
        name.bold = true;
        name.object().get<Widget>()->stretch(8, card.y * 0.6f, 8, 8);
    }
}

void HudOffDuringCuts::lateUpdate() {
    bool playing = false;
    for (const auto& c : cuts) playing = playing || (c && c->activeInHierarchy());
    // Acts only on a change, so between cuts other code can switch the canvas without being
    // overruled. Without a hud, hidden keeps its value and the change waits until there is one.
    if (!hud || playing == hidden) return;
    hidden = playing;
    hud->setEnabled(!playing);
}

}  // namespace game::gameplay
