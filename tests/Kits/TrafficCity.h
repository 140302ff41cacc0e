// Small street layouts and a traffic rig for the traffic tests.
#pragma once

#include <memory>

#include "Engine/physics/PhysicsSystem.h"
#include "Engine/scene/WorldFixture.h"
#include "Kits/traffic/StreetGraph.h"
#include "Kits/traffic/TrafficManager.h"

// n x n junctions, `spacing` metres apart, node (i, j) at index i * n + j, x = i * spacing, z = j * spacing.
inline std::shared_ptr<eng::StreetGraph> gridCity(int n, float spacing, eng::StreetDesc desc = {}) {
    auto g = std::make_shared<eng::StreetGraph>();
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) g->addNode({float(i) * spacing, 0, float(j) * spacing});
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) {
            if (i + 1 < n) g->addEdge(i * n + j, (i + 1) * n + j, desc);
            if (j + 1 < n) g->addEdge(i * n + j, i * n + j + 1, desc);
        }
    return g;
}

// A plus: a centre junction with four arms of `arm` metres ending in dead ends (where cars turn back).
inline std::shared_ptr<eng::StreetGraph> crossroads(float arm) {
    auto g = std::make_shared<eng::StreetGraph>();
    int c = g->addNode({0, 0, 0});
    for (eng::Vec3 d : {eng::Vec3(1, 0, 0), eng::Vec3(-1, 0, 0), eng::Vec3(0, 0, 1), eng::Vec3(0, 0, -1)})
        g->addEdge(g->addNode(d * arm), c);
    return g;
}

struct TrafficRig : WorldFixture {
    eng::PhysicsSystem& physics = world.system<eng::PhysicsSystem>();
    eng::Object& parent = world.create("TrafficParent");
    eng::TrafficManager& traffic = parent.add<eng::TrafficManager>();

    explicit TrafficRig(std::shared_ptr<eng::StreetGraph> g, int cars = 0, int walkers = 0, int cyclists = 0) {
        traffic.streets = std::move(g);
        traffic.carCount = cars;
        traffic.walkerCount = walkers;
        traffic.cyclistCount = cyclists;
        traffic.carFactory = [](eng::World& w, int) -> eng::Object& { return w.create("Car"); };
        traffic.walkerFactory = [](eng::World& w, int) -> eng::Object& { return w.create("Walker"); };
        traffic.cyclistFactory = [](eng::World& w, int) -> eng::Object& { return w.create("Cyclist"); };
    }
    eng::Vec3 at(eng::Object& o) { return o.transform().position(); }
};
