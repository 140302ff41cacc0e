// A hold-to-sprint button: while held, the body is pushed along its forward direction a little harder every frame.
// The push is never reset, so a second sprint carries on from the speed the first one reached.
// Scene data: `RPlayer`; the button's press calls `RunPlayer` and its release `IdlePlayer`.
#pragma once

#include "Engine/scene/Component.h"
#include "Engine/scene/Ref.h"

namespace eng {
class Animator;
class Rigidbody;
}  // namespace eng

class RunButton : public eng::Component {
public:
    eng::Ref<eng::Animator> RPlayer;
    eng::Ref<eng::Rigidbody> rb;
    float speed = 1;
    bool canRun = false;

    void start() override;
    void update() override;

    void RunPlayer();
    void IdlePlayer();
};
