// The cost of one physics step in a town: 625 static buildings, 180 kinematic movers on the streets, and a car held
// up by four wheel rays.
#include <benchmark/benchmark.h>

#include "Engine/core/App.h"
#include "Engine/core/Settings.h"
#include "Engine/physics/PhysicsSystem.h"
#include "Engine/scene/World.h"

using namespace eng;

namespace {

// Drives along its street and wraps around at the town's edge.
struct Mover : Component {
    Rigidbody* rb = nullptr;
    float speed = 8;
    void start() override { rb = object().get<Rigidbody>(); }
    void fixedUpdate() override {
        Vec3 p = rb->position() + Vec3(0, 0, speed * time().fixedDelta);
        // Past z 250 the mover reappears at -250 with the same x and height, so the streets stay
        // as full however long the benchmark runs.
        if (p.z > 250) p.z = -250;
        rb->movePosition(p);
    }
};

// Four springs on rays, as a car kit would cast them every step.
struct RayCar : Component {
    Rigidbody* rb = nullptr;
    PhysicsSystem* physics = nullptr;
    void start() override {
        rb = object().get<Rigidbody>();
        physics = &world().system<PhysicsSystem>();
    }
    void fixedUpdate() override {
        const Vec3 wheels[] = {{-0.8f, 0, 1.3f}, {0.8f, 0, 1.3f}, {-0.8f, 0, -1.3f}, {0.8f, 0, -1.3f}};
        for (Vec3 w : wheels) {
            Vec3 at = transform().transformPoint(w);
            // The ray reaches 1 m down along the body's own axis and leaves out layer 2. A wheel
            // with nothing in reach gets no force this step.
            auto hit = physics->raycast(at, -transform().up(), 1.0f, ~(1u << 2));
            if (!hit) continue;
            // A hit at 0.9 m gives a squeeze of 0.1 and a push of 3000, less 2000 for each m/s at
            // which the wheel point rises. A sinking wheel is pushed harder, which damps the
            // bounce.
            float squeeze = 1.0f - hit->distance;
            rb->addForceAtPosition(transform().up() * (squeeze * 30000 - rb->pointVelocity(at).y * 2000), at);
        }
        rb->addRelativeForce({0, 0, 4000});
    }
};

}  // namespace

static void PhysicsTownStep(benchmark::State& state) {
    Settings settings;
    ScriptedApp app;
    World world(settings, app);
    {
        World::BuildScope scope(world);
        auto& ground = world.create("ground");
        ground.transform().setPosition({0, -0.5f, 0});
        ground.add<BoxCollider>(Vec3(600, 1, 600));
        for (int x = 0; x < 25; ++x)
            for (int z = 0; z < 25; ++z) {
                auto& b = world.create("building");
                // Centres run from -240 to 240 in steps of 20, so blocks 12 wide leave streets 8
                // wide between them.
                b.transform().setPosition({x * 20.0f - 240, 6, z * 20.0f - 240});
                b.add<BoxCollider>(Vec3(12, 12, 12));
            }
        for (int i = 0; i < 180; ++i) {
            auto& m = world.create("mover");
            // Shifted by 10 from the buildings, x falls in the middle of a street. A row holds 24
            // movers and rows lie 60 apart: i = 25 starts at x -210, z -170.
            m.transform().setPosition({(i % 24) * 20.0f - 230, 1, (i / 24) * 60.0f - 230});
            m.add<BoxCollider>(Vec3(2, 1.5f, 4));
            m.add<Rigidbody>().isKinematic = true;
            m.add<Mover>();
        }
        auto& car = world.create("car");
        car.transform().setPosition({-230, 1.2f, 0});
        car.add<BoxCollider>(Vec3(1.8f, 0.8f, 4));
        car.add<Rigidbody>().mass = 1200;
        car.add<RayCar>();
    }
    // Two seconds of steps before the timing let the car drop onto its springs.
    for (int i = 0; i < 120; ++i) world.step(1.0f / 60);
    for (auto _ : state) world.step(1.0f / 60);
    state.counters["bodies"] = double(world.system<PhysicsSystem>().bodyCount());
}
BENCHMARK(PhysicsTownStep)->Unit(benchmark::kMicrosecond);
