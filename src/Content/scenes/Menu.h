// The menu scene "Menu": a police cruiser on a street behind the intro card (the first visit of a launch) or the
// main menu, with its optional panels (the pass, the onboarding, the daily reward), the settings, the garage list, the
// tester's ad panel and the loading screen into "GamePlay".
#pragma once

namespace eng {
class World;
}

namespace game {

void buildMenu(eng::World& world);

}  // namespace game
