/*
 * Both delayed falls wait 3 s on a timed call; the monster's figure is then only hidden, while the
 * gunman is marked dead and destroyed.
 */
#include "Scripts/powers/VillainAI.h"

#include <chrono>

using namespace std::chrono_literals;

void MonsterEnemyAI::MonsterDeath() { after(3s, &MonsterEnemyAI::LateDead); }

void MonsterEnemyAI::LateDead() {
    if (MonsterPlayer) MonsterPlayer->setActive(false);
}

void GangsterEnemyAI::DeadFun() {
    setDead(true);
    object().destroy();
}

void GangsterEnemyAI::GangsterDeath() { after(3s, &GangsterEnemyAI::DeadFun); }

void GangsterEnemyAI::EnableShootX() {
    debugAim = true;
    debugShoot = true;
}
