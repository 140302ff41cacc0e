// A small scene that shows every part of the engine at work: sun and shadow, sky and haze, instanced and merged
// meshes, transparency, particles, lines, text and icons, a button and the joystick, sound.
#pragma once

namespace eng {
class World;
}

namespace game {

void buildShowcase(eng::World& world);

}  // namespace game
