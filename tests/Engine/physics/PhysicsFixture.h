// A world with physics, advanced by hand, and builders for the few shapes the tests need.
#pragma once

#include <string>
#include <vector>

#include "Engine/physics/PhysicsSystem.h"
#include "Engine/scene/WorldFixture.h"

struct PhysicsFixture : WorldFixture {
    // Base classes are built before members, so world already exists when this reference is bound.
    eng::PhysicsSystem& physics = world.system<eng::PhysicsSystem>();

    // The position is in world space even with a parent: a box at {10, 1, 0} parented to a car at
    // {10, 0, 0} stands right above it, not ten units further along x. The size is the full edge
    // length, so a depth of 1 at z 10 puts the near face at 9.5.
    eng::Object& box(std::string name, eng::Vec3 at, eng::Vec3 size, eng::Object* parent = nullptr) {
        auto& o = world.create(std::move(name), parent);
        o.transform().setPosition(at);
        o.add<eng::BoxCollider>(size);
        return o;
    }
    eng::Object& trigger(std::string name, eng::Vec3 at, eng::Vec3 size) {
        auto& o = box(std::move(name), at, size);
        o.get<eng::Collider>()->setTrigger(true);
        return o;
    }
    eng::Rigidbody& body(eng::Object& o, bool kinematic = false) {
        auto& rb = o.add<eng::Rigidbody>();
        rb.isKinematic = kinematic;
        return rb;
    }
};

// Writes what it hears, as "object:hook:other", enabled or not.
struct Ear : eng::Component {
    // Points into the test's own vector, which has to be alive whenever a hook fires.
    std::vector<std::string>* log;
    explicit Ear(std::vector<std::string>& l) : log(&l) {}
    void onTriggerEnter(eng::Collider& other) override { note("enter", other); }
    void onTriggerExit(eng::Collider& other) override { note("exit", other); }
    void onCollisionEnter(const eng::Collision& c) override { note("hit", *c.collider); }
    // The hearer's own object comes first, so a shell that enters a gate writes
    // "shell:enter:gate".
    void note(const char* what, eng::Collider& other) {
        log->push_back(object().name + ":" + what + ":" + other.object().name);
    }
};
