// A map panel brings its camera and map layer with it: both on while the panel is shown, both off when it hides.
// Scene data: `Req_Map`, `Cam`.
#pragma once

#include "Engine/scene/Component.h"
#include "Engine/scene/Object.h"
#include "Engine/scene/Ref.h"

class MapEnabler : public eng::Component {
public:
    eng::Ref<eng::Object> Req_Map, Cam;

    void onEnable() override;
    void onDisable() override;
};
