/*
 * Sleeps until a stored due time, then measures the real gap since the last call, so both the
 * schedule and the measurement carry over from call to call.
 */
#include "Host/FramePacer.h"

#include <thread>

namespace eng {

FramePacer::Clock::time_point FramePacer::nextDue(Clock::time_point due, Clock::time_point now,
                                                  Clock::duration period) {
    Clock::time_point next = due + period;
    // With a 10 ms period and a due time of 100, a call at 115 keeps 110, while one at 121 starts
    // again from 121.
    return next + period < now ? now : next;
}

double FramePacer::next(int fps) {
    if (fps > 0) {
        auto period = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / fps));
        due_ = nextDue(due_, Clock::now(), period);
        std::this_thread::sleep_until(due_);
    }
    Clock::time_point now = Clock::now();
    double dt = std::chrono::duration<double>(now - last_).count();
    last_ = now;
    if (fps <= 0) due_ = now;
    return dt;
}

}  // namespace eng
