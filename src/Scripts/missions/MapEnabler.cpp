#include "Scripts/missions/MapEnabler.h"

void MapEnabler::onEnable() {
    Cam->setActive(true);
    Req_Map->setActive(true);
}

// The panel also goes off when the scene unloads, by which time the camera or the map may be gone already.
void MapEnabler::onDisable() {
    if (Cam) Cam->setActive(false);
    if (Req_Map) Req_Map->setActive(false);
}
