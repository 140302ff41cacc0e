// Registers the game's scenes, in build order.
#pragma once

#include "Engine/scene/SceneCatalog.h"

namespace game {

void addScenes(eng::SceneCatalog& catalog);

}  // namespace game
