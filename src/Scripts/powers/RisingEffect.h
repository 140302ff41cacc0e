// A caught villain or civilian carried up and away: the balloon (`Flying_Baloon`) and the bubble (`FlyingObject`)
// rise along their up direction, untouched by gravity, and 1.5 s after they appear the sound manager plays their
// flight. A missing sound manager only skips the sound.
// Scene data: `speed`, where a template wants another; the rigid body is found on the object at start.
#pragma once

#include "Engine/scene/Component.h"
#include "Engine/scene/Ref.h"

namespace eng {
class Rigidbody;
}

class SoundManager;

class RisingEffect : public eng::Component {
public:
    eng::Ref<eng::Rigidbody> rb;
    float speed = 3;  // metres a second

    void start() override;
    void update() override;

    void LatePlay();

protected:
    explicit RisingEffect(void (SoundManager::*flight)()) : flight_(flight) {}

private:
    void (SoundManager::*flight_)();
};

class Flying_Baloon : public RisingEffect {
public:
    Flying_Baloon();
};

class FlyingObject : public RisingEffect {
public:
    FlyingObject();
};
