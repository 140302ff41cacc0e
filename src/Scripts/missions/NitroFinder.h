// The nitro button: it drives the nitro of whichever police vehicle is live, and plays the nitro sound while held.
// The vehicle is looked up again each time one is placed, since only the driven one is active.
// Scene data: an audio source on the same object; the button's pointer down and up call OnNitroDown and OnNitroUp.
#pragma once

#include "Engine/scene/Component.h"
#include "Engine/scene/Ref.h"

namespace eng {
class AudioSource;
}

class RCCController;

class NitroFinder : public eng::Component {
public:
    eng::Ref<RCCController> RC;  // missing while no vehicle is live: the handlers then do nothing
    eng::Ref<eng::AudioSource> NOS;

    void start() override;
    void StartSet();
    void OnNitroDown();
    void OnNitroUp();
};
