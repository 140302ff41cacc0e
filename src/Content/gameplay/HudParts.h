// Small pieces the game scene's HUD is made of, shared by its on-foot, driving and phone parts.
#pragma once

#include <string>
#include <vector>

#include "Content/screens/Theme.h"
#include "Engine/scene/Component.h"
#include "Engine/scene/Ref.h"
#include "Engine/ui/Canvas.h"
#include "Engine/ui/PointerEvents.h"

class VehiclePicker;

namespace game::gameplay {

// While one of `cuts` plays (a day's opening, a checkpost film, the defeat) the canvas `hud` stays dark: the film has
// the screen. Its object is left as the behaviour switched it.
struct HudOffDuringCuts : eng::Component {
    eng::Ref<eng::Canvas> hud;
    eng::RefList<eng::Object> cuts;
    bool hidden = false;
    void lateUpdate() override;
};

// A round button of `size` reference pixels at `anchor`, `inset` in from it, with an icon and a short caption under
// the icon when there is room for one.
eng::Button& roundButton(eng::Object& parent, std::string name, std::string icon, eng::Vec2 anchor, eng::Vec2 inset,
                         float size, std::vector<screens::Handler> handlers,
                         screens::Tone tone = screens::Tone::Secondary);

// A held control: a rounded pad with an icon, pressed by fingers and by its hotkeys, pressed in while held.
eng::PointerEvents& holdPad(eng::Object& parent, std::string name, std::string icon, eng::Vec2 anchor, eng::Vec2 inset,
                            eng::Vec2 size, std::vector<std::string> hotkeys);

// The nine vehicles as cards in rows of `columns`, each ordering its vehicle: the phone's grid and the vehicle bar.
void vehicleCards(eng::Object& area, VehiclePicker& picker, eng::Vec2 card, float gap, int columns);

}  // namespace game::gameplay
