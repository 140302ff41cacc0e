// Hides a guiding arrow a few seconds after the scene starts, once the player has had time to see it.
// Scene data: `Arrow`.
#pragma once

#include "Engine/scene/Component.h"
#include "Engine/scene/Object.h"
#include "Engine/scene/Ref.h"

class ArrowsOff : public eng::Component {
public:
    eng::Ref<eng::Object> Arrow;

    void start() override;
    void Arrow_Disable();
};
