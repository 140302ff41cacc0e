/*
 * Switches the body off after four seconds; the object is not destroyed.
 */
#include "Scripts/missions/LateDead.h"

#include "Engine/scene/Object.h"

using namespace std::chrono_literals;

void LateDead::LateDeadGangster() { after(4s, &LateDead::Late); }

void LateDead::Late() { object().setActive(false); }
