// Drives a gunman from the game's side: it watches the player's distance, turns the gunman's aim on him once he
// comes within `radiusAround`, fires the start-shooting event once, and feeds the gunman's movement by distance
// (3 far inside the radius, 5 nearer, a value that dies away once the player has left). `PoliceSoldierKilled`
// takes the gunman away 5 s later and hides `hideObj` a second after that.
// The driver sits on a child of the gunman's root, which the removal destroys.
// Scene data: `enemyAnimator`, `radiusAround`, `Enemy`, the bindings of `shootNowMan` and of PoliceSoldierKilled;
// `nearbyPlayerExist` may be preset, which starts the pursuit without a sighting.
#pragma once

#include "Engine/scene/Component.h"
#include "Engine/scene/Object.h"
#include "Engine/scene/Ref.h"
#include "Engine/scene/Sequence.h"
#include "Engine/ui/Listeners.h"

class Player_Referencer;

namespace eng {
class Animator;
class ShooterEnemyAI;
}  // namespace eng

class EnemyCustomInput : public eng::Component {
public:
    eng::Ref<eng::Animator> enemyAnimator;
    eng::Ref<eng::Object> nearbyPlayerExist;
    float radiusAround = 0;
    eng::Listeners<> shootNowMan;
    eng::Ref<eng::Object> Enemy;
    float saveSpeed = 0;
    bool playerDetectOneTime = false;
    bool alwaysShoot = false;
    eng::Ref<Player_Referencer> playerFind;
    eng::Ref<eng::ShooterEnemyAI> shooterAI;
    float distance = 0;

    void onEnable() override;
    void update() override;
    // An empty `hideObj` still lets the gunman go.
    void PoliceSoldierKilled(eng::Ref<eng::Object> hideObj);

private:
    void setMovement(float value);
    void aimAt(const eng::Ref<eng::Object>& target);
    void startShooting();
    eng::Sequence SoldierHide(eng::Ref<eng::Object> hideObj);
};
