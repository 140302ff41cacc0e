/*
 * Counts down in update only while _started is set, then destroys the object; starting again
 * mid-count restores the full time.
 */
#include "Scripts/missions/Car_Referencer.h"

namespace {

constexpr float kDestructSeconds = 10;

}  // namespace

void Car_Referencer::Start_Destruct() {
    _timer = kDestructSeconds;
    _started = true;
}

void Car_Referencer::Stop_Destruct() { _started = false; }

void Car_Referencer::update() {
    if (!_started) return;
    _timer -= time().delta;
    if (_timer > 0) return;
    _started = false;
    object().destroy();
}
