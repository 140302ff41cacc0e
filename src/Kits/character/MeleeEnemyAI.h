// An enemy that fights hand to hand or with a weapon in its hand: it closes in on its target and strikes within
// reach, a blow every so often. The game's own monster classes derive from it.
#pragma once

#include <string>

#include "Kits/character/EnemyAI.h"

namespace eng {

class MeleeWeapon;

class MeleeEnemyAI : public EnemyAI {
public:
    // Damage, reach and timing of the blow come from the weapon when there is one.
    Ref<MeleeWeapon> weapon;
    float attackRange = 1.4f;
    float attackDamage = 12;
    float attackInterval = 1.6f;
    float strikeDelay = 0.4f;
    float attackTime = 0.8f;
    // The state of the blow: a swing with a weapon, a punch without.
    std::string attackState;

    int attacks() const { return attacks_; }

protected:
    void think(float dt) override;

private:
    void blowLands();
    float cooldown_ = 0;
    int attacks_ = 0;
};

}  // namespace eng
