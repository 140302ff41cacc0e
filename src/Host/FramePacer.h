// Holds frames to the target frame rate, so the game does not spin faster than it is asked to.
#pragma once

#include <chrono>

namespace eng {

class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    // Waits until the next frame is due at `fps` (no wait when fps <= 0), and returns the real seconds since the
    // previous frame began.
    double next(int fps);

    // When the next frame is due, given the previous due time, the time now and the period. A frame more than one
    // period late starts a fresh schedule rather than rushing to catch up.
    static Clock::time_point nextDue(Clock::time_point due, Clock::time_point now, Clock::duration period);

private:
    Clock::time_point last_ = Clock::now();
    Clock::time_point due_ = last_;
};

}  // namespace eng
