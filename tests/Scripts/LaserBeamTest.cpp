/*
 * Runs a laser beam frame by frame against box targets in a small world, then tests the bench
 * object that spawns such beams from templates. makeBeam builds the beam with its particles and
 * hit effect, target puts a tagged box in its path, and the tests advance the world and read back
 * line, health and texture lengths. Bench extends Laser, so its templates call the same makeBeam
 * and the spawned beams burn the same targets. Objects that may be destroyed are held through
 * eng::Ref, which tests false once they are gone.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/graphics/DrawList.h"
#include "Engine/graphics/LineRenderer.h"
#include "Engine/graphics/ParticleSystem.h"
#include "Engine/physics/Collider.h"
#include "Engine/physics/PhysicsSystem.h"
#include "Engine/scene/WorldFixture.h"
#include "Engine/ui/Gui.h"
#include "Engine/ui/UISystem.h"
#include "Kits/traffic/TrafficAgents.h"
#include "Scripts/missions/Car_Referencer.h"
#include "Scripts/powers/DemoLasers.h"
#include "Scripts/powers/LaserBeam.h"

namespace {

struct Beam {
    eng::Object* object;
    LaserBeam* beam;
    eng::LineRenderer* line;
    eng::ParticleSystem* glow;   // on the beam
    eng::ParticleSystem* spark;  // on the hit effect
};

// A beam at the origin pointing along +z, its line switched off until its first frame, as the templates have it.
Beam makeBeam(eng::World& w, bool withLine = true) {
    eng::World::BuildScope scope(w);
    Beam b{};
    b.object = &w.create("Beam");
    if (withLine) {
        b.line = &b.object->add<eng::LineRenderer>();
        b.line->material = std::make_shared<eng::Material>("Laser", eng::Color{1, 0, 0, 1}, eng::Shading::Line);
        b.line->setEnabled(false);
    }
    b.glow = &w.create("Glow", b.object).add<eng::ParticleSystem>();
    b.glow->playOnAwake = false;
    eng::Object& hit = w.create("HitEffect");
    b.spark = &hit.add<eng::ParticleSystem>();
    b.beam = &b.object->add<LaserBeam>();
    b.beam->HitEffect = hit;
    // These settings give the expected numbers: a hit at z 9 puts the effect at 9 - 0.5 = 8.5 and
    // the texture lengths at 2 * 9 = 18 and 3 * 9 = 27.
    b.beam->HitOffset = 0.5f;
    b.beam->MaxLength = 50;
    b.beam->MainTextureLength = 2;
    b.beam->NoiseTextureLength = 3;
    return b;
}

struct Laser : ::testing::Test, WorldFixture {
    // Tests built on this fixture also fail if the world counted a hook error, even when their own
    // expectations held.
    ~Laser() override { EXPECT_EQ(world.hookErrors(), 0u); }

    // A box standing across the beam's path, its near face at `z` - 1.
    eng::Object& target(float z, const char* tag, int health = -1, bool driven = true, float x = 0) {
        eng::Object& o = world.create(tag);
        o.tag = tag;
        o.transform().setPosition({x, 0, z});
        o.add<eng::BoxCollider>(eng::Vec3(2));
        // A negative health leaves Car_Referencer off altogether. That differs from 0, which is
        // still worn down.
        if (health >= 0) o.add<Car_Referencer>().CarHealth = health;
        if (driven) o.add<eng::TrafficCar>();
        return o;
    }
    static int health(eng::Object& car) { return car.get<Car_Referencer>()->CarHealth; }
};

// The beam takes 2 health a frame: 98 after one, 90 after five, 70 after fifteen. Driving stops at
// the first touch, while the object itself stays for two seconds more.
TEST_F(Laser, ABeamOnAHealthyCarStopsItAndRemovesIt2sAfterTheFirstTouch) {
    eng::Ref<eng::Object> car = target(10, "Car", 100);
    Beam b = makeBeam(world);
    frames(1);
    EXPECT_TRUE(b.line->enabled());
    EXPECT_TRUE(b.beam->LaserSaver);
    ASSERT_EQ(b.line->positionCount(), 2u);
    EXPECT_NEAR(b.line->positions[1].z, 9, 1e-3f);
    EXPECT_NEAR(b.beam->HitEffect->transform().position().z, 8.5f, 1e-3f);
    EXPECT_TRUE(b.glow->isPlaying());
    EXPECT_NEAR(b.beam->Length[0], 18, 1e-3f);
    EXPECT_NEAR(b.beam->Length[2], 27, 1e-3f);
    EXPECT_EQ(health(*car), 98);
    EXPECT_FALSE(car->get<eng::TrafficCar>()->enabled());
    EXPECT_EQ(b.beam->Car, &*car);
    frames(1);
    EXPECT_NEAR(b.line->material->textureScale.x, 18, 1e-3f);  // last frame's length, this frame
    frames(3);
    EXPECT_EQ(health(*car), 90);
    frames(10);
    EXPECT_EQ(health(*car), 70);  // worn on below 90, but no more removals start
    seconds(1.7);
    EXPECT_TRUE(car);
    seconds(0.1);
    EXPECT_FALSE(car);
}

// The first frame takes 91 to 89, under the 90 a removal needs, so the car keeps driving. Starting
// at 0 shows that wear has no floor: five frames end at -10.
TEST_F(Laser, ACarBelow92IsOnlyWornDown) {
    for (int start : {91, 0}) {
        SCOPED_TRACE(start);
        eng::Ref<eng::Object> car = target(10, "Car", start);
        Beam b = makeBeam(world);
        frames(5);
        EXPECT_EQ(health(*car), start - 10);
        EXPECT_TRUE(car->get<eng::TrafficCar>()->enabled());
        seconds(3);
        EXPECT_TRUE(car);
        car->destroy();
        b.object->destroy();
        frames(1);
    }
}

// Each removal takes the car it was started for: the first car is not left standing, and what the beam met
// afterwards, a civilian here, is spared.
TEST_F(Laser, ABeamThatMovesOnRemovesEachCarItStoppedAndSparesCivilians) {
    // The targets stand 20 apart, so moving the beam along x picks one at a time. The first car's
    // 2 s are still running while the beam meets the other two.
    eng::Ref<eng::Object> first = target(10, "Car", 100);
    eng::Ref<eng::Object> second = target(10, "Car", 100, true, 20);
    eng::Ref<eng::Object> girl = target(10, "Girl", -1, false, -20);
    Beam b = makeBeam(world);
    frames(2);
    b.object->transform().setPosition({20, 0, 0});
    seconds(0.5);
    EXPECT_EQ(b.beam->Car, &*second);
    b.object->transform().setPosition({-20, 0, 0});
    frames(2);
    EXPECT_EQ(b.beam->Car, &*girl);
    seconds(2);
    EXPECT_FALSE(first);
    EXPECT_FALSE(second);
    EXPECT_TRUE(girl);
    EXPECT_TRUE(girl->activeSelf());
}

TEST_F(Laser, ARemovalOutlivesTheBeamThatStartedIt) {
    eng::Ref<eng::Object> car = target(10, "Car", 100);
    Beam b = makeBeam(world);
    frames(1);
    // Destroyed one frame in, long before the 2 s are up, so the countdown must not depend on the
    // beam's own object.
    b.object->destroy();
    seconds(2.1);
    EXPECT_FALSE(car);
}

// The collider and the tag sit on the child, the health on its parent. The beam must report and
// remove the parent, even with no TrafficCar there to switch off.
TEST_F(Laser, TheCarIsFoundOnAParentAndRemovedWithOrWithoutItsDriving) {
    eng::Ref<eng::Object> car = world.create("TrafficCar");
    car->add<Car_Referencer>().CarHealth = 100;
    eng::Object& body = world.create("Body", &*car);
    body.tag = "Car";
    body.transform().setPosition({0, 0, 10});
    body.add<eng::BoxCollider>(eng::Vec3(2));
    eng::Ref<eng::Object> bare = target(10, "Car", -1, true, 20);  // no health to wear: nothing happens to it
    Beam b = makeBeam(world);
    frames(1);
    EXPECT_EQ(b.beam->Car, &*car);
    b.object->transform().setPosition({20, 0, 0});
    frames(1);
    EXPECT_TRUE(bare->get<eng::TrafficCar>()->enabled());
    seconds(2.1);
    EXPECT_FALSE(car);
    EXPECT_TRUE(bare);
}

// With no hit the effect sits at the very end of the line, without the 0.5 offset. The lengths
// follow the full distance: 2 * 50 = 100 and 3 * 50 = 150.
TEST_F(Laser, ABeamThatMeetsNothingReachesItsFullLengthAndStopsItsSparks) {
    Beam b = makeBeam(world);
    frames(1);
    EXPECT_NEAR(b.line->positions[1].z, 50, 1e-3f);
    EXPECT_NEAR(b.beam->HitEffect->transform().position().z, 50, 1e-3f);
    EXPECT_FALSE(b.spark->isEmitting());
    EXPECT_FALSE(b.glow->isPlaying());
    EXPECT_NEAR(b.beam->Length[0], 100, 1e-3f);
    EXPECT_NEAR(b.beam->Length[2], 150, 1e-3f);
}

TEST_F(Laser, AnEndedBeamDrawsNoMoreAndIsNeverSwitchedOnAgain) {
    eng::Ref<eng::Object> car = target(10, "Car", 100);
    Beam b = makeBeam(world);
    frames(1);
    b.beam->DisablePrepare();
    EXPECT_FALSE(b.line->enabled());
    EXPECT_FALSE(b.glow->isEmitting());
    // The hit at z 9 would give 18, so a 7 that survives three frames shows that Length is no
    // longer recalculated but still reaches the material.
    b.beam->Length[0] = 7;
    const int worn = health(*car);
    frames(3);
    EXPECT_FALSE(b.line->enabled());
    EXPECT_EQ(health(*car), worn);
    EXPECT_EQ(b.line->material->textureScale.x, 7);  // the textures still follow
}

// Without the line renderer the beam does not even wear the car down.
TEST_F(Laser, ABeamWithoutALineDoesNothing) {
    eng::Ref<eng::Object> car = target(10, "Car", 100);
    makeBeam(world, false);
    frames(3);
    EXPECT_EQ(health(*car), 100);
}

// ---- The bench ----

struct Bench : Laser {
    DemoLasers* demo = nullptr;
    std::vector<std::string> built;

    void make(int templates, int step = 0) {
        eng::World::BuildScope scope(world);
        eng::Object& o = world.create("Bench");
        demo = &o.add<DemoLasers>();
        demo->FirePoint = world.create("FirePoint", &o);
        demo->FirePoint->transform().setPosition({0, 0.5f, 0});
        demo->a = step;
        for (int i = 0; i < templates; ++i)
            demo->BeamTemplates.push_back([this, i](eng::World& w) -> eng::Object& {
                // Runs when the bench spawns a beam, not while the bench is built. The object gets
                // the same name, so a test can tell which template it came from.
                built.push_back("Beam" + std::to_string(i));
                Beam b = makeBeam(w);
                b.object->name = built.back();
                return *b.object;
            });
    }
};

TEST_F(Bench, TheStepButtonsWrapRoundTheTemplates) {
    struct Case {
        int templates, step;
        std::vector<int> presses;  // -1 left, +1 right
        int index;
    };
    // With three templates, two rights from 0 give 2, a third wraps to 0, and one left from 0
    // gives 2. The row without presses stays at its starting step, and a single template keeps the
    // index at 0.
    const Case cases[] = {
        {3, 0, {1, 1}, 2}, {3, 0, {1, 1, 1}, 0}, {3, 0, {-1}, 2}, {3, 1, {}, 1}, {1, 0, {1, -1, -1}, 0}};
    for (auto& k : cases) {
        make(k.templates, k.step);
        frames(1);
        for (int p : k.presses) p < 0 ? demo->ChangeLaserLeft() : demo->ChangeLaserRight();
        EXPECT_EQ(demo->BeamIndex, k.index) << k.templates << " " << k.presses.size();
        demo->object().destroy();
        frames(1);
    }
}

TEST_F(Bench, ItSpawnsTheChosenBeamAtTheFirePointAndEndsIt) {
    eng::Ref<eng::Object> car = target(10, "Car", 100);
    make(2);
    frames(1);
    demo->ChangeLaserRight();
    demo->StartLaser();
    frames(1);
    eng::Ref<eng::Object> beam = demo->Instance;
    ASSERT_TRUE(beam);
    EXPECT_EQ(beam->name, "Beam1");
    EXPECT_EQ(beam->parent(), &demo->object());
    EXPECT_NEAR(beam->transform().position().y, 0.5f, 1e-4f);
    EXPECT_LT(health(*car), 100);  // it burns as any beam does

    demo->StartLaser();  // a second start replaces the first beam
    frames(1);
    EXPECT_FALSE(beam);
    beam = demo->Instance;

    // With the script handed over, EndLaser switches the line off at once. The object lasts about
    // a second longer: still there after 0.9 s, gone after 1.1.
    demo->LaserScript = *beam->get<LaserBeam>();
    demo->EndLaser();
    EXPECT_FALSE(beam->get<eng::LineRenderer>()->enabled());
    seconds(0.9);
    EXPECT_TRUE(beam);
    seconds(0.2);
    EXPECT_FALSE(beam);
}

// LaserScript is left unset here, so nothing stops the line early and it stays on until the
// delayed destruction takes the whole beam.
TEST_F(Bench, WithoutABeamToEndTheBeamDrawsOnForASecondThenGoes) {
    make(1);
    frames(1);
    demo->StartLaser();
    frames(1);
    eng::Ref<eng::Object> beam = demo->Instance;
    demo->EndLaser();
    frames(30);
    EXPECT_TRUE(beam->get<eng::LineRenderer>()->enabled());
    seconds(0.6);
    EXPECT_FALSE(beam);
}

// The label rectangles carry the 1.6 scale: 10, 5, 400 and 20 become 16, 8, 640 and 32, and the
// second label's y of 20 becomes 32.
TEST_F(Bench, TheHintsScaleWithADenseScreen) {
    world.system<eng::UISystem>().setScreen({1280, 720}, 320);
    make(1);
    frames(1);
    EXPECT_FLOAT_EQ(demo->windowDpi, 1.6f);

    eng::DrawList list;
    eng::ApproximateMetrics metrics;
    eng::Gui gui(list, metrics, {1280, 720}, 1);
    world.drawGui(gui);
    std::vector<eng::Rect> clips;
    std::string text;
    for (auto& item : list.items) {
        // Draw items in a row that share a clip are folded into one entry, so the comparison does
        // not depend on how many items a label adds.
        if (clips.empty() || !(clips.back() == item.clip)) clips.push_back(item.clip);
        text += item.text + " ";
    }
    EXPECT_EQ(clips, (std::vector<eng::Rect>{{16, 8, 640, 32}, {16, 32, 640, 32}}));
    EXPECT_NE(text.find("change lazers!"), std::string::npos);
    EXPECT_NE(text.find("Use left mouse button for shooting!"), std::string::npos);
}

}  // namespace
