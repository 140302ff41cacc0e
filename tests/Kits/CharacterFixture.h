// A world with ground and physics for the character tests, and a walker with a figure whose animator knows every
// state the character components play.
#pragma once

#include <memory>

#include "Engine/animation/Animator.h"
#include "Engine/animation/AnimatorController.h"
#include "Engine/physics/PhysicsFixture.h"
#include "Kits/character/Character.h"
#include "Kits/character/CharacterStates.h"

struct CharacterFixture : PhysicsFixture {
    CharacterFixture() { box("ground", {0, -0.5f, 0}, {200, 1, 200}); }

    static eng::ControllerPtr figureStates() {
        using namespace eng::states;
        auto c = std::make_shared<eng::AnimatorController>();
        auto clip = [](const char* name, bool loop) {
            auto k = std::make_shared<eng::AnimationClip>(name, loop);
            k->key(0, eng::Pose()).key(0.5f, eng::Pose());
            return k;
        };
        c->addState(kIdle, clip(kIdle, true));
        c->addBlendTree(kMove, kMoveParameter, {{clip(kIdle, true), 0}, {clip(kWalk, true), 2}, {clip(kRun, true), 5}});
        for (const char* s : {kWalk, kRun, kAim}) c->addState(s, clip(s, true));
        for (const char* s : {kPunch, kMeleeAttack, kShoot, kReload, kHit, kDie}) c->addState(s, clip(s, false));
        return c;
    }

    // A walker standing at `at`, its figure on a child as the scene builds it.
    template <class T>
    T& walker(const char* name, eng::Vec3 at, const char* layer = "Player") {
        eng::World::BuildScope scope(world);
        auto& o = world.create(name);
        o.setLayer(layer);
        o.transform().setPosition(at);
        eng::MotorShape shape;
        eng::addCharacterBody(o, shape);
        auto& figure = world.create("Figure", &o);
        figure.add<eng::Animator>(figureStates());
        auto& c = o.add<T>();
        c.shape = shape;
        return c;
    }

    eng::Vec3 at(const eng::Character& c) const { return c.object().transform().position(); }
};
