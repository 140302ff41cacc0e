/*
 * Steps a physics world and checks how rigid bodies move, collide and stay in step with their
 * objects' transforms. The fixture's box() and body() build the scene, and seconds() and frames()
 * advance it. Poses travel both ways: the simulation moves the transforms of dynamic bodies, while
 * a transform set on a static or kinematic object is carried into the simulation. Several tests
 * switch gravity off so that a single cause of motion remains.
 */
#include <gtest/gtest.h>

#include "PhysicsFixture.h"

using namespace eng;

namespace {

// Counts the touches but keeps the details of the first one, whose relative velocity is that of
// the actual impact.
struct Landing : Component {
    int hits = 0;
    Collision first;
    std::string otherName;
    void onCollisionEnter(const Collision& c) override {
        if (hits++ == 0) {
            first = c;
            otherName = c.collider->object().name;
        }
    }
};

class Bodies : public ::testing::Test, public PhysicsFixture {};

}  // namespace

TEST_F(Bodies, FallingBoxComesToRestOnTheGroundAndHearsTheTouchOnce) {
    // One unit thick and centred at -0.5, so its top is at y 0 and a crate of side 1 rests with
    // its centre at 0.5.
    box("ground", {0, -0.5f, 0}, {20, 1, 20});
    auto& crate = box("crate", {0, 3, 0}, {1, 1, 1});
    auto& rb = body(crate);
    auto& landing = crate.add<Landing>();
    seconds(0.3);
    EXPECT_LT(crate.transform().position().y, 3 - 0.3f) << "gravity pulls it down";
    EXPECT_LT(rb.velocity().y, -1.0f);
    seconds(3);
    EXPECT_NEAR(crate.transform().position().y, 0.5f, 0.05f);
    EXPECT_LT(glm::length(rb.velocity()), 0.05f);
    ASSERT_EQ(landing.hits, 1);
    EXPECT_EQ(landing.otherName, "ground");
    // The ground has a collider but no body, so the collision reports none.
    EXPECT_EQ(landing.first.rigidbody, nullptr);
    EXPECT_GT(landing.first.normal.y, 0.9f) << "from the ground towards the crate";
    EXPECT_GT(landing.first.relativeVelocity.y, 3.0f) << "the ground rushes up at the crate";
}

TEST_F(Bodies, TimeScaleZeroHoldsBodiesAndMovedStaticsFollow) {
    auto& ball = world.create("ball");
    ball.add<SphereCollider>(0.5f);
    body(ball);
    world.setTimeScale(0);
    seconds(1);
    EXPECT_EQ(ball.transform().position(), Vec3(0));
    world.setTimeScale(1);

    auto& wall = box("wall", {0, 0, 10}, {4, 4, 1});
    // The wall is half a unit deep on either side of its centre, so its near face moves from 9.5
    // to 19.5. The ray of 15 would still hit it at the old place, and the ray of 30 finds it at
    // the new one.
    wall.transform().setPosition({0, 0, 20});
    frames(1);
    EXPECT_FALSE(physics.raycast({0, 0, 0}, kForward, 15));
    auto hit = physics.raycast({0, 0, 0}, kForward, 30);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->distance, 19.5f, 1e-3f);
}

struct FreezeCase {
    const char* name;
    Freeze constraints;
    Vec3 push;  // velocity change at a point off the centre
    bool moves, turns;
};

TEST_F(Bodies, ConstraintsFreezeTheChosenAxes) {
    const FreezeCase cases[] = {
        {"free", Freeze::None, {3, 0, 0}, true, true},
        {"position", Freeze::Position, {3, 0, 0}, false, true},
        {"rotation", Freeze::Rotation, {3, 0, 0}, true, false},
        {"all", Freeze::All, {3, 0, 0}, false, false},
    };
    physics.setGravity(Vec3(0));
    float x = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each box stands 10 further along x, so that the cases do not run into each other.
        auto& o = box(c.name, {x += 10, 0, 0}, {1, 1, 1});
        auto& rb = body(o);
        rb.constraints = c.constraints;
        // Pushing at the top of the box, half a unit above its centre, makes a free body both
        // slide and turn, so one push tests both kinds of constraint.
        rb.addForceAtPosition(c.push, o.transform().position() + Vec3(0, 0.5f, 0), ForceMode::VelocityChange);
        seconds(0.5);
        float moved = distance(o.transform().position(), {x, 0, 0});
        float turned = glm::angle(o.transform().rotation());
        EXPECT_EQ(moved > 0.1f, c.moves) << moved;
        EXPECT_EQ(turned > 0.05f, c.turns) << turned;
    }
}

TEST_F(Bodies, OnlyTheFrozenAxisStaysPut) {
    auto& o = box("slider", {0, 5, 0}, {1, 1, 1});
    auto& rb = body(o);
    // Gravity is still on here, so it is the frozen y axis that keeps the box at 5 while x and z
    // move freely.
    rb.constraints = Freeze::PositionY | Freeze::Rotation;
    rb.setVelocity({2, 0, 1});
    seconds(1);
    Vec3 p = o.transform().position();
    EXPECT_NEAR(p.y, 5, 1e-4f) << "no fall";
    EXPECT_NEAR(p.x, 2, 0.05f);
    EXPECT_NEAR(p.z, 1, 0.05f);
}

TEST_F(Bodies, InterpolatedBodyShowsAPoseBetweenTwoSteps) {
    physics.setGravity(Vec3(0));
    auto& o = box("glider", {0, 0, 0}, {1, 1, 1});
    auto& rb = body(o);
    rb.interpolate = true;
    rb.setVelocity({6, 0, 0});
    frames(3, 1.0f / 60);
    // Half a step more: the transform trails the simulation by the unspent half.
    world.step(1.0f / 120);
    float shown = o.transform().position().x, simulated = rb.position().x;
    EXPECT_LT(shown, simulated);
    // At 6 units a second a step of 1/60 covers 0.1, so half a step leaves the shown pose 0.05
    // behind.
    EXPECT_NEAR(simulated - shown, 6.0f / 60 * 0.5f, 0.02f);
}

TEST_F(Bodies, KinematicBodyFollowsItsTransformAndPushesDynamicOnes) {
    physics.setGravity(Vec3(0));
    auto& pusher = box("pusher", {0, 0, 0}, {1, 1, 1});
    auto& k = body(pusher, true);
    auto& ball = world.create("ball");
    ball.transform().setPosition({2, 0, 0});
    ball.add<SphereCollider>(0.5f);
    body(ball);
    for (int i = 0; i < 60; ++i) {
        // 0.05 a frame for 60 frames, starting from 0, so the last target is 59 * 0.05 = 2.95.
        k.movePosition({i * 0.05f, 0, 0});
        frames(1);
    }
    EXPECT_NEAR(pusher.transform().position().x, 59 * 0.05f, 1e-4f);
    // The pusher's front face ends at 3.45, well past the ball's start at 2, so the ball must have
    // been driven along.
    EXPECT_GT(ball.transform().position().x, 3.3f) << "shoved ahead of the pusher";
    // This time the transform is set directly, and the body has to take over the new pose on the
    // next frame.
    pusher.transform().setPosition({0, 10, 0});
    frames(1);
    EXPECT_NEAR(k.position().y, 10, 1e-4f);
}
