// Keeps the follow camera out of walls: a ray from the camera pivot (this object) towards the camera finds the first
// wall in the way, and the camera eases to half a metre in front of it. It only ever pulls the camera in; whatever
// places the camera further out does so on its own.
// Scene data: `collisionLayers`; the camera is the first one among the object's children.
#pragma once

#include <cstdint>

#include "Engine/core/Math.h"
#include "Engine/scene/Component.h"
#include "Engine/scene/Ref.h"

namespace eng {
class Camera;
}

class CameraCollision : public eng::Component {
public:
    // The smoothing time is this many frame times.
    float smoothSpeed = 10;
    float maxCameraDistance = 5;
    uint32_t collisionLayers = 0;
    eng::Ref<eng::Camera> cam;
    eng::Vec3 targetPosition{0};
    eng::Vec3 currentVelocity{0};

    void start() override;
    void update() override;
};
