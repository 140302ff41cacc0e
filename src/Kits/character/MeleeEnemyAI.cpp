/*
 * Chases the tracked target and hits it with timed blows. think() starts a swing once in reach,
 * cooled down and free of other actions. It then schedules blowLands(), which strikes whoever is
 * in front by that time.
 */
#include "Kits/character/MeleeEnemyAI.h"

#include "Engine/audio/AudioSource.h"
#include "Engine/scene/Object.h"
#include "Kits/character/CharacterStates.h"
#include "Kits/character/MeleeWeapon.h"

namespace eng {

void MeleeEnemyAI::think(float dt) {
    cooldown_ = std::max(0.0f, cooldown_ - dt);
    if (!track(dt)) {
        setWish(Vec3(0));
        setFacing(Vec3(0));
        return;
    }
    float reach = weapon ? weapon->reach + 0.5f : attackRange;
    // Stopping at 1.12 m for a reach of 1.4 leaves the target some room to move before the attack
    // breaks off.
    closeIn(reach * 0.8f);
    if (targetDistance() > reach || cooldown_ > 0 || inAction()) return;
    cooldown_ = attackInterval;
    ++attacks_;
    std::string state = !attackState.empty() ? attackState : weapon ? states::kMeleeAttack : states::kPunch;
    if (weapon && weapon->swingSound) weapon->swingSound->play();
    playAction(state, weapon ? weapon->swingTime : attackTime, true);
    after(Seconds(weapon ? weapon->strikeDelay : strikeDelay), &MeleeEnemyAI::blowLands);
}

void MeleeEnemyAI::blowLands() {
    // It may have died between the swing and the blow.
    if (isDead()) return;
    float damage = weapon ? weapon->damage : attackDamage;
    float reach = weapon ? weapon->reach : attackRange * 0.6f;
    float radius = weapon ? weapon->radius : 0.6f;
    if (strike(damage, reach, radius) > 0 && weapon && weapon->hitSound) weapon->hitSound->play();
}

}  // namespace eng
