// The clocks of one run: game time, which the time scale slows or holds, and real time, which always runs.
#pragma once

#include <chrono>
#include <cstdint>

namespace eng {

using Seconds = std::chrono::duration<double>;

struct Time {
    double game = 0;      // seconds of game time since the run began
    double real = 0;      // seconds of real time since the run began
    float delta = 0;      // game seconds in this frame
    float realDelta = 0;  // real seconds in this frame
    float scale = 1;      // the time scale; 0 holds game time
    float fixedDelta = 1.0f / 60;
    float interpolation = 0;  // how far real motion lies between the last two physics steps, 0..1
    uint64_t frame = 0;

    static constexpr float kMaxFrame = 0.1f;  // a longer frame is capped
};

}  // namespace eng
