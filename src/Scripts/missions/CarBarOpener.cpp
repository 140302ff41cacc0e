/*
 * Toggles the bar on each click; with an index other than 0 or 1, clicks do nothing.
 */
#include "Scripts/missions/CarBarOpener.h"

void CarBarOpener::start() { index = 0; }

void CarBarOpener::SetIndex() { index = 0; }

void CarBarOpener::OnClickCar() {
    if (index != 0 && index != 1) return;
    const bool open = index == 0;
    CarBar->setActive(open);
    index = open ? 1 : 0;
}
