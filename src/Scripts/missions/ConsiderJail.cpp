#include "Scripts/missions/ConsiderJail.h"

using namespace std::chrono_literals;

// Each showing hides the buttons again; an earlier showing's timed call still brings them back at its own time.
void ConsiderJail::onEnable() {
    HomeBT->setActive(false);
    WatchBT->setActive(false);
    after(8s, &ConsiderJail::lateX);
}

void ConsiderJail::lateX() {
    HomeBT->setActive(true);
    WatchBT->setActive(true);
}
