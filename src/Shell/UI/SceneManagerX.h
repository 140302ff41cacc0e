// Chooses, as the menu scene starts, between its intro part (the first visit of a launch) and its menu part (a
// return from the game scene).
// The scene sets `Menu_Data` and `Privacy_Data`, the same two parts that Splash switches.
#pragma once

#include "Engine/scene/Component.h"
#include "Engine/scene/Object.h"
#include "Engine/scene/Ref.h"

class SceneManagerX : public eng::Component {
public:
    eng::Ref<eng::Object> Menu_Data;
    eng::Ref<eng::Object> Privacy_Data;

    void start() override;
};
