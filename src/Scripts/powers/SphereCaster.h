// A view sphere and cone like the roadside scanner's, kept on objects for tuning: each frame it looks at what lies
// within `viewRadius` on `targetMask`, and changes nothing in the game.
// Scene data: `targetMask`, and `viewRadius` and `viewAngle` (degrees) when not 100 and 45.
#pragma once

#include <cstdint>

#include "Engine/scene/Component.h"

class SphereCaster : public eng::Component {
public:
    float viewRadius = 100;
    float viewAngle = 45;
    uint32_t targetMask = 0;

    void update() override;
};
