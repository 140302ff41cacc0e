#include "Scripts/powers/LaserController.h"

#include <chrono>

#include "Engine/animation/Animator.h"
#include "Engine/physics/Collider.h"
#include "Engine/scene/Object.h"
#include "Scripts/missions/GameManager.h"
#include "Scripts/powers/BurnPower.h"

using namespace std::chrono_literals;

// A second cast before this one's sequence ends keeps this one's end: the beam goes 2.5 s after the first cast.
void LaserController::PlayerLaser() {
    PointCanvas->setActive(false);
    Laser->setActive(true);
    run(DelayLaserTime());
    Player->play("eyelaser");
}

eng::Sequence LaserController::DelayLaserTime() {
    co_await 0.5s;
    LaserParticle->setActive(true);
    // Never switched off here: hiding the beam is what ends its contacts.
    eng::Ref<eng::BoxCollider>(Laser->get<eng::BoxCollider>())->setEnabled(true);
    canHit = true;
    co_await 2s;
    LaserParticle->setActive(false);
    Laser->setActive(false);
    PointCanvas->setActive(true);
}

void LaserController::onTriggerEnter(eng::Collider& other) {
    powers::burn(canHit, {MonsterSkull, Skeleton}, GM, other, "girl Burst", "enemy Burst");
}
