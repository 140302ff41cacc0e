// The laser hooks on shooter gangsters and melee monsters: every contact of the player's laser brings the villain
// down and finishes its roadside scene, with no once-guard. The gunman's and the sword monster's hooks also finish
// the scene when the villain's object goes, which is how a villain burnt or lasered away by a power, without any
// hook of its own being called, still reaches its scene. A villain that goes together with its whole scene is no
// fall: the scene refuses that last call (see RoadsideScene).
// Also here: `MonsterDead_Laser` and `SwordMonsterFeafLaser`.
// Scene data: every field.
#pragma once

#include "Engine/scene/Component.h"
#include "Engine/scene/Ref.h"

class CivilBubbleController;
class GangsterEnemyAI;
class MonsterBubble;
class MonsterBubbleAxe;
class MonsterEnemyAI;

namespace eng {
class Collider;
}

class GangDead_Laser : public eng::Component {
public:
    eng::Ref<GangsterEnemyAI> Shooter;
    eng::Ref<CivilBubbleController> CV;

    void onTriggerEnter(eng::Collider& other) override;
    void onDisable() override;
};

// The axe monster's hook has no disable hook: an axe monster taken away without a laser contact finishes nothing.
class MonsterDead_Laser : public eng::Component {
public:
    eng::Ref<MonsterEnemyAI> Controller;
    eng::Ref<MonsterBubbleAxe> Bubble;

    void onTriggerEnter(eng::Collider& other) override;
};

class SwordMonsterFeafLaser : public eng::Component {
public:
    eng::Ref<MonsterEnemyAI> Controller;
    eng::Ref<MonsterBubble> Bubble;

    void onTriggerEnter(eng::Collider& other) override;
    void onDisable() override;
};
