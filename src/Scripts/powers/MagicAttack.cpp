/*
 * Both attacks are built from the same guarded steps and differ only in order and timing. The
 * public call starts the animation and the wave at once, then leaves the rest to a sequence. Each
 * sequence ends by closing the volume, which nothing else here switches off.
 */
#include "Scripts/powers/MagicAttack.h"

#include <chrono>

#include "Engine/animation/Animator.h"
#include "Engine/audio/AudioSource.h"
#include "Engine/graphics/ParticleSystem.h"
#include "Engine/physics/Collider.h"

using namespace std::chrono_literals;

void MagicianAttack::cast(const char* state) {
    if (AIMagican) AIMagican->play(state);
    wave(true);
}

void MagicianAttack::wave(bool on) {
    if (!Shockwave) return;
    if (on)
        Shockwave->play();
    else
        Shockwave->stop();
}

// The effect's state and the damage volume go live together.
void MagicianAttack::strike(const char* state) {
    if (ShockParticle) ShockParticle->play(state);
    if (DamageCollider) DamageCollider->setEnabled(true);
}

void MagicianAttack::sound() {
    if (Damage) Damage->play();
}

void MagicianAttack::closeVolume() {
    wave(false);
    if (DamageCollider) DamageCollider->setEnabled(false);
}

void MagicAttack::MagicBlastAttack() {
    cast("MagicAttack");
    run(AfterWave());
}

eng::Sequence MagicAttack::AfterWave() {
    sound();
    co_await 1.5s;
    // The cast already started the wave; this plays it again at 1.5 s, half a second before the
    // volume goes live.
    wave(true);
    co_await 0.5s;
    strike("Shock");
    co_await 2s;
    closeVolume();
}

void RedMagicAttack::MagicBlastAttack() {
    cast("EnergyAttack");
    run(AfterWave());
}

eng::Sequence RedMagicAttack::AfterWave() {
    co_await 0.5s;
    sound();
    strike("RedShield");
    co_await 2s;
    // Stops the wave started by the cast, 0.5 + 2 = 2.5 s earlier.
    closeVolume();
}
