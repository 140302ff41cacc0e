// Moves on from the launch scene to the scene of build index 1, a moment after the launch scene starts.
// The scene sets nothing: it only places this component on an object of the launch scene.
#pragma once

#include "Engine/scene/Component.h"

class SceneChange : public eng::Component {
public:
    void start() override;
    void Change();
};
