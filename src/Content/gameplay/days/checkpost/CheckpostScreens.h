// The passports of the checkpost line, each opened over the whole screen with its photo, and the photo itself: a head
// and shoulders of rounded shapes that the player holds against the face at the wheel.
#pragma once

#include "Content/gameplay/days/checkpost/Checkpost.h"

namespace game::gameplay::checkpost {

void buildPassports(Rig& rig, eng::Object& hud, const CarLooks& looks);
// A photo of `face` filling `frame`.
void portrait(eng::Object& frame, const Photo& face);

}  // namespace game::gameplay::checkpost
