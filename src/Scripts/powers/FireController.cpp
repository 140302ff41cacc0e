#include "Scripts/powers/FireController.h"

#include <chrono>

#include "Engine/animation/Animator.h"
#include "Engine/physics/Collider.h"
#include "Engine/scene/Object.h"
#include "Scripts/missions/GameManager.h"
#include "Scripts/powers/BurnPower.h"

using namespace std::chrono_literals;

// A second cast inside the 2 s keeps the first one's end, so it is cut short.
void FireController::PlayerFire() {
    SpotCanvas->setActive(false);
    FirePartical->setActive(true);
    eng::Ref<eng::BoxCollider>(FirePartical->get<eng::BoxCollider>())->setEnabled(true);
    canHit = true;
    run(DelayFireTime());
    MainPlayer->play("FireCast");
}

eng::Sequence FireController::DelayFireTime() {
    co_await 2s;
    FirePartical->setActive(false);
    SpotCanvas->setActive(true);
}

void FireController::onTriggerEnter(eng::Collider& other) {
    powers::burn(canHit, {SkullSkeleton, Skeleton}, GM, other);
}
