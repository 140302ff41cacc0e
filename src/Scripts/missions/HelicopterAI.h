// A helicopter that shadows a target from above: farther than `distance` away across the ground it closes in to that
// distance and climbs to `height` above the target; nearer, it holds its place and only turns to face the target,
// keeping its own pitch. Both moves ease in at their rates per second.
// Scene data: `target`; with none it stays as it is.
#pragma once

#include "Engine/scene/Component.h"
#include "Engine/scene/Object.h"
#include "Engine/scene/Ref.h"

class HelicopterAI : public eng::Component {
public:
    eng::Ref<eng::Object> target;
    float speed = 5;
    float height = 10;
    float distance = 15;
    float rotationSpeed = 2;

    void update() override;
};
