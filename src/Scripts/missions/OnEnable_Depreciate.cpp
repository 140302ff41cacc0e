/*
 * Each enabling books one call of OFF, which deactivates the whole object rather than this
 * component alone.
 */
#include "Scripts/missions/OnEnable_Depreciate.h"

#include "Engine/scene/Object.h"

using namespace std::chrono_literals;

void OnEnable_Depreciate::onEnable() { after(5s, &OnEnable_Depreciate::OFF); }

void OnEnable_Depreciate::OFF() { object().setActive(false); }
