/*
 * Two trigger components share one pattern: the player's entry shows the fader and starts a timer,
 * and AfterCut then hands over from player to car through takeCar. They differ in the GameManager
 * method passed as `chooseCar`, and day 3 also switches on an extra collider.
 */
#include "Scripts/missions/Day2Initializer.h"

#include <chrono>

#include "Engine/physics/Collider.h"
#include "Scripts/missions/GameManager.h"

using namespace std::chrono_literals;

namespace {

// The wait between showing the fader and the swap, so the objects change while the fader is
// active.
constexpr auto kFade = 1.5s;

void setAll(eng::RefList<eng::Object>& objects, bool on) {
    for (auto& o : objects) o->setActive(on);
}

// From the player on foot to the mission car that `chooseCar` brings.
void takeCar(eng::Object& dummyVan, eng::RefList<eng::Object>& playerItems, eng::Object& fader,
             eng::RefList<eng::Object>& carItems, GameManager& gm, void (GameManager::*chooseCar)()) {
    dummyVan.setActive(false);
    setAll(playerItems, false);
    fader.setActive(false);
    (gm.*chooseCar)();
    setAll(carItems, true);
}

}  // namespace

void Day2Initializer::onTriggerEnter(eng::Collider& other) {
    if (!other.object().compareTag("Player")) return;
    Fader->setActive(true);
    after(kFade, &Day2Initializer::AfterCut);
    Particle->setActive(false);
}

void Day2Initializer::AfterCut() { takeCar(*DummyVan, PlayerItems, *Fader, CarItems, *GM, &GameManager::SetJeep); }

void Day3_initializer::onTriggerEnter(eng::Collider& other) {
    if (!other.object().compareTag("Player")) return;
    Fader->setActive(true);
    after(kFade, &Day3_initializer::AfterCut);
    Particle->setActive(false);
}

void Day3_initializer::AfterCut() {
    takeCar(*DummyVan, PlayerItems, *Fader, CarItems, *GM, &GameManager::SetLambo);
    // Comes on only after the swap, when the car's items are already active.
    D3Collider->setActive(true);
}
