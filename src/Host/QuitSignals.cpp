/*
 * The signal handler sets one flag that quitSignalled reads; nothing here clears it, so a request
 * stays on.
 */
#include "Host/QuitSignals.h"

#include <csignal>

namespace eng {

namespace {

// A handler may write this type without tearing, and volatile makes each poll read it afresh.
volatile std::sig_atomic_t signalled = 0;

void onQuitSignal(int) { signalled = 1; }

}  // namespace

void installQuitSignals() {
    struct sigaction action {};
    action.sa_handler = onQuitSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}

bool quitSignalled() { return signalled != 0; }

}  // namespace eng
