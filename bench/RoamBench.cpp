// The game scene's own costs, headless: one frame of free roam with the player driving down the busy main avenue
// (and with four times the traffic), and a load of the scene as a restart does it.
#include <benchmark/benchmark.h>

#include "GameRig.h"

static void RoamFrame(benchmark::State& state) {
    bench::GameRig rig({.crowd = int(state.range(0))});
    if (rig.carSpeed() < 20) state.SkipWithError("the player's car is not driving");
    state.counters["traffic_near"] = rig.trafficNear(150);
    for (auto _ : state) rig.frame();
    state.counters["km_h"] = rig.carSpeed();
}
BENCHMARK(RoamFrame)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond)->Iterations(600);

static void SceneLoad(benchmark::State& state) {
    bench::GameRig rig({.settleSeconds = 0});
    for (auto _ : state) state.SetIterationTime(rig.reload());
}
BENCHMARK(SceneLoad)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
