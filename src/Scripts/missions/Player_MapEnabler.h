// The player's big map: its camera and map come with the panel and go with it.
// Scene data: `Map`, `Cam`.
#pragma once

#include "Engine/scene/Component.h"
#include "Engine/scene/Object.h"
#include "Engine/scene/Ref.h"

class Player_MapEnabler : public eng::Component {
public:
    eng::Ref<eng::Object> Map, Cam;

    void onEnable() override;
    void onDisable() override;
    void OpenMap();
};
