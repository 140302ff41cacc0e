// The two magicians' attacks, bound to the magician's attack animation: a cast, a shock wave and, for a short
// while, a live damage volume that costs the player health on entry (HealthAttack). The magician's volume is live
// from 2 s to 4 s after the cast, the red magician's from 0.5 s to 2.5 s. A second cast while one runs starts a
// second sequence beside it, and the first one's end switches the volume off for both.
// Also here: `RedMagicAttack`.
// Scene data: every field; MagicBlastAttack is bound to the magician's attack.
#pragma once

#include "Engine/scene/Component.h"
#include "Engine/scene/Ref.h"
#include "Engine/scene/Sequence.h"

namespace eng {
class Animator;
class AudioSource;
class BoxCollider;
class ParticleSystem;
}  // namespace eng

class MagicianAttack : public eng::Component {
public:
    eng::Ref<eng::Animator> AIMagican;
    eng::Ref<eng::Animator> ShockParticle;
    eng::Ref<eng::ParticleSystem> Shockwave;
    eng::Ref<eng::BoxCollider> DamageCollider;
    eng::Ref<eng::AudioSource> Damage;

protected:
    // Each step skips what the scene left empty, so one missing piece never cuts the attack short.
    void cast(const char* state);
    void wave(bool on);
    void strike(const char* state);
    void sound();
    void closeVolume();
};

class MagicAttack : public MagicianAttack {
public:
    void MagicBlastAttack();

private:
    eng::Sequence AfterWave();
};

class RedMagicAttack : public MagicianAttack {
public:
    void MagicBlastAttack();

private:
    eng::Sequence AfterWave();
};
