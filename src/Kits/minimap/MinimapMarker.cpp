/*
 * Adds each marker to its world's list when enabled; disabling removes it and sweeps out dead
 * references too.
 */
#include "Kits/minimap/MinimapMarker.h"

#include "Engine/scene/World.h"

namespace eng {

void MinimapMarker::onEnable() { world().system<MinimapMarkers>().list.push_back(this); }

void MinimapMarker::onDisable() {
    auto& l = world().system<MinimapMarkers>().list;
    std::erase_if(l, [this](const Ref<MinimapMarker>& r) { return !r || r.get() == this; });
}

}  // namespace eng
