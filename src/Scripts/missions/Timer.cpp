#include "Scripts/missions/Timer.h"

#include <cmath>
#include <string>

void Timer::start() { canTime = true; }

void Timer::update() {
    if (!canTime) return;
    timeLeft -= time().delta;
    // Rounded half away from zero; a little below zero shows "0", never "-0".
    startText->text = std::to_string(std::lround(timeLeft));
    if (timeLeft < 0) canTime = false;
}
