// The game scene. For now it is the engine's showcase: sun and shadow, sky and haze, instanced and merged meshes,
// transparency, particles, lines, text and icons, a button and the joystick, sound. The free roam replaces it.
#pragma once

namespace eng {
class World;
}

namespace game {

void buildGamePlay(eng::World& world);

}  // namespace game
