// Switches a row of the player's components on or off, in the order given. Each is one the player must carry:
// missing, it fails the hook that switches it, as a missing reference does, and the later ones stay as they were.
#pragma once

#include "Engine/scene/Object.h"
#include "Engine/scene/Ref.h"

template <class... Script>
void switchScripts(eng::Object& player, bool on) {
    (eng::Ref<Script>(player.get<Script>())->setEnabled(on), ...);
}
