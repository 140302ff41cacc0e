// The cage power: the cast throws a cage, and the villain or civilian it catches is shut inside one.
// Scene data: every field but the scratch ones (`GD`, `MD`, `CGD`, `indexother`); the button calls `CageEntity`.
#pragma once

#include <vector>

#include "Engine/audio/AudioClip.h"
#include "Engine/scene/Component.h"
#include "Engine/scene/Ref.h"
#include "Scripts/powers/PowerHits.h"

namespace eng {
class AudioSource;
class BoxCollider;
class Collider;
class Object;
class ParticleSystem;
}  // namespace eng

class AIGangsterDeath;
class AIMonsterDeath;
class GameManager;
class StartGangDeath;
class VehiclePicker;

class Cage_Controller : public eng::Component {
public:
    eng::Ref<eng::BoxCollider> CageCollider;  // on only inside a window
    eng::Ref<eng::ParticleSystem> CageScatter;
    bool canCage = false;
    eng::Ref<AIGangsterDeath> GD;
    eng::Ref<AIMonsterDeath> MD;
    eng::Ref<VehiclePicker> VP;
    std::vector<powers::Template> CivilCage;  // by walker `index`, from 1
    std::vector<powers::Template> EnemyCage;  // by villain `MIndex`, from 1
    std::vector<powers::Template> GyroCage;   // by cyclist `index`, from 1
    eng::Ref<eng::AudioSource> BTEffect;
    eng::AudioClipPtr Cage_BT;
    eng::Ref<eng::Object> ThrowPosition;
    powers::Template CageEffect_Fab;
    eng::Ref<GameManager> GM;
    eng::Ref<StartGangDeath> CGD;
    int indexother = 0;

    void start() override;
    void onTriggerEnter(eng::Collider& other) override;

    void CageEntity();
    void CancelBubble();
};
