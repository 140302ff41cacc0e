// The electric-shock power: the player raises a stick and throws a bolt, and the villain or civilian it strikes is
// left as a shocked body. Its window is a second long, and the stick shows for 3 s after each cast.
// Scene data: every field but the scratch ones (`GD`, `MD`, `CGD`, `indexother`); the button calls `ElectrifyEntity`.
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

class Electrify_Controller : public eng::Component {
public:
    eng::Ref<eng::BoxCollider> ElectrifyCollider;  // on only inside a window
    eng::Ref<eng::ParticleSystem> ElectrifyScatter;
    bool canElectrify = false;
    eng::Ref<AIGangsterDeath> GD;
    eng::Ref<AIMonsterDeath> MD;
    eng::Ref<VehiclePicker> VP;
    eng::Ref<StartGangDeath> CGD;
    std::vector<powers::Template> CivilElectrify;  // by walker `index`, from 1
    std::vector<powers::Template> EnemyElectrify;  // by villain `MIndex`, from 1
    std::vector<powers::Template> GyroElectrify;   // by cyclist `index`, from 1
    eng::Ref<eng::Object> ElectricStick;
    powers::Template ElectEffect_Fab;
    eng::Ref<eng::AudioSource> BTEffect;
    eng::AudioClipPtr Electric_BT;
    eng::Ref<eng::Object> ThrowPosition;
    eng::Ref<GameManager> GM;
    int indexother = 0;

    void start() override;
    void onTriggerEnter(eng::Collider& other) override;

    void ElectrifyEntity();
    void CancelElectrify();
    void LateStick_Off();
};
