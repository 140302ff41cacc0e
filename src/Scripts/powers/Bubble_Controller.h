// The bubble power: the cast blows a bubble, and the villain or civilian it catches drifts off inside one. Unlike
// its siblings it leaves the enter-vehicle prompt alone when a window ends; it hides the prompt once, at start.
// Scene data: every field but the scratch ones (`GD`, `MD`, `CGD`, `indexother`); the button calls `BubbleEntity`.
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

class Bubble_Controller : public eng::Component {
public:
    eng::Ref<eng::BoxCollider> BubbleCollider;  // on only inside a window
    eng::Ref<eng::ParticleSystem> BubbleScatter;
    bool canBubble = false;
    eng::Ref<AIGangsterDeath> GD;
    eng::Ref<AIMonsterDeath> MD;
    eng::Ref<VehiclePicker> VP;
    eng::Ref<StartGangDeath> CGD;
    std::vector<powers::Template> Bubbles;       // by walker `index`, from 1
    std::vector<powers::Template> EnemyBubbles;  // by villain `MIndex`, from 1
    std::vector<powers::Template> GyroBubble;    // by cyclist `index`, from 1
    eng::Ref<eng::Object> ThrowPosition;
    powers::Template BubbleEffect_Fab;
    eng::Ref<eng::AudioSource> BTEffect;
    eng::AudioClipPtr Bubble_BT;
    eng::Ref<GameManager> GM;
    int indexother = 0;

    void start() override;
    void onTriggerEnter(eng::Collider& other) override;

    void BubbleEntity();
    void CancelBubble();
};
