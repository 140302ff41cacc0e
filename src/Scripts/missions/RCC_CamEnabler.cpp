#include "Scripts/missions/RCC_CamEnabler.h"

void RCC_CamEnabler::onEnable() { RCC_Cam->setActive(true); }

// Also runs as the scene is taken down, when the camera may be gone before this.
void RCC_CamEnabler::onDisable() {
    if (RCC_Cam) RCC_Cam->setActive(false);
}
