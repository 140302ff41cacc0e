// Marks the player: the enemy shooter driver finds the first live one and follows its position and whether its
// object is active. The references to the player's parts are kept for the scene's bindings; no code reads them.
// Scene data: the references; buttons and animation events may call the two placers.
#pragma once

#include "Engine/scene/Component.h"
#include "Engine/scene/Object.h"
#include "Engine/scene/Ref.h"

namespace eng {
class Animator;
class FollowCamera;
}  // namespace eng

class Player_Referencer : public eng::Component {
public:
    eng::Ref<eng::Object> Player;
    eng::Ref<eng::Object> Player_Body;
    eng::Ref<eng::Component> Player_Agent;  // whatever steers the player along paths, when the scene has one
    eng::Ref<eng::Animator> Player_Animator;
    eng::Ref<eng::FollowCamera> Player_Camera;

    // The place and heading of `Target`.
    void Set_Position(eng::Object& Target);
    // The heading of `Target` alone.
    void Set_Rotation(eng::Object& Target);
};
