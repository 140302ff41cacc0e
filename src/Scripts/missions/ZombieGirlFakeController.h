// A decoy: a zombie girl who only pretends, kicking in place with her detection volume shown, until the player comes
// near; then the real zombie takes her place.
// Scene data: `ZombieGirlAI` (the real zombie), `detectCube`; a state machine with a state "SwordKick" on the same
// object, which also carries the trigger.
#pragma once

#include "Engine/scene/Component.h"
#include "Engine/scene/Object.h"
#include "Engine/scene/Ref.h"

class ZombieGirlFakeController : public eng::Component {
public:
    eng::Ref<eng::Object> ZombieGirlAI, detectCube;

    void onEnable() override;
    void onTriggerEnter(eng::Collider& other) override;
    void onDisable() override;
};
