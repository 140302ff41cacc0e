// A weapon swung by hand (a baton, a bat, an axe): how hard and how far it hits, and when in the swing the blow
// lands. The character that holds it plays the swing and lands the blow.
#pragma once

#include "Engine/scene/Component.h"
#include "Engine/scene/Ref.h"

namespace eng {

class AudioSource;

class MeleeWeapon : public Component {
public:
    float damage = 35;
    // From the chest to the middle of the blow, and the blow's radius, in metres.
    float reach = 0.9f;
    float radius = 0.7f;
    // Seconds from the start of the swing to the blow, and to the end of the swing.
    float strikeDelay = 0.35f;
    float swingTime = 0.8f;
    Ref<AudioSource> swingSound, hitSound;
};

}  // namespace eng
