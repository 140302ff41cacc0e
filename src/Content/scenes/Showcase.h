// The power showcase scene "Showcase", reached from the menu: the stage where the officer tries each power on a
// gangster, the power cards with their locks and video offers, and the play button into "GamePlay".
#pragma once

namespace eng {
class World;
}

namespace game {

void buildShowcase(eng::World& world);

}  // namespace game
