// Shakes the main camera about the place it stood at start, for the powers' hits and blasts. Callers reach the live
// shake through `Instance`; a second one in the same scene removes its own object as it wakes.
//
// A shake is timed twice: the frame hook counts the duration down while a sequence counts up to it, and the first
// to find it over stops it, so a shake lasts about half the duration asked for. The powers' timings are tuned to
// that.
// Scene data: nothing; the main camera is found at start.
#pragma once

#include "Engine/core/Math.h"
#include "Engine/core/PerRun.h"
#include "Engine/scene/Component.h"
#include "Engine/scene/Object.h"
#include "Engine/scene/Ref.h"
#include "Engine/scene/Sequence.h"

class CameraShake : public eng::Component {
public:
    static inline eng::PerRun<eng::Ref<CameraShake>> Instance;

    eng::Ref<eng::Object> cameraTransform;  // the main camera's object
    eng::Vec3 originalPos{0};
    bool isShaking = false;
    float shakeMagnitude = 0;
    float shakeDuration = 0;

    void awake() override;
    void start() override;
    void update() override;

    void StartShake(float duration, float magnitude);
    void StopShake();

private:
    eng::Sequence Shake();
};
