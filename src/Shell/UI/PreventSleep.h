// Keeps the screen from dimming or sleeping while the game runs. The scene places it; it has no fields.
#pragma once

#include "Engine/scene/Component.h"

class PreventSleep : public eng::Component {
public:
    void start() override;
};
