// The shocked body left by the electric power: lightning strikes it at once, at 4 s it drops in a puff of smoke with
// a last bolt, and at 8 s it is gone.
// Scene data: every field.
#pragma once

#include "Engine/audio/AudioClip.h"
#include "Engine/scene/Component.h"
#include "Engine/scene/Ref.h"

namespace eng {
class AudioSource;
class ParticleSystem;
}  // namespace eng

class LightingController : public eng::Component {
public:
    eng::RefList<eng::ParticleSystem> PS;
    eng::Ref<eng::ParticleSystem> Smoke, Bolt;
    eng::Ref<eng::AudioSource> Shock;
    eng::AudioClipPtr Lightning, BodyFall;

    void start() override;

    void SmokePlay();
    void End();
};
