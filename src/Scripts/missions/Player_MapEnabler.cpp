#include "Scripts/missions/Player_MapEnabler.h"

void Player_MapEnabler::onEnable() {
    Cam->setActive(true);
    OpenMap();
}

void Player_MapEnabler::OpenMap() { Map->setActive(true); }

// Also runs as the scene unloads, when the camera or the map may be gone already.
void Player_MapEnabler::onDisable() {
    if (Cam) Cam->setActive(false);
    if (Map) Map->setActive(false);
}
