/*
 * Each enable schedules late, which deactivates the object 1.5 seconds afterwards.
 */
#include "Scripts/missions/Disablethisno.h"

#include "Engine/scene/Object.h"

using namespace std::chrono_literals;

void Disablethisno::onEnable() { after(1.5s, &Disablethisno::late); }

void Disablethisno::late() { object().setActive(false); }
