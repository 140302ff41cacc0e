/*
 * Both zones share one step: a collider tagged Player, or a direct call to Start_Checking, has the
 * GameManager bring the first car, then switches the zone's named object off.
 */
#include "Scripts/missions/Day1_Checker.h"

#include "Engine/physics/Collider.h"
#include "Scripts/missions/GameManager.h"

namespace {

void bringFirstCar(GameManager& gm, eng::Object& zone) {
    gm.Car1_Turn();
    zone.setActive(false);
}

}  // namespace

void Day1_Checker::onTriggerEnter(eng::Collider& other) {
    if (other.object().compareTag("Player")) Start_Checking();
}

void Day1_Checker::Start_Checking() { bringFirstCar(*GM, *TjisObject); }

void Day4_Checker::onTriggerEnter(eng::Collider& other) {
    if (other.object().compareTag("Player")) Start_Checking();
}

void Day4_Checker::Start_Checking() { bringFirstCar(*GM, *Checker); }
