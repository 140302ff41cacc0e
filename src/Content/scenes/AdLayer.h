// The persistent objects of the start-up scene: the ad manager with its twelve units and network A's stand-alone
// units, the reachability checker, the two analytics bridges, the placement helper with its curtain, and the offline
// watchdog with its notice. They are built once a launch and outlive every scene load after it.
#pragma once

namespace eng {
class World;
}

namespace game {

// The ad manager and what it needs; its start-up begins as the scene starts.
void buildAdLayer(eng::World& world);
// The two analytics bridges; built after the remote-settings bootstrap, whose creation seeds the attribution key.
void buildAnalytics(eng::World& world);
// The offline watchdog and its notice, drawn over every screen.
void buildWatchdog(eng::World& world);

}  // namespace game
