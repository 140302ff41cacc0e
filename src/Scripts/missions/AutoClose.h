// Switches its own object off `CloseTime` seconds after each time it appears: a pop-up that closes by itself.
// Scene data: `CloseTime`.
#pragma once

#include "Engine/scene/Component.h"

class AutoClose : public eng::Component {
public:
    int CloseTime = 0;  // seconds

    void onEnable() override;

private:
    eng::Sequence Close();
};
