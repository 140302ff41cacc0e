// The game scene: the city in free roam with the player, the police fleet, the traffic, the HUD and its screens,
// and the controllers that begin a visit and carry its missions.
#pragma once

namespace eng {
class World;
}

namespace game {

void buildGamePlay(eng::World& world);

}  // namespace game
