/*
 * Contact with the player starts a chain of two timers: the trigger hides the scanner and plays
 * the sound, Flse swaps the scene objects and notifies the GameManager, and ArrowsDisable ends it
 * 6.5 seconds after contact.
 */
#include "Scripts/missions/Day1_Starter.h"

#include <chrono>

#include "Engine/audio/AudioSource.h"
#include "Engine/physics/Collider.h"
#include "Scripts/missions/GameManager.h"

using namespace std::chrono_literals;

void Day1_Starter::onTriggerEnter(eng::Collider& other) {
    if (!other.object().compareTag("Player")) return;
    Scanner->setActive(false);
    Grab->play();
    after(0.5s, &Day1_Starter::Flse);
}

void Day1_Starter::Flse() {
    Checker->setActive(true);
    ParticleSys->setActive(false);
    Gm->ScannerFound();
    LateArrows->setActive(true);
    after(6s, &Day1_Starter::ArrowsDisable);
}

void Day1_Starter::ArrowsDisable() { LateArrows->setActive(false); }
