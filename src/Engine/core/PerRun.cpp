/*
 * Holds the callbacks that PerRun objects register on construction, and runs them in that order.
 */
#include "Engine/core/PerRun.h"

namespace eng {

std::vector<std::function<void()>>& detail::perRunResets() {
    // Built on first call, so static PerRuns in any file can register during start-up.
    static std::vector<std::function<void()>> resets;
    return resets;
}

void resetPerRunState() {
    for (auto& r : detail::perRunResets()) r();
}

}  // namespace eng
