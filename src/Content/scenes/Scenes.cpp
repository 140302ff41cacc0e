#include "Content/scenes/Scenes.h"

#include "Content/scenes/Showcase.h"

namespace game {

void addScenes(eng::SceneCatalog& catalog) { catalog.add("Showcase", buildShowcase); }

}  // namespace game
