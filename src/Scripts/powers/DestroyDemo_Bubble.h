// A caught target of the power showcase (bubble, cage, balloon) that clears the stage by itself, 2 s after it appears.
// Scene data: nothing.
#pragma once

#include "Engine/scene/Component.h"

class DestroyDemo_Bubble : public eng::Component {
public:
    void start() override;

    void Late();
};
