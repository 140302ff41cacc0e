// A projectile of the power showcase: it flies straight along its forward direction, untouched by gravity, and is
// gone half a second after it appears, before it can reach anything on the stage.
// Scene data: `speed`; the rigid body is found on the object at start.
#pragma once

#include "Engine/scene/Component.h"
#include "Engine/scene/Ref.h"

namespace eng {
class Rigidbody;
}

class ThrowTravelDemo : public eng::Component {
public:
    eng::Ref<eng::Rigidbody> rb;
    float speed = 11;

    void start() override;
    void update() override;

    void Late();
};
