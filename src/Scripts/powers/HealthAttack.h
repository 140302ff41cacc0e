// The player's side of the enemies' attacks: each entry of an attack volume tagged "ShockDamage" into the player's
// own volume costs him 40 health; staying inside costs nothing more. Which volumes carry the tag is scene data.
// `WaveDamage` marks a volume of the shock wave that hurts nobody.
// Scene data: `VThree`, the player's controller.
#pragma once

#include "Engine/scene/Component.h"
#include "Engine/scene/Ref.h"

namespace eng {
class Collider;
class ThirdPersonController;
}  // namespace eng

// Through the controller's own health setter, so that the controller decides what 40 less means (a death at 0).
void HealthDecree(eng::ThirdPersonController& player);

class HealthAttack : public eng::Component {
public:
    eng::Ref<eng::ThirdPersonController> VThree;

    void onTriggerEnter(eng::Collider& other) override;
};

class WaveDamage : public eng::Component {};
