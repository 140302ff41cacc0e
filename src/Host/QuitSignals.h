// SIGTERM and SIGINT ask for the same orderly exit as the window's close button. The handler only sets a flag; the
// frame loop reads it, so the quit hooks and the save run on the main thread.
#pragma once

namespace eng {

void installQuitSignals();
bool quitSignalled();

}  // namespace eng
