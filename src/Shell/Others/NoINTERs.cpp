/*
 * Passes a button click straight on to the application's quit.
 */
#include "Shell/Others/NoINTERs.h"

#include "Engine/core/App.h"

void NoINTERs::QuitNow() { app().quit(); }
