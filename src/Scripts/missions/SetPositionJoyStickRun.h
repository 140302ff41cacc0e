// Puts the run stick's object at its fixed place when the scene starts, whatever the layout left there.
// Scene data: nothing.
#pragma once

#include "Engine/scene/Component.h"

class SetPositionJoyStickRun : public eng::Component {
public:
    void start() override;
};
