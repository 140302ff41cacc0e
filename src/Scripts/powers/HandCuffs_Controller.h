// The handcuffs: the cast throws a pair of cuffs. A walker they catch is arrested where it stands; a cyclist or a
// villain is swapped for a cuffed figure. The cuffs say nothing to the civilian, and pass over one who is neither
// walker nor cyclist.
// Scene data: every field but the scratch ones (`GD`, `MD`, `CGD`, `indexother`); the button calls `ArrestEntity`.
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

class HandCuffs_Controller : public eng::Component {
public:
    eng::Ref<eng::BoxCollider> HandBox;      // on only inside a window
    std::vector<powers::Template> EnemyFab;  // by villain `MIndex`, from 1
    std::vector<powers::Template> GyroFab;   // by cyclist `index`, from 1
    int indexother = 0;
    bool CanArrest = false;
    eng::Ref<AIMonsterDeath> MD;
    eng::Ref<AIGangsterDeath> GD;
    eng::Ref<VehiclePicker> VP;
    eng::Ref<eng::ParticleSystem> HandThrow;
    eng::Ref<eng::AudioSource> BTEffect;
    eng::AudioClipPtr HandCuff_BT;
    eng::Ref<eng::Object> ThrowPosition;
    powers::Template HandCuffEffect_Fab;
    eng::Ref<GameManager> GM;
    eng::Ref<StartGangDeath> CGD;

    void start() override;
    void onTriggerEnter(eng::Collider& other) override;

    void ArrestEntity();
    void LateBox();
};
