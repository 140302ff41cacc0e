// The camera on foot: behind and above the character, turned by drags on the world (touches that hit no widget),
// swinging back behind the character as he walks, and pulled in front of walls so that it never looks from inside
// a building. It moves in the late hook, after the character has moved.
#pragma once

#include <cstdint>

#include "Engine/core/Math.h"
#include "Engine/physics/PhysicsTypes.h"
#include "Engine/scene/Component.h"
#include "Engine/scene/Ref.h"

namespace eng {

class Object;

class FollowCamera : public Component {
public:
    Ref<Object> target;
    float distance = 4.2f;
    // Above the target's feet, where the camera looks.
    float pivotHeight = 1.6f;
    // Heading and downward tilt in degrees; a heading of 0 looks along +z.
    float yaw = 0;
    float pitch = 14;
    float minPitch = -15, maxPitch = 65;
    // Degrees per screen pixel dragged.
    float lookSensitivity = 0.22f;
    // Seconds of walking without a drag before the camera swings behind; below 0 never.
    float recenterDelay = 1.2f;
    float recenterSpeed = 90;  // degrees per second
    // What the camera keeps out of; the target's layer and "Ignore Raycast" are left out at start.
    uint32_t collisionLayers = kAllLayers;
    float collisionRadius = 0.22f;

    // A drag of `pixels` on the screen (x right, y down).
    void look(Vec2 pixels);
    // Puts the camera behind the target at once (after a respawn or getting out of a car).
    void snapBehind();

    void awake() override;
    void start() override;
    void onEnable() override;
    void lateUpdate() override;

private:
    static constexpr float kTeleport = 8;  // metres in one frame: no walk or run covers that
    Vec3 pivot_{0};
    Vec3 lastFeet_{0};
    float pulled_ = -1;  // the distance after walls, eased
    double lastLook_ = -1e9;
    bool placed_ = false;
};

}  // namespace eng
