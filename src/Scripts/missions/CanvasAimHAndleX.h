// Hides the aim canvas for as long as its own object is active: what this object shows and the aim never share the
// screen.
// Scene data: `AimCanva`.
#pragma once

#include "Engine/scene/Component.h"
#include "Engine/scene/Object.h"
#include "Engine/scene/Ref.h"

class CanvasAimHAndleX : public eng::Component {
public:
    eng::Ref<eng::Object> AimCanva;

    void onEnable() override;
    void onDisable() override;
};
