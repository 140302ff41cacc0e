// A fallen gangster's body leaves the street a few seconds after `LateDeadGangster` is called (the scene binds it to
// the death animation).
// Scene data: nothing to set.
#pragma once

#include "Engine/scene/Component.h"

class LateDead : public eng::Component {
public:
    void LateDeadGangster();
    void Late();
};
