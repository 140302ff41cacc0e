/*
 * Drives an animator over a four-joint figure and reads the result back from the joints'
 * transforms. The clips are built so that the pose tells what is playing: the hips' x differs from
 * clip to clip and shows which one, or which mix, is applied, while the arm's angle shows how far
 * the clip has run. The fixture shares one controller among its states and collects error lines
 * from the log, and the tests step the world by frames or seconds before they look. Tests of
 * events and of distant figures build their own walkers and count callbacks.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Engine/animation/Animator.h"
#include "Engine/core/Log.h"
#include "Engine/graphics/Renderers.h"
#include "Engine/scene/WorldFixture.h"

using namespace eng;

namespace {

// A clip that holds the hips at `x` and swings the arm from 0 to 90 degrees over a second.
ClipPtr clipAt(std::string name, float x, bool loop = true) {
    auto c = std::make_shared<AnimationClip>(std::move(name), loop);
    // Joint paths start below the animator's object and must match the hierarchy the fixture
    // creates.
    c->key(0, Pose().set("hips", {x, 1, 0}, Vec3(0)).set("hips/torso/armL", Vec3(0), Vec3(0)));
    c->key(1, Pose().set("hips", {x, 1, 0}, Vec3(0)).set("hips/torso/armL", Vec3(0), Vec3(90, 0, 0)));
    return c;
}

struct Figure : ::testing::Test, WorldFixture {
    // Members are initialised in the order they are declared, so each parent has to stand above
    // its child.
    Object& man = world.create("man");
    Object& hips = world.create("hips", &man);
    Object& torso = world.create("torso", &hips);
    Object& arm = world.create("armL", &torso);
    ControllerPtr controller = std::make_shared<AnimatorController>();
    ClipPtr idle = clipAt("idle", 0), walk = clipAt("walk", 1), run = clipAt("run", 3);
    std::vector<std::string> errors;
    int sink = 0;

    Figure() {
        // Idle is added first because the first state is the one an animator starts in.
        controller->addState("Idle", idle);
        // The faster clip is listed first on purpose: the mix must not depend on the clips being
        // given in order of speed.
        controller->addBlendTree("Move", "speed", {{run, 6}, {walk, 2}});
        controller->addState("Run", run);
        sink = log::addSink([this](LogLevel l, std::string_view line) {
            if (l == LogLevel::Error) errors.emplace_back(line);
        });
    }
    // The sink captures this fixture, so it has to go before the error list it writes to.
    ~Figure() override { log::removeSink(sink); }
    // Adds the animator on the first call and returns the same one afterwards, which lets a test
    // extend the controller before anything plays.
    Animator& animator() { return man.get<Animator>() ? *man.get<Animator>() : man.add<Animator>(controller); }
    float hipsX() const { return hips.transform().localPosition().x; }
};

}  // namespace

TEST_F(Figure, StartsInTheFirstStateAndWritesJointsFoundByPath) {
    Animator& a = animator();
    EXPECT_EQ(a.currentState(), "Idle");
    seconds(0.5);
    EXPECT_NEAR(glm::angle(arm.transform().localRotation()), glm::radians(45.0f), 1e-3f);
    EXPECT_EQ(hips.transform().localPosition(), Vec3(0, 1, 0));

    // Handed its controller only after its hooks ran, an animator still starts.
    auto& late = world.create("late").add<Animator>();
    // One frame passes with no controller set, so the start cannot come from the component's first
    // hooks.
    frames(1);
    late.controller = controller;
    frames(1);
    EXPECT_EQ(late.currentState(), "Idle");
}

TEST_F(Figure, BlendTreeMixesTheTwoClipsAroundTheParameter) {
    Animator& a = animator();
    a.play("Move");
    struct Case {
        float speed, x;
    };
    // Speed 3 lies a quarter of the way from 2 to 6, so x is 1 + 0.25 * (3 - 1) = 1.5. Speeds 0
    // and 9 lie outside the range and hold the nearest clip.
    constexpr Case kCases[] = {{0, 1}, {2, 1}, {3, 1.5f}, {5, 2.5f}, {6, 3}, {9, 3}};
    for (const Case& c : kCases) {
        a.setFloat("speed", c.speed);
        frames(1);
        EXPECT_NEAR(hipsX(), c.x, 1e-4f) << "speed " << c.speed;
    }
    EXPECT_FLOAT_EQ(a.getFloat("speed"), 9);
    EXPECT_FLOAT_EQ(a.getFloat("unset"), 0);
}

TEST_F(Figure, PlaySwitchesAtOnceAndCrossFadeBlendsOverItsTime) {
    Animator& a = animator();
    frames(1);
    a.play("Run");
    EXPECT_EQ(a.currentState(), "Run");
    frames(1);
    EXPECT_FLOAT_EQ(hipsX(), 3);

    a.crossFade("Idle", 1);
    // The target is already the current state while the old pose is still fading out.
    EXPECT_EQ(a.currentState(), "Idle");
    seconds(0.5);
    // Halfway from 3 to 0 is 1.5. A frame of 1/60 s moves the mix by 0.05, so the tolerance allows
    // one frame either way.
    EXPECT_NEAR(hipsX(), 1.5f, 0.06f);
    EXPECT_TRUE(a.isFading());
    seconds(0.55);
    EXPECT_FLOAT_EQ(hipsX(), 0);
    EXPECT_FALSE(a.isFading());
}

TEST_F(Figure, EventsFireOncePerPassAtAnyFrameRate) {
    struct Case {
        float dt, speed;
        int frames;  // each case runs 3.2 passes
    };
    // The last two cross one and two pass ends in a single frame.
    constexpr Case kCases[] = {{1.0f / 60, 1, 192}, {0.1f, 1, 32}, {0.1f, 8, 4}, {0.1f, 16, 2}};
    // At 0.1 s and speed 16 a frame covers 1.6 passes: the first fires the starts at 0 and 1 and
    // the steps at 0.5 and 1.5, the second the starts at 2 and 3 and the step at 2.5.
    for (const Case& k : kCases) {
        SCOPED_TRACE(testing::Message() << "dt " << k.dt << " speed " << k.speed);
        auto clip = std::make_shared<AnimationClip>("steps");
        clip->key(0, {}).key(1, {});
        int starts = 0, steps = 0;
        clip->on(0, "start", [&] { ++starts; }).on(0.5f, "step", [&] { ++steps; });
        auto c = std::make_shared<AnimatorController>();
        c->addState("Walk", clip);
        auto& o = world.create("walker");
        o.add<Animator>(c).speed = k.speed;
        frames(k.frames, k.dt);
        // Passes begin at 0, 1, 2 and 3; their middles fall at 0.5, 1.5 and 2.5.
        EXPECT_EQ(starts, 4);
        EXPECT_EQ(steps, 3);
        // The clip's callbacks refer to this iteration's counters, so the walker must be gone
        // before they leave scope.
        o.destroy();
        frames(1);
    }
}

TEST_F(Figure, AClipThatDoesNotLoopFiresItsEndOnceAndHolds) {
    auto once = clipAt("wave", 0, false);
    int ends = 0;
    once->on(1, "done", [&] { ++ends; });
    controller->addState("Wave", once);
    Animator& a = animator();
    a.play("Wave");
    seconds(3);
    // Three seconds are three clip lengths; a looping clip would have fired the event again.
    EXPECT_EQ(ends, 1);
    EXPECT_NEAR(glm::angle(arm.transform().localRotation()), glm::radians(90.0f), 1e-3f);
}

TEST_F(Figure, AnUnknownStateIsAnErrorNamingBothAndChangesNothing) {
    Animator& a = animator();
    a.play("Flyy");
    a.crossFade("Swim", 0.2f);
    // Each of the two calls logs one error. The count is asserted before the entries are indexed.
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("Animator on man"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("'Flyy'"), std::string::npos) << errors[0];
    EXPECT_EQ(a.currentState(), "Idle");
    EXPECT_FALSE(a.isFading());
    EXPECT_TRUE(a.hasState("Run"));
    EXPECT_FALSE(a.hasState("Flyy"));
}

TEST_F(Figure, PlayOnAnInactiveObjectDoesNothing) {
    Animator& a = animator();
    man.setActive(false);
    a.play("Run");
    // An unknown name logs an error on an active object; here it must stay silent too.
    a.play("Nonsense");
    a.crossFade("Run", 0.5f);
    man.setActive(true);
    EXPECT_EQ(a.currentState(), "Idle");
    EXPECT_TRUE(errors.empty());
}

TEST_F(Figure, TimeScaleZeroHoldsThePose) {
    animator();
    seconds(0.25);
    Quat held = arm.transform().localRotation();
    world.setTimeScale(0);
    seconds(1);
    EXPECT_EQ(arm.transform().localRotation(), held);
    world.setTimeScale(1);
    seconds(0.25);
    // A quarter second on each side of the pause makes half a swing, 45 degrees: the paused second
    // is not made up later.
    EXPECT_NEAR(glm::angle(arm.transform().localRotation()), glm::radians(45.0f), 1e-3f);
}

// Far from the camera an animator is advanced every few frames by the time it missed, so it keeps time and its
// events; near, every frame.
TEST_F(Figure, AnimatorsFarFromTheCameraCatchUpEveryFewFrames) {
    world.create("Camera").add<Camera>();
    struct Case {
        float metres;
        int every;
    };
    for (const Case& k : {Case{5, 1}, Case{45, 2}, Case{150, 6}, Case{500, 12}}) {
        SCOPED_TRACE(testing::Message() << k.metres << " m");
        auto clip = std::make_shared<AnimationClip>("steps");
        clip->key(0, Pose().set("hips", Vec3(0), Vec3(0))).key(1, Pose().set("hips", Vec3(0), Vec3(0, 90, 0)));
        int steps = 0;
        clip->on(0.5f, "step", [&] { ++steps; });
        auto c = std::make_shared<AnimatorController>();
        c->addState("Walk", clip);
        auto& o = world.create("walker");
        o.transform().setPosition({0, 0, k.metres});
        world.create("hips", &o);
        auto& a = o.add<Animator>(c);
        frames(1);
        int writes = 0;
        Quat last = o.find("hips")->transform().localRotation();
        for (int i = 0; i < 120; ++i) {
            frames(1);
            Quat now = o.find("hips")->transform().localRotation();
            // The hips turn steadily, so a changed rotation marks a frame in which the pose was
            // written.
            writes += now != last;
            last = now;
        }
        EXPECT_NEAR(writes, 120 / k.every, 2);
        // Behind by at most the frames it has yet to catch up.
        const float behind = std::fmod(121.0f / 60 - a.normalizedTime() + 2, 1.0f);
        EXPECT_LT(std::min(behind, 1 - behind), float(k.every) / 60 + 1e-3f);
        // About 2.02 s have run, past the middles at 0.5 and 1.5; even a lag of 12 frames, 0.2 s,
        // leaves both behind.
        EXPECT_EQ(steps, 2);
        o.destroy();
        frames(1);
    }
}
