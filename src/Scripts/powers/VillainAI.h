// The game's own villains over the ready-made enemy AI: the melee monster, whose figure goes a while after a laser
// fall, and the gunman, who can be struck down at once or a little later and whose aim a driver can take over.
// Scene data: `MonsterPlayer` on the monster; the gunman's falls and its shooting are bound to animation events.
#pragma once

#include "Engine/scene/Object.h"
#include "Engine/scene/Ref.h"
#include "Kits/character/MeleeEnemyAI.h"
#include "Kits/character/ShooterEnemyAI.h"

class MonsterEnemyAI : public eng::MeleeEnemyAI {
public:
    eng::Ref<eng::Object> MonsterPlayer;

    // Neither this nor LateDead marks the monster dead: it only leaves the street.
    void MonsterDeath();
    void LateDead();
};

class GangsterEnemyAI : public eng::ShooterEnemyAI {
public:
    // Marks the gunman dead and takes his object away at the end of the frame.
    void DeadFun();
    void GangsterDeath();
    // Hands aim and trigger to whoever sets the debug aim target (the enemy shooter driver points it at the player).
    void EnableShootX();
};
