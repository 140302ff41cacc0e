// The jail screen's two buttons come up only after the screen has been read for a while.
// Scene data: `HomeBT`, `WatchBT`.
#pragma once

#include "Engine/scene/Component.h"
#include "Engine/scene/Object.h"
#include "Engine/scene/Ref.h"

class ConsiderJail : public eng::Component {
public:
    eng::Ref<eng::Object> HomeBT, WatchBT;

    void onEnable() override;
    void lateX();
};
