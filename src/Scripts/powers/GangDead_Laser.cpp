/*
 * Turns a laser contact into two steps, the villain's own death and then the end of its roadside
 * scene. Contacts that isLaser turns down change nothing.
 */
#include "Scripts/powers/GangDead_Laser.h"

#include "Engine/physics/Collider.h"
#include "Scripts/powers/AIGangsterDeath.h"
#include "Scripts/powers/CivilBubbleController.h"
#include "Scripts/powers/MonsterBubble.h"
#include "Scripts/powers/MonsterBubbleAxe.h"
#include "Scripts/powers/VillainAI.h"

namespace {

// A template because the scenes are of three classes; each needs only a MainVillian_Death. A
// villain with no scene is skipped.
template <class Scene>
void finish(const eng::Ref<Scene>& scene) {
    if (scene) scene->MainVillian_Death();
}

}  // namespace

void GangDead_Laser::onTriggerEnter(eng::Collider& other) {
    if (!villains::isLaser(other)) return;
    if (Shooter) Shooter->DeadFun();
    finish(CV);
}

// Whatever took the object away: DeadFun, a power, or the scene's own removal, which the scene itself tells apart.
void GangDead_Laser::onDisable() { finish(CV); }

void MonsterDead_Laser::onTriggerEnter(eng::Collider& other) {
    if (!villains::isLaser(other)) return;
    if (Controller) Controller->MonsterDeath();
    finish(Bubble);
}

void SwordMonsterFeafLaser::onTriggerEnter(eng::Collider& other) {
    if (!villains::isLaser(other)) return;
    if (Controller) Controller->MonsterDeath();
    finish(Bubble);
}

// May follow a laser contact that has already finished the scene, so MainVillian_Death can be
// called more than once for one villain.
void SwordMonsterFeafLaser::onDisable() { finish(Bubble); }
