// Day 1's scanner waiting on the ground: the player picks it up, and half a second later the checkpost zone opens,
// the scanner's glow goes, and arrows point the way to the post for six seconds.
// Scene data: `Scanner` (the scanner on the ground), `ParticleSys` (its glow), `Checker` (day 1's checkpost zone),
// `LateArrows`, `Grab` (the pick-up sound), `Gm`; this component sits on a trigger.
#pragma once

#include "Engine/scene/Component.h"
#include "Engine/scene/Object.h"
#include "Engine/scene/Ref.h"

namespace eng {
class AudioSource;
}  // namespace eng

class GameManager;

class Day1_Starter : public eng::Component {
public:
    eng::Ref<eng::Object> Scanner;
    eng::Ref<eng::Object> ParticleSys;
    eng::Ref<eng::Object> Checker;
    eng::Ref<eng::Object> LateArrows;
    eng::Ref<eng::AudioSource> Grab;
    eng::Ref<GameManager> Gm;

    void onTriggerEnter(eng::Collider& other) override;
    void Flse();
    void ArrowsDisable();
};
