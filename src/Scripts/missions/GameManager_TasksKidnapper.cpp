// Task 2's second half, after the fourth ram: a cut scene bridges to the kidnapper holding his hostage, and one shot
// from the player's button ends the task. Also task 6's arrival at the speed camera, where the driving stops.
#include <chrono>

#include "Engine/animation/Animator.h"
#include "Engine/audio/AudioSource.h"
#include "Engine/graphics/ParticleSystem.h"
#include "Scripts/missions/GameManager.h"
#include "Scripts/missions/VehiclePicker.h"

using namespace std::chrono_literals;

namespace {

constexpr auto kBridgeCut = 11.5s;
constexpr auto kAfterShot = 4s;

eng::Sequence kidnapperScene(GameManager& gm) {
    for (const auto& o : {gm.Daynight_BT, gm.SkipEndT_BT, gm.AbortTask, gm.CarController}) o->setActive(false);
    for (const auto& o : gm.Task2_Data) o->setActive(false);
    gm.TAsk2Pt2->setActive(true);
    co_await kBridgeCut;

    gm.TAsk2Pt2->setActive(false);
    // The scene shows first: a state played on a hidden figure is lost.
    gm.ShootingKidnapperCut->setActive(true);
    gm.PolicemanCut2->play("Rifle");
    gm.Kidnapper->play("Pistol");
    gm.Hostage->play("Stand");
    gm.ShootKidn_BT->setActive(true);
}

// The kidnapper scene stays on through the end cut and the success screen; its camera ranks below the end cut's.
eng::Sequence kidnapperShot(GameManager& gm) {
    gm.ShootKidn_BT->setActive(false);
    gm.PolicemanCut2->play("GunPlay");
    gm.Kidnapper->play("FallBack");
    gm.EffectSound->clip = gm.ShootSound;
    gm.EffectSound->play();
    gm.BloodParticle_Kidnapper->play();
    co_await kAfterShot;
    gm.TaskEnd_Cut();
}

}  // namespace

void GameManager::Task2_endFunc() { run(kidnapperScene(*this)); }

void GameManager::ShootKidnapper_Escaper() { run(kidnapperShot(*this)); }

void GameManager::Task6_Poster() {
    CarController->setActive(false);
    VP->RideTraffic_Disable();
}
