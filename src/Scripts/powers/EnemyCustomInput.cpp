#include "Scripts/powers/EnemyCustomInput.h"

#include <chrono>

#include "Engine/animation/Animator.h"
#include "Engine/scene/World.h"
#include "Kits/character/ShooterEnemyAI.h"
#include "Scripts/missions/Player_Referencer.h"

using namespace std::chrono_literals;

namespace {

constexpr float kPursuitFrom = 8;    // beyond this a seen player is chased at a run
constexpr float kApproachFrom = 10;  // inside the radius and beyond this, approached at a walk
constexpr float kPursuitSpeed = 5;
constexpr float kApproachSpeed = 3;
constexpr float kSightedSpeed = 6;  // where the dying-away value starts once the player leaves
constexpr float kStandBelow = 2;
constexpr const char* kMovement = "InputMagnitude";

}  // namespace

void EnemyCustomInput::onEnable() { shooterAI = Enemy ? Enemy->get<eng::ShooterEnemyAI>() : nullptr; }

// Later settings of the movement replace earlier ones in the same frame, so the order of the steps matters.
void EnemyCustomInput::update() {
    if (!playerFind) playerFind = world().findFirst<Player_Referencer>();
    if (!playerFind) return;
    distance = eng::distance(playerFind->transform().position(), transform().position());

    if (nearbyPlayerExist && distance >= kPursuitFrom) {
        playerDetectOneTime = true;
        setMovement(kPursuitSpeed);
        startShooting();
    }

    if (distance < radiusAround) {
        if (playerFind->object().activeInHierarchy()) {
            nearbyPlayerExist = playerFind->object();
            aimAt(nearbyPlayerExist);
        }
        aimAt(nearbyPlayerExist);
        if (distance >= kApproachFrom) {
            playerDetectOneTime = true;
            setMovement(kApproachSpeed);
        }
        startShooting();
        saveSpeed = kSightedSpeed;
    } else if (playerDetectOneTime && saveSpeed > 0) {
        saveSpeed -= saveSpeed * time().delta;
        if (saveSpeed >= kStandBelow) {
            setMovement(saveSpeed);
        } else {
            setMovement(0);
            playerDetectOneTime = false;
        }
    }
}

void EnemyCustomInput::setMovement(float value) {
    if (enemyAnimator) enemyAnimator->setFloat(kMovement, value);
}

// Only a seen player moves the aim: an empty target leaves it where it was.
void EnemyCustomInput::aimAt(const eng::Ref<eng::Object>& target) {
    if (target && shooterAI) shooterAI->debugAimTarget = target;
}

void EnemyCustomInput::startShooting() {
    if (alwaysShoot) return;
    alwaysShoot = true;
    shootNowMan.invoke(world(), describe());
}

void EnemyCustomInput::PoliceSoldierKilled(eng::Ref<eng::Object> hideObj) { run(SoldierHide(hideObj)); }

// The gunman goes at 5 s and the driver with him would take this sequence along, leaving `hideObj` shown for good;
// so the driver steps out of the gunman first, stands still, and goes itself once `hideObj` is hidden.
eng::Sequence EnemyCustomInput::SoldierHide(eng::Ref<eng::Object> hideObj) {
    co_await 5s;
    eng::Object* gunman = object().parent();
    setEnabled(false);
    object().setParent(nullptr);
    if (gunman) gunman->destroy();
    co_await 1s;
    if (hideObj) hideObj->setActive(false);
    object().destroy();
}
