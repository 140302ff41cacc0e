/*
 * Sets the app's sleep timeout once, when the component starts.
 */
#include "Shell/UI/PreventSleep.h"

#include "Engine/core/App.h"

namespace {
constexpr int kNeverSleep = -1;
}

void PreventSleep::start() { app().setSleepTimeout(kNeverSleep); }
