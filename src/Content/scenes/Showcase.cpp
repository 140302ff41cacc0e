#include "Content/scenes/Showcase.h"

#include "Engine/scene/World.h"

namespace game {

void buildShowcase(eng::World& world) { world.create("Showcase"); }

}  // namespace game
