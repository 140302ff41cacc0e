/*
 * Plays out a body's short life on timers set at start.
 */
#include "Scripts/powers/LightingController.h"

#include <chrono>

#include "Engine/audio/AudioSource.h"
#include "Engine/graphics/ParticleSystem.h"
#include "Engine/scene/Object.h"

using namespace std::chrono_literals;

void LightingController::start() {
    for (auto& strike : PS) strike->play();
    // Both delays count from start, so the later event may be queued first.
    after(8s, &LightingController::End);
    after(4s, &LightingController::SmokePlay);
    Shock->clip = Lightning;
    Shock->play();
}

void LightingController::SmokePlay() {
    // One source serves both sounds, so the fall's clip replaces the lightning's.
    Shock->clip = BodyFall;
    Shock->play();
    Smoke->play();
    Bolt->play();
}

void LightingController::End() { object().destroy(); }
