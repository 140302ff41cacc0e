/*
 * Both methods walk the whole list, so an empty one changes nothing.
 */
#include "Scripts/missions/EnableTraffic.h"

void EnableTraffic::OnALL() {
    for (auto& t : Traffic) t->setActive(true);
}

void EnableTraffic::offALL() {
    for (auto& t : Traffic) t->setActive(false);
}
