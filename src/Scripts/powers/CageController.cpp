/*
 * Chains two timed steps, each started by the one before, so the roar comes 1.2 s after start (0.5
 * + 0.7).
 */
#include "Scripts/powers/CageController.h"

#include <chrono>

#include "Engine/audio/AudioSource.h"
#include "Engine/graphics/ParticleSystem.h"

using namespace std::chrono_literals;

void CageController::start() { after(0.5s, &CageController::CageDrop); }

void CageController::CageDrop() {
    for (auto& dust : CageCollision) dust->play();
    CageAudio->clip = CageFall;
    CageAudio->play();
    after(0.7s, &CageController::LateCage);
}

void CageController::LateCage() {
    CageAudio->clip = PlayerRoar;
    CageAudio->play();
}
