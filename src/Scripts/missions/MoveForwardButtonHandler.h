// A button that sends the body straight ahead at a fixed speed, along its own forward direction.
// Scene data: a button whose click calls `MoveForward`; the body is the object's own rigid body.
#pragma once

#include "Engine/scene/Component.h"
#include "Engine/scene/Ref.h"

namespace eng {
class Rigidbody;
}

class MoveForwardButtonHandler : public eng::Component {
public:
    eng::Ref<eng::Rigidbody> rb;
    float speed = 0;  // 10 from start on

    void start() override;

    void MoveForward();
};
