/*
 * Runs a Timeline through simulated game time and checks its playback state, its signals, and the
 * objects, cameras, captions and sounds it drives. The fixture gives the timeline a four-second
 * length, a prop that is on from 1 to 2 seconds, and signals at 0, 0.5 and 3 seconds. A test adds
 * any further tracks first, then activates the director to begin playback and moves the world on
 * with seconds(). The callbacks record into fired and stopped, which add up over a test, so a
 * later count includes earlier runs unless the test clears it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/animation/Timeline.h"
#include "Engine/audio/AudioSource.h"
#include "Engine/graphics/GraphicsSystem.h"
#include "Engine/scene/WorldFixture.h"

using namespace eng;

namespace {

// A cut scene on its own object, built switched off so each test chooses when it starts.
struct CutScene : ::testing::Test, WorldFixture {
    Object& director = world.create("intro");
    Object& prop = world.create("prop");
    Timeline* cut = nullptr;
    std::vector<std::pair<std::string, double>> fired;  // signal, game time
    int stopped = 0;

    CutScene() {
        // The director goes off before the Timeline is added, so nothing plays while the tracks
        // are being set up.
        director.setActive(false);
        cut = &director.add<Timeline>();
        cut->duration = 4;
        // Off from the outset, so the span from 1 to 2 seconds shows as a real change of state.
        prop.setActive(false);
        cut->activate(prop, 1, 2);
        // Each callback copies t, because the loop variable is gone by the time the signal fires.
        for (float t : {0.0f, 0.5f, 3.0f})
            cut->signal(t, "at " + std::to_string(t),
                        [this, t] { fired.emplace_back(std::to_string(t), world.time().game); });
        cut->onStopped.push_back([this] { ++stopped; });
    }
    double now() const { return world.time().game; }
};

}  // namespace

TEST_F(CutScene, PlaysFromItsStartWhenItsObjectIsActivated) {
    seconds(2);
    EXPECT_TRUE(fired.empty());
    double began = now();
    director.setActive(true);
    EXPECT_TRUE(cut->isPlaying());
    seconds(1);
    ASSERT_EQ(fired.size(), 2u);
    // A signal fires on a frame rather than at its exact time, so the tolerance is one sixtieth of
    // a second plus a little for rounding.
    EXPECT_NEAR(fired[0].second - began, 0, 1.0 / 60 + 1e-6);
    EXPECT_NEAR(fired[1].second - began, 0.5, 1.0 / 60 + 1e-6);

    // Switched off midway it stops; on again, it starts over.
    director.setActive(false);
    EXPECT_EQ(stopped, 1);
    EXPECT_EQ(cut->time(), 0);
    fired.clear();
    director.setActive(true);
    // Passes the signals at 0 and 0.5 but not the one at 3. Had the timeline gone on from where it
    // was switched off, near 1 second, neither would have fired again.
    seconds(0.6);
    EXPECT_EQ(fired.size(), 2u);
}

TEST_F(CutScene, ActivationSpansAndSignalsKeepTheirTimes) {
    director.setActive(true);
    // The state expected at a time since the start; signals is a running total, not the number
    // since the last probe.
    struct Probe {
        double at;
        bool propOn;
        size_t signals;
    };
    constexpr Probe kProbes[] = {{0.5, false, 2}, {1.5, true, 2}, {2.5, false, 2}, {3.5, false, 3}};
    double done = 0;
    for (const Probe& p : kProbes) {
        // seconds() takes a step, not a target time, so the difference is passed: 0.5, then 1, 1
        // and 1.
        seconds(p.at - done);
        done = p.at;
        EXPECT_EQ(prop.activeSelf(), p.propOn) << "at " << p.at;
        EXPECT_EQ(fired.size(), p.signals) << "at " << p.at;
    }
}

TEST_F(CutScene, PauseHoldsAndStopResetsWithoutApplyingTheEnd) {
    cut->activate(prop, 0, 4);  // on for the whole scene, with the first span
    director.setActive(true);
    seconds(1.5);
    cut->pause();
    EXPECT_FALSE(cut->isPlaying());
    EXPECT_TRUE(cut->isPaused());
    float held = cut->time();
    seconds(1);
    EXPECT_EQ(cut->time(), held);
    cut->resume();
    seconds(0.5);
    // 1.5 seconds before the pause and 0.5 after resuming make 2; the second spent paused does not
    // count.
    EXPECT_NEAR(cut->time(), 2, 0.02f);
    cut->stop();
    EXPECT_EQ(cut->time(), 0);
    EXPECT_FALSE(cut->isPlaying());
    EXPECT_EQ(stopped, 1);
    EXPECT_TRUE(prop.activeSelf());  // the end would have switched it off
    seconds(3);
    EXPECT_EQ(fired.size(), 2u);  // the signal at 3 never came
    // Stopping a timeline that is already stopped must not call the listeners again.
    cut->stop();
    EXPECT_EQ(stopped, 1);
}

TEST_F(CutScene, AtTheEndNoneStopsAndHoldStaysOnTheLastFrame) {
    auto& car = world.create("car");
    cut->move(car, {{0, {0, 0, 0}}, {2, {10, 0, 0}}, {4, {20, 0, 10}, fromEuler({0, 90, 0})}});
    director.setActive(true);
    seconds(2);
    EXPECT_NEAR(distance(car.transform().position(), {10, 0, 0}), 0, 0.2f);
    // That makes 4.5 seconds in all, past the length of 4. The wrap mode is still the default one,
    // which stops and rewinds.
    seconds(2.5);
    EXPECT_FALSE(cut->isPlaying());
    EXPECT_EQ(cut->time(), 0);
    EXPECT_EQ(stopped, 1);
    EXPECT_EQ(car.transform().position(), Vec3(20, 0, 10));  // the end frame was applied before stopping

    cut->wrap = TimelineWrap::Hold;
    // The director is already active, so nothing would restart the timeline without this call.
    cut->play();
    seconds(6);
    EXPECT_TRUE(cut->isPlaying());
    // After six seconds the time is held at the length, 4, and does not run on.
    EXPECT_FLOAT_EQ(cut->time(), 4);
    EXPECT_EQ(stopped, 1);
    EXPECT_EQ(car.transform().position(), Vec3(20, 0, 10));
    EXPECT_EQ(fired.size(), 6u);  // three a run, none again while holding
}

TEST_F(CutScene, TimeScaleZeroHoldsIt) {
    director.setActive(true);
    seconds(0.75);
    world.setTimeScale(0);
    float held = cut->time();
    // Unscaled, five more seconds would carry the timeline past its end and fire the signal at 3.
    seconds(5);
    EXPECT_EQ(cut->time(), held);
    EXPECT_TRUE(cut->isPlaying());
    EXPECT_EQ(fired.size(), 2u);
}

TEST_F(CutScene, ShotsTakeTheViewCaptionsShowAndSoundsStart) {
    auto& fallback = world.create("fallback").add<Camera>();
    auto& camObject = world.create("cutCam");
    auto& cam = camObject.add<Camera>();
    // Left disabled so that the fallback camera has the view until the shot begins; the shot
    // enables this one and disables it again when it ends.
    cam.setEnabled(false);
    auto& horn = world.create("horn").add<AudioSource>();
    horn.clip = std::make_shared<AudioClip>();
    horn.clip->samples.assign(44100, 0);
    auto& graphics = world.system<GraphicsSystem>();

    // The shot runs from 1 to 3 on the timeline, while its keys count from the shot's own start.
    // At 2 seconds the camera is therefore 1 second in, halfway from z 0 to z 20, which gives the
    // 10 checked below.
    cut->shot(cam, 1, 3, {{0, {0, 5, 0}}, {2, {0, 5, 20}}});
    cut->caption("Dispatch: all units", 0.5f, 1.5f);
    cut->sound(horn, 2);
    director.setActive(true);
    seconds(0.75);
    EXPECT_EQ(graphics.mainCamera(), &fallback);
    EXPECT_EQ(cut->currentCaption(), "Dispatch: all units");
    seconds(1.25);
    EXPECT_EQ(graphics.mainCamera(), &cam);
    EXPECT_EQ(cam.priority, kCutSceneCameraPriority);
    EXPECT_NEAR(camObject.transform().position().z, 10, 0.3f);
    EXPECT_EQ(cut->currentCaption(), "");
    EXPECT_FALSE(horn.isPlaying());
    // The clock stood at 0.75 + 1.25 = 2 seconds, right at the sound's start; this step takes it
    // past, and the next one to 3.2, beyond the end of the shot.
    seconds(0.1);
    EXPECT_TRUE(horn.isPlaying());
    seconds(1.1);
    EXPECT_EQ(graphics.mainCamera(), &fallback);
    EXPECT_FALSE(cam.enabled());
}

TEST(TimelineKeys, PassThroughEveryKeyAndStayPutOutsideThem) {
    std::vector<TransformKey> keys{{1, {0, 0, 0}}, {2, {4, 0, 0}}, {3, {4, 0, 4}}};
    for (auto& k : keys) EXPECT_NEAR(distance(sampleKeys(keys, k.time).position, k.position), 0, 1e-5f);
    EXPECT_EQ(sampleKeys(keys, 0).position, Vec3(0));
    EXPECT_EQ(sampleKeys(keys, 9).position, Vec3(4, 0, 4));
    // Halfway between two keys that both have x 4, so a straight line would give exactly (4, 0,
    // 2).
    Vec3 mid = sampleKeys(keys, 2.5f).position;
    EXPECT_GT(mid.x, 4);  // the curve swings wide of the corner rather than cutting it
    EXPECT_NEAR(mid.z, 2, 0.6f);
}
