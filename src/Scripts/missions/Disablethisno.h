// Switches its own object off a moment after each time it appears: a short flash of a message or an effect.
// Scene data: nothing to set.
#pragma once

#include "Engine/scene/Component.h"

class Disablethisno : public eng::Component {
public:
    void onEnable() override;
    void late();
};
