// A thrown power's projectile: it flies straight along its forward direction, untouched by gravity, and is gone
// 0.7 s after it appears. It only shows the throw; the hit is the power's own trigger volume.
// Scene data: `speed`, where a template wants another; the rigid body is found on the object at start.
#pragma once

#include "Engine/scene/Component.h"
#include "Engine/scene/Ref.h"

namespace eng {
class Rigidbody;
}

class ThrowTravel : public eng::Component {
public:
    eng::Ref<eng::Rigidbody> rb;
    float speed = 70;  // metres a second

    void start() override;
    void update() override;

    void Late();
};
