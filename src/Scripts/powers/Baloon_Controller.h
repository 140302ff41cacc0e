// The balloon power: the cast throws a balloon, and the villain or civilian it catches floats away in one.
// Scene data: every field but the scratch ones (`GD`, `MD`, `CGD`, `indexother`); the button calls `BaloonEntity`.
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

class Baloon_Controller : public eng::Component {
public:
    eng::Ref<eng::BoxCollider> BaloonCollider;  // on only inside a window
    eng::Ref<eng::ParticleSystem> BaloonScatter;
    bool canBaloon = false;
    eng::Ref<AIGangsterDeath> GD;
    eng::Ref<AIMonsterDeath> MD;
    eng::Ref<VehiclePicker> VP;
    std::vector<powers::Template> CivilBaloon;  // by walker `index`, from 1
    std::vector<powers::Template> EnemyBaloon;  // by villain `MIndex`, from 1
    std::vector<powers::Template> GyroBaloon;   // by cyclist `index`, from 1
    eng::Ref<eng::AudioSource> BTEffect;
    eng::AudioClipPtr Baloon_BT;
    eng::Ref<eng::Object> ThrowPosition;
    powers::Template BaloonEffect_Fab;
    eng::Ref<GameManager> GM;
    eng::Ref<StartGangDeath> CGD;
    int indexother = 0;

    void start() override;
    void onTriggerEnter(eng::Collider& other) override;

    void BaloonEntity();
    void CancelBubble();
};
