/*
 * Drives a kinematic car through a trigger and checks who is told, in what order, and what happens
 * when one side is switched off, destroyed or replaced along the way. Each Ear appends to one
 * shared log, so a single comparison covers both the hooks that ran and their order. Contacts are
 * worked out when the world steps: a test first changes something, then runs frames, then reads
 * the log.
 */
#include <gtest/gtest.h>

#include "PhysicsFixture.h"

using namespace eng;

namespace {

using Log = std::vector<std::string>;

// A kinematic car with its body on "car" and its collider on the child "shell"; a trigger "gate" ahead of it.
class Triggers : public ::testing::Test, public PhysicsFixture {
protected:
    Log log;
    // The order of these members matters: the body and the shell are both attached to car, so car
    // has to be initialised first.
    Object& car = world.create("car");
    Rigidbody& rb = body(car, true);
    Object& shell = box("shell", {0, 0, 0}, {1, 1, 1}, &car);
    Object& gate = trigger("gate", {0, 0, 10}, {2, 2, 2});

    void SetUp() override {
        for (Object* o : {&car, &shell, &gate}) o->add<Ear>(log);
    }
    // movePosition sets a target that the following step carries out, so each move is paired with
    // one frame. Further frames repeat the same target, which keeps the car in place.
    void driveTo(float z, int frameCount = 1) {
        for (int i = 0; i < frameCount; ++i) {
            rb.movePosition({0, 0, z});
            frames(1);
        }
    }
};

// Destroys or deactivates an object from inside the hook.
struct Wrecker : Component {
    Ref<Object> victim;
    bool deactivate = false;
    void onTriggerEnter(Collider&) override {
        // The Ref turns empty once the victim is gone, so a later entry does nothing.
        if (!victim) return;
        if (deactivate)
            victim->setActive(false);
        else
            victim->destroy();
    }
};

}  // namespace

TEST_F(Triggers, KinematicMoveCarriesAColliderIntoATriggerAndBothPartiesHear) {
    // The shell spans 4.5 to 5.5 and the gate 9 to 11, so they do not touch yet.
    driveTo(5);
    EXPECT_TRUE(log.empty());
    driveTo(10);
    // The collider's object hears first, then the object with its body, then the other side. The
    // gate is told of the shell, which owns the collider, not of the car. The gate has no body
    // above it, so it adds one line.
    EXPECT_EQ(log, (Log{"shell:enter:gate", "car:enter:gate", "gate:enter:shell"}));
    log.clear();
    driveTo(10.2f, 10);
    EXPECT_TRUE(log.empty()) << "staying inside is no entry";
    driveTo(20);
    EXPECT_EQ(log, (Log{"shell:exit:gate", "car:exit:gate", "gate:exit:shell"}));
}

TEST_F(Triggers, SwitchedOffComponentsHearTooAndSeeTheOtherCollidersOwnObject) {
    for (Object* o : {&car, &gate}) o->get<Ear>()->setEnabled(false);
    shell.tag = "Player";
    shell.setLayer(world.layer("Cars"));
    struct Reader : Component {
        std::string seen;
        void onTriggerEnter(Collider& other) override {
            seen = other.object().tag + "/" + std::string(other.object().layerName());
        }
    };
    // Added to the gate, so the other collider it reads is the shell's. Had it been handed the
    // car, the tag and layer set above would not show up.
    auto& reader = gate.add<Reader>();
    driveTo(10);
    EXPECT_EQ(log, (Log{"shell:enter:gate", "car:enter:gate", "gate:enter:shell"}));
    EXPECT_EQ(reader.seen, "Player/Cars");
}

