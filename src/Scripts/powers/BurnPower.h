// What the laser eye and the fire do to whatever they touch: burn it. One hit per cast; the villain or civilian is
// destroyed and a burnt remains object takes its place. A civilian of any kind counts as a civilian down.
//
// These powers call no villain death hook: the villain's own components see the same contact (the beam's collider
// is tagged "LaserEye") and report it, which they can because the destruction waits for the end of the frame.
#pragma once

#include <string_view>

#include "Engine/scene/Ref.h"
#include "Scripts/powers/PowerHits.h"

namespace eng {
class Collider;
}

class GameManager;

namespace powers {

struct BurnRemains {
    const Template& villain;
    const Template& civilian;
};

// Clears `live` on a hit. `girlLog` and `boyLog`, when not empty, are info lines written after a civilian burns.
void burn(bool& live, const BurnRemains& remains, eng::Ref<GameManager>& gm, eng::Collider& other,
          std::string_view girlLog = {}, std::string_view boyLog = {});

}  // namespace powers
