// Lowers the centre of mass of the body on its object by a metre, so that it sits low and does not tip.
// Scene data: a rigid body on the same object.
#pragma once

#include "Engine/scene/Component.h"

class Mass : public eng::Component {
public:
    void start() override;
};
