/*
 * Pushes the body along its forward direction on every frame in which canRun is set. The two
 * button calls only switch that flag, so a release ends the pushes but does not brake the body.
 */
#include "Scripts/missions/RunButton.h"

#include "Engine/animation/Animator.h"
#include "Engine/physics/Rigidbody.h"
#include "Engine/scene/Object.h"
#include "Engine/scene/Transform.h"

void RunButton::start() { rb = object().get<eng::Rigidbody>(); }

void RunButton::update() {
    if (!canRun) return;
    // Raised before use: starting from 1, the first held frame pushes with 2 and the next with 3.
    speed += 1;
    rb->addForce(transform().forward() * speed, eng::ForceMode::Impulse);
}

void RunButton::RunPlayer() {
    RPlayer->play("Run");
    canRun = true;
}

void RunButton::IdlePlayer() { canRun = false; }
