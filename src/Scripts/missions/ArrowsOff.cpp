/*
 * Schedules one call at start, which switches the arrow off six seconds later.
 */
#include "Scripts/missions/ArrowsOff.h"

using namespace std::chrono_literals;

void ArrowsOff::start() { after(6s, &ArrowsOff::Arrow_Disable); }

void ArrowsOff::Arrow_Disable() { Arrow->setActive(false); }
