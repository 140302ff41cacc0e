// The in-game phone call: it rings, and three seconds later the pick-up button appears with an alert tone.
// Scene data: `AS` (the source), `PhoneRing` and `Alert` (its clips), `PickBT` (the pick-up button).
#pragma once

#include "Engine/audio/AudioClip.h"
#include "Engine/audio/AudioSource.h"
#include "Engine/scene/Component.h"
#include "Engine/scene/Object.h"
#include "Engine/scene/Ref.h"

class IGVenture : public eng::Component {
public:
    eng::Ref<eng::AudioSource> AS;
    eng::AudioClipPtr PhoneRing, Alert;
    eng::Ref<eng::Object> PickBT;

    void start() override;
    void Late();
};
