/*
 * Runs the chase mission's scripts in a simulated world and checks where objects end up, what the
 * route line holds and what gets logged. A typical test places named objects with at(), adds a
 * script, points its references at them and then lets time pass through frames() or seconds(). The
 * references have to be in place before that first step, because the scripts start and act while
 * the world steps. After the test body the fixture's destructor makes one more check, on the
 * world's count of hook errors.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Ads/LogCapture.h"
#include "Engine/graphics/LineRenderer.h"
#include "Engine/physics/Collider.h"
#include "Engine/scene/WorldFixture.h"
#include "Scripts/missions/Brakeable.h"
#include "Scripts/missions/FollowCollider.h"
#include "Scripts/missions/HelicopterAI.h"
#include "Scripts/missions/Markers.h"
#include "Scripts/missions/PathDrawer.h"

namespace {

// The ease and step sizes expected below follow from 60 frames a second: 5 * kFrame is one
// twelfth.
constexpr float kFrame = 1.0f / 60;

struct ChaseScene : ::testing::Test, WorldFixture {
    LogCapture log;

    // Runs while world and log still exist, so a test whose own checks passed still fails if a
    // script hook went wrong.
    ~ChaseScene() override { EXPECT_EQ(world.hookErrors(), 0u); }

    eng::Object& at(const char* name, eng::Vec3 p) {
        eng::Object& o = world.create(name);
        o.transform().setPosition(p);
        return o;
    }
    static float near(eng::Vec3 a, eng::Vec3 b) { return glm::distance(a, b); }
};

}  // namespace

TEST_F(ChaseScene, AFarHelicopterClosesInAndClimbsOverItsTarget) {
    eng::Object& truck = at("Truck", {0, 2, 0});
    eng::Object& heli = at("Helicopter", {60, 0, 0});
    auto& ai = heli.add<HelicopterAI>();
    ai.target = truck;

    frames(1);
    // One frame eases a twelfth of the way to the point 15 m short of the truck and 10 m above it.
    const eng::Vec3 hover{15, 12, 0};
    // The gap to the hover point is (-45, 12, 0), so after a twelfth of it the helicopter should
    // be at (56.25, 1, 0).
    EXPECT_LT(near(heli.transform().position(), eng::Vec3(60, 0, 0) + (hover - eng::Vec3(60, 0, 0)) * (5 * kFrame)),
              1e-3f);
    // Easing leaves eleven twelfths of the gap after a frame, so the helicopter approaches the
    // point without a landing step; hence a tolerance here and not equality.
    seconds(5);
    EXPECT_LT(near(heli.transform().position(), hover), 0.05f);
    EXPECT_NEAR(heli.transform().eulerAngles().y, 270, 0.5f);  // facing the truck, along -x
}

TEST_F(ChaseScene, AHelicopterWithinItsDistanceOnlyTurnsAndKeepsItsPitch) {
    eng::Object& truck = at("Truck", {0, 0, 0});
    // About 10.4 m from the truck, inside the 15 m the helicopter keeps. The exact comparison
    // below holds only if the position is not eased at all.
    const eng::Vec3 start{0, 3, -10};
    eng::Object& heli = at("Helicopter", start);
    heli.transform().setEulerAngles({12, 90, 0});
    heli.add<HelicopterAI>().target = truck;

    seconds(6);
    EXPECT_EQ(heli.transform().position(), start);
    const eng::Vec3 e = heli.transform().eulerAngles();
    EXPECT_NEAR(e.y, 0, 0.5f);  // the truck lies along +z
    EXPECT_NEAR(e.x, 12, 0.5f);
}

TEST_F(ChaseScene, MoversWithoutATargetStay) {
    eng::Object& heli = at("Helicopter", {5, 5, 5});
    heli.add<HelicopterAI>();
    eng::Object& follower = at("Follower", {1, 0, 0});
    follower.add<FollowCollider>();
    seconds(1);
    EXPECT_EQ(heli.transform().position(), eng::Vec3(5, 5, 5));
    EXPECT_EQ(follower.transform().position(), eng::Vec3(1, 0, 0));
}

TEST_F(ChaseScene, AFollowerStepsAtItsSpeedAndLandsOnItsTarget) {
    eng::Object& goal = at("Goal", {0, 0, 10});
    eng::Object& follower = at("Follower", {0, 0, 0});
    auto& follow = follower.add<FollowCollider>();
    follow.target = goal;
    frames(60);
    EXPECT_NEAR(follower.transform().position().z, 5, 1e-3f);
    // At 5 units a second a frame covers about 0.083, while the gap is now 0.05. The step must
    // stop at the target and not overshoot it, which is why exact equality can be asked for.
    goal.transform().setPosition({0, 0, 5.05f});  // nearer than one frame's step
    frames(1);
    EXPECT_EQ(follower.transform().position(), goal.transform().position());
}

TEST_F(ChaseScene, TheRouteLineRunsRedToTheVillainSceneFoundAtStart) {
    eng::Object& villain = at("VillainScene", {40, 0, 40});
    villain.add<ComponentFinder>();
    eng::Object& player = at("Player", {0, 0, 0});
    for (bool following : {false, true}) {
        SCOPED_TRACE(following);
        eng::Object& line = world.create("RouteLine");
        auto& renderer = line.add<eng::LineRenderer>();
        auto& drawer = line.add<PathDrawer>();
        drawer.startObject = player;
        // When false, the line is drawn once at the start and keeps its points; when true, it is
        // drawn again as the frames pass.
        drawer.VillianSpawned = following;
        frames(1);
        EXPECT_EQ(drawer.VillianENDpooint.get(), &villain);
        EXPECT_EQ(renderer.positions, (std::vector<eng::Vec3>{{0, 0, 0}, {40, 0, 40}}));
        EXPECT_EQ(renderer.color, eng::Color(1, 0, 0, 1));
        EXPECT_EQ(renderer.startWidth, 0.1f);
        EXPECT_EQ(renderer.endWidth, 0.1f);

        player.transform().setPosition({5, 0, 0});
        frames(1);
        EXPECT_EQ(renderer.positions[0], following ? eng::Vec3(5, 0, 0) : eng::Vec3(0, 0, 0));
        // Put the player back and let the old line go, so that the second pass starts from the
        // same scene as the first.
        player.transform().setPosition({0, 0, 0});
        line.destroy();
        frames(1);
    }
    EXPECT_EQ(log.warnings(), 0);
}

TEST_F(ChaseScene, TheRouteLineWithNoVillainSceneWarnsAtEveryDraw) {
    eng::Object& line = world.create("RouteLine");
    auto& renderer = line.add<eng::LineRenderer>();
    auto& drawer = line.add<PathDrawer>();
    drawer.startObject = at("Player", {0, 0, 0});
    drawer.VillianSpawned = true;
    frames(3);
    EXPECT_FALSE(drawer.endObject);
    EXPECT_EQ(log.count("Start or end object is not assigned."), 4);  // the start's draw, then one a frame
    EXPECT_EQ(renderer.positions, (std::vector<eng::Vec3>{{0, 0, 0}, {0, 0, 0}}));
}

TEST_F(ChaseScene, TheRouteLineWithoutARendererSaysSoOnceAndDrawsNothing) {
    at("VillainScene", {40, 0, 40}).add<ComponentFinder>();
    eng::Object& line = world.create("RouteLine");
    auto& drawer = line.add<PathDrawer>();
    drawer.startObject = at("Player", {0, 0, 0});
    drawer.VillianSpawned = true;
    frames(5);
    int errors = 0;
    // The comparison adds 1 for an error line and 0 for any other; five frames must give a total
    // of one.
    for (auto& [level, text] : log.lines) errors += level == eng::LogLevel::Error;
    EXPECT_EQ(errors, 1);
    EXPECT_EQ(log.warnings(), 0);
}

TEST_F(ChaseScene, ATappedMugBreaksOnce) {
    for (bool withCollider : {true, false}) {
        SCOPED_TRACE(withCollider);
        eng::Object &intact = world.create("Mug"), &broken = world.create("BrokenMug");
        // Both mugs start in the wrong state, so the checks after activation prove that the script
        // itself set them.
        broken.setActive(true);
        intact.setActive(false);
        eng::Object& mug = world.create("Breakable");
        // Inactive while the script is added and wired, so that its hooks first run at
        // setActive(true), with both mugs assigned.
        mug.setActive(false);
        auto& b = mug.add<Brakeable>();
        b.intactMug = intact;
        b.brokenMug = broken;
        eng::BoxCollider* box = withCollider ? &mug.add<eng::BoxCollider>() : nullptr;
        mug.setActive(true);
        EXPECT_TRUE(intact.activeSelf());
        EXPECT_FALSE(broken.activeSelf());
        EXPECT_EQ(b.bc.get(), box);

        world.sendPointerPress(mug);
        EXPECT_FALSE(intact.activeSelf());
        EXPECT_TRUE(broken.activeSelf());
        // Without a collider the press must still swap the mugs, and there is nothing to switch
        // off.
        EXPECT_TRUE(!box || !box->enabled());
    }
}