TEST_F(Triggers, SwitchingOnInsideIsAnEntryAndSwitchingOffSendsNoExit) {
    driveTo(10);
    log.clear();
    auto* collider = shell.get<Collider>();
    // Switching off drops the pair without an exit. That is why switching on again, with nothing
    // moved, counts as a fresh entry.
    collider->setEnabled(false);
    frames(3);
    EXPECT_TRUE(log.empty()) << "a collider switched off leaves quietly";
    collider->setEnabled(true);
    frames(1);
    EXPECT_EQ(log, (Log{"shell:enter:gate", "car:enter:gate", "gate:enter:shell"}));
    log.clear();
    // The same rule from the trigger's side, this time through the whole object.
    gate.setActive(false);
    frames(2);
    gate.setActive(true);
    frames(1);
    EXPECT_EQ(log, (Log{"shell:enter:gate", "car:enter:gate", "gate:enter:shell"}));
    log.clear();
    shell.destroy();
    frames(3);
    EXPECT_TRUE(log.empty()) << "nor does a destroyed one";
}

TEST_F(Triggers, StaticCollidersWithoutBodiesNeverTrigger) {
    box("wall", {0, 0, 10}, {1, 1, 1}).add<Ear>(log);
    trigger("zone", {0, 0, 10}, {3, 3, 3}).add<Ear>(log);
    // Wall, zone and gate all overlap around z 10, but none of them has a body. The car, which has
    // one, stays at 0.
    frames(3);
    EXPECT_TRUE(log.empty());
}

TEST_F(Triggers, IgnoredLayersDoNotMeet) {
    int cars = world.layer("Cars"), zones = world.layer("Zones");
    // The shell keeps its own layer, so the silence below shows that the car's layer decides.
    car.setLayer(cars);  // a body's parts meet others on the body's layer
    gate.setLayer(zones);
    physics.ignoreLayerCollision(cars, zones);
    driveTo(10, 3);
    EXPECT_TRUE(log.empty());
    physics.ignoreLayerCollision(cars, zones, false);
    // The car has not moved since: lifting the rule is enough for a pair that already overlaps to
    // enter.
    frames(1);
    EXPECT_EQ(log.size(), 3u);
}

// The gate hears first and wrecks the car; the car's side is still told, since destruction waits for the end of the
// frame, and no exit follows.
TEST_F(Triggers, DestroyingFromInsideAHookIsSafe) {
    gate.add<Wrecker>().victim = &car;
    // One frame only, then plain frames. A second pass of driveTo would go through rb after its
    // object was destroyed.
    driveTo(10);
    EXPECT_EQ(log, (Log{"shell:enter:gate", "car:enter:gate", "gate:enter:shell"}));
    frames(3);
    EXPECT_EQ(log.size(), 3u);
    EXPECT_EQ(world.hookErrors(), 0u);
    // The car carried the one body in this world.
    EXPECT_EQ(physics.bodyCount(), 0u);
}

TEST_F(Triggers, DeactivatingFromInsideAHookIsSafe) {
    auto& w = gate.add<Wrecker>();
    w.victim = &car;
    w.deactivate = true;
    driveTo(10);
    EXPECT_EQ(log, (Log{"shell:enter:gate", "car:enter:gate", "gate:enter:shell"}));
    frames(3);
    // No exit is added, since a deactivated collider leaves quietly.
    EXPECT_EQ(log.size(), 3u);
    EXPECT_EQ(world.hookErrors(), 0u);
}

TEST_F(Triggers, SceneReplacedFromInsideAHookIsSafe) {
    catalog.add("Empty", [](World&) {});
    struct Reloader : Component {
        // Runs during the physics step and removes the gate that holds this very component, along
        // with the car and the shell.
        void onTriggerEnter(Collider&) override { world().loadSceneNow("Empty"); }
    };
    gate.add<Reloader>();
    driveTo(10);
    // The new scene creates nothing, so any object or collider counted here would be a leftover of
    // the old one.
    EXPECT_EQ(world.objectCount(), 0u);
    EXPECT_EQ(world.hookErrors(), 0u);
    EXPECT_EQ(physics.colliderCount(), 0u);
    // Stepping the emptied world shows that no contact from the old scene is still being followed.
    frames(2);
}
