/*
 * A single timer, set in start(), calls Change() 1.5 seconds later.
 */
#include "Shell/UI/SceneChange.h"

#include "Engine/scene/World.h"

void SceneChange::start() { after(eng::Seconds(1.5), &SceneChange::Change); }

void SceneChange::Change() { world().loadScene(1); }
