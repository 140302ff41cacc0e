// The burnt target of the showcase's laser and fire: it writhes under the hit, then burns away a second later.
// Scene data: `V`, the skeleton's animator, with the states "GettingLaserDamage" and "BurnVillian".
#pragma once

#include "Engine/scene/Component.h"
#include "Engine/scene/Ref.h"

namespace eng {
class Animator;
}

class DemoSkullControl : public eng::Component {
public:
    eng::Ref<eng::Animator> V;

    void start() override;

    void Next();
};
