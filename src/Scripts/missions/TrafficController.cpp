/*
 * An object in both lists ends up off, since `UneccesaryTraffic` is handled last.
 */
#include "Scripts/missions/TrafficController.h"

void TrafficController::onEnable() {
    for (auto& t : ExtraTraffic) t->setActive(true);
    for (auto& t : UneccesaryTraffic) t->setActive(false);
}
