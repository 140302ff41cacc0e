// The cost of the scene tree: making 10,000 objects, and one frame in which each runs a frame hook.
#include <benchmark/benchmark.h>

#include "Engine/core/App.h"
#include "Engine/core/Settings.h"
#include "Engine/scene/World.h"

using namespace eng;
using namespace std::chrono_literals;

namespace {
struct Spinner : Component {
    float angle = 0;
    void update() override { angle += time().delta; }
};
struct Waiter : Component {
    void later() {}
    void start() override { after(1000s, &Waiter::later); }
};
constexpr int kObjects = 10000;
}  // namespace

static void TreeBuild(benchmark::State& state) {
    for (auto _ : state) {
        Settings settings;
        ScriptedApp app;
        World world(settings, app);
        {
            World::BuildScope scope(world);
            for (int i = 0; i < kObjects; ++i) world.create("o").add<Spinner>();
        }
        benchmark::DoNotOptimize(world.objectCount());
        state.PauseTiming();
        world.shutdown();
        state.ResumeTiming();
    }
}
BENCHMARK(TreeBuild)->Unit(benchmark::kMillisecond);

static void TreeFrame(benchmark::State& state) {
    Settings settings;
    ScriptedApp app;
    World world(settings, app);
    for (int i = 0; i < kObjects; ++i) world.create("o").add<Spinner>();
    // Objects without a frame hook, and waiting timers, must cost nothing per frame.
    for (int i = 0; i < kObjects; ++i) world.create("idle").add<Waiter>();
    world.step(1.0f / 60);
    for (auto _ : state) world.step(1.0f / 60);
}
BENCHMARK(TreeFrame)->Unit(benchmark::kMicrosecond);
