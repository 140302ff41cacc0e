// The cage that falls over a caught villain or civilian: half a second after it appears it lands with a burst of
// dust and a clang, and 0.7 s later the one inside roars.
// Scene data: every field; `speed` is kept for the templates but moves nothing.
#pragma once

#include "Engine/audio/AudioClip.h"
#include "Engine/scene/Component.h"
#include "Engine/scene/Ref.h"

namespace eng {
class AudioSource;
class ParticleSystem;
}  // namespace eng

class CageController : public eng::Component {
public:
    eng::RefList<eng::ParticleSystem> CageCollision;
    eng::Ref<eng::AudioSource> CageAudio;
    eng::AudioClipPtr CageFall, PlayerRoar;
    float speed = 100;

    void start() override;

    void CageDrop();
    void LateCage();
};
