/*
 * The first live instance claims the shared reference in awake, and start records the main
 * camera's object and resting place. StartShake arms the state that update and the Shake sequence
 * both work on, and both end in StopShake, which returns the camera to the recorded place.
 */
#include "Scripts/missions/CameraShake.h"

#include "Engine/core/Random.h"
#include "Engine/graphics/GraphicsSystem.h"
#include "Engine/scene/Transform.h"
#include "Engine/scene/World.h"

void CameraShake::awake() {
    // A shake left from an earlier scene is gone by now and tests false, so the new scene's one takes over.
    if (*Instance && Instance->get() != this) {
        object().destroy();
        return;
    }
    Instance = eng::Ref<CameraShake>(this);
}

void CameraShake::start() {
    if (eng::Camera* main = world().system<eng::GraphicsSystem>().mainCamera()) {
        cameraTransform = &main->object();
        originalPos = main->transform().position();
    }
}

void CameraShake::update() {
    if (!isShaking) return;
    if (cameraTransform) {
        // Offsets are taken from the resting place, not the current one, so they never add up to a
        // drift.
        const eng::Vec3 offset{random().range(-1.0f, 1.0f) * shakeMagnitude,
                               random().range(-1.0f, 1.0f) * shakeMagnitude, 0};
        cameraTransform->transform().setPosition(originalPos + offset);
    }
    shakeDuration -= time().delta;
    if (shakeDuration <= 0) StopShake();
}

void CameraShake::StartShake(float duration, float magnitude) {
    shakeMagnitude = magnitude;
    shakeDuration = duration;
    isShaking = true;
    run(Shake());
}

void CameraShake::StopShake() {
    isShaking = false;
    if (cameraTransform) cameraTransform->transform().setPosition(originalPos);
}

eng::Sequence CameraShake::Shake() {
    float elapsed = 0;
    // shakeDuration is read afresh on each pass while update lowers it: for 1 s asked, the two
    // meet near 0.5 s.
    while (elapsed < shakeDuration) {
        elapsed += time().delta;
        co_await eng::nextFrame;
    }
    StopShake();
}
