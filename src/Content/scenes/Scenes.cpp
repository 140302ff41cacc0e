#include "Content/scenes/Scenes.h"

#include "Content/scenes/GamePlay.h"
#include "Content/scenes/Menu.h"
#include "Content/scenes/Showcase.h"
#include "Content/scenes/StartScenes.h"

namespace game {

// The order is the build order: the launch scene is index 0 and the start-up scene index 1.
void addScenes(eng::SceneCatalog& catalog) {
    catalog.add("Launch", buildLaunch);
    catalog.add("Startup", buildStartup);
    catalog.add("Menu", buildMenu);
    catalog.add("GamePlay", buildGamePlay);
    catalog.add("Showcase", buildShowcase);
}

}  // namespace game
