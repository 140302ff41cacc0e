// The two scenes before the menu. The launch scene (build index 0) shows the game's name and moves on to build
// index 1 a moment later. The start-up scene (build index 1) starts the persistent layer (ads, analytics, the offline
// watchdog), the remote settings and the device tier, asks for the privacy consent once, and fills the loading bar
// that leads to "Menu".
#pragma once

namespace eng {
class World;
}

namespace game {

void buildLaunch(eng::World& world);
void buildStartup(eng::World& world);

}  // namespace game
