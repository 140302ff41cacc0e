// A test input script for the player's figure: the key "1" brings back the standing pose, and a press of the
// primary pointer on the world plays the first attack from its beginning.
//
// Keys reach game code only through on-screen controls, so the "1" arrives as `keyDown("1")` from whatever control
// the scene binds to it; the pointer comes from the presses on the world that no widget took.
// Scene data: nothing; the animator is the object's own.
#pragma once

#include <string_view>

#include "Engine/scene/Component.h"
#include "Engine/scene/Ref.h"

namespace eng {
class Animator;
}

class player : public eng::Component {
public:
    eng::Ref<eng::Animator> anim;

    void start() override;

    void keyDown(std::string_view key);
    void pointerDown();
};
