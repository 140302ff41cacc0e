// Opens a side task's objective panel when the player walks or drives into the task's zone, while no mission and no
// offer is under way; the panel's buttons then take or decline the task. It sits on the player.
#pragma once

#include "Engine/scene/Component.h"
#include "Engine/scene/Ref.h"

class GameManager;

class Tasks_Manager : public eng::Component {
public:
    eng::Ref<GameManager> GM;

    void onTriggerEnter(eng::Collider& other) override;
};
