/*
 * Switches the aim canvas off on enable and on again on disable, whatever its state was before.
 */
#include "Scripts/missions/CanvasAimHAndleX.h"

void CanvasAimHAndleX::onEnable() { AimCanva->setActive(false); }

void CanvasAimHAndleX::onDisable() { AimCanva->setActive(true); }
