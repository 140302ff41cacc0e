/*
 * Derives both colours from the time since the cycle began, so `colorFor` is current even between
 * two redraws.
 */
#include "Content/city/TrafficSignals.h"

#include <cmath>

namespace game::city {

using namespace eng;

void TrafficSignals::start() {
    cycleStart_ = time().game;
    show();
    every(Seconds(0.5), Seconds(0.5), &TrafficSignals::show);
}

SignalColor TrafficSignals::colorFor(bool headingAlongX) const {
    double half = double(green + amber + allRed);
    // With the defaults half a cycle is 18.5 and the whole 37: at t = 20 it is z's turn, 1.5 in,
    // so z is green and x red.
    double t = std::fmod(time().game - cycleStart_, 2 * half);
    bool xTurn = t < half;
    if (xTurn != headingAlongX) return SignalColor::Red;
    double in = xTurn ? t : t - half;
    return in < green ? SignalColor::Green : in < green + amber ? SignalColor::Amber : SignalColor::Red;
}

void TrafficSignals::show() {
    SignalColor x = colorFor(true), z = colorFor(false);
    for (int i = 0; i < 3; ++i) {
        // The enum's values double as indices into these arrays.
        if (alongX[size_t(i)]) alongX[size_t(i)]->setActive(int(x) == i);
        if (alongZ[size_t(i)]) alongZ[size_t(i)]->setActive(int(z) == i);
    }
}

}  // namespace game::city
