// The cost of people on foot: one frame of ten characters walking across open ground, with their motors casting
// against the world every physics step.
#include <benchmark/benchmark.h>

#include "Engine/animation/Animator.h"
#include "Engine/animation/AnimatorController.h"
#include "Engine/core/App.h"
#include "Engine/core/Settings.h"
#include "Engine/physics/Collider.h"
#include "Engine/scene/World.h"
#include "Kits/character/CharacterStates.h"
#include "Kits/character/ThirdPersonController.h"

using namespace eng;

namespace {

ControllerPtr walkerStates() {
    using namespace eng::states;
    auto c = std::make_shared<AnimatorController>();
    auto clip = [](const char* name) {
        auto k = std::make_shared<AnimationClip>(name, true);
        k->key(0, Pose()).key(0.5f, Pose());
        return k;
    };
    c->addState(kIdle, clip(kIdle));
    c->addBlendTree(kMove, kMoveParameter, {{clip(kIdle), 0}, {clip(kWalk), 2}, {clip(kRun), 5}});
    return c;
}

}  // namespace

static void WalkersFrame(benchmark::State& state) {
    Settings settings;
    ScriptedApp app;
    World world(settings, app);
    {
        World::BuildScope scope(world);
        world.create("Ground").add<BoxCollider>(Vec3(400, 1, 400), Vec3(0, -0.5f, 0));
        for (int i = 0; i < 10; ++i) {
            auto& o = world.create("Walker");
            o.setLayer("Player");
            o.transform().setPosition({float(i) * 3 - 15, 0, 0});
            MotorShape shape;
            addCharacterBody(o, shape);
            world.create("Figure", &o).add<Animator>(walkerStates());
            auto& c = o.add<ThirdPersonController>();
            c.shape = shape;
            c.setMoveInput({0.3f, 1});
        }
    }
    for (int i = 0; i < 30; ++i) world.step(1.0f / 60);
    for (auto _ : state) world.step(1.0f / 60);
}
// A fixed count of frames keeps them on the ground: about 70 m of walking.
BENCHMARK(WalkersFrame)->Unit(benchmark::kMicrosecond)->Iterations(2000);
