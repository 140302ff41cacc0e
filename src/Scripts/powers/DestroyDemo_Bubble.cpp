/*
 * Books a single timed call at start, which removes the whole object, not just this component.
 */
#include "Scripts/powers/DestroyDemo_Bubble.h"

#include <chrono>

#include "Engine/scene/Object.h"

using namespace std::chrono_literals;

void DestroyDemo_Bubble::start() { after(2s, &DestroyDemo_Bubble::Late); }

void DestroyDemo_Bubble::Late() { object().destroy(); }
