/*
 * Sets the position once at start; nothing here holds it there afterwards.
 */
#include "Scripts/missions/SetPositionJoyStickRun.h"

#include "Engine/scene/Transform.h"

void SetPositionJoyStickRun::start() { transform().setPosition({37, 149, -0.11f}); }
