/*
 * Checks how play() and playOneShot() on an AudioSource become voices in the AudioSystem, and when
 * those voices end. The tests read audio.voices() for everything that sounds, and isPlaying() and
 * time() on the source for its own clip. SetUp() supplies a one-second clip, and the world
 * fixture's seconds() and frames() move playback on.
 */
#include <gtest/gtest.h>

#include "Engine/audio/AudioSource.h"
#include "Engine/audio/AudioSystem.h"
#include "Engine/scene/WorldFixture.h"

using namespace eng;

namespace {

AudioClipPtr tone(double seconds, std::string name = "tone") {
    auto c = std::make_shared<AudioClip>();
    c->name = std::move(name);
    c->sampleRate = 8000;
    // The sample count sets the length: 0.5 seconds at 8000 Hz is 4000 samples. The tests look at
    // timing and voice settings, so a constant value will do.
    c->samples.assign(size_t(seconds * c->sampleRate), 1000);
    return c;
}

class Audio : public ::testing::Test, public WorldFixture {
protected:
    Object& horn = world.create("horn");
    AudioSource& source = horn.add<AudioSource>();
    AudioSystem& audio = world.system<AudioSystem>();

    void SetUp() override { source.clip = tone(1); }
};

}  // namespace

TEST_F(Audio, ASwitchedOffSourceIgnoresPlayAndSwitchingOffStopsIt) {
    source.setEnabled(false);
    source.play();
    source.playOneShot(tone(0.2, "beep"));
    EXPECT_TRUE(audio.voices().empty());
    // The component goes back on before its object goes off, so each of the two switches is tried
    // by itself.
    source.setEnabled(true);
    horn.setActive(false);
    source.play();
    EXPECT_TRUE(audio.voices().empty());

    horn.setActive(true);
    source.play();
    source.playOneShot(tone(0.2, "beep"));
    EXPECT_EQ(audio.voices().size(), 2u);
    horn.setActive(false);
    EXPECT_TRUE(audio.voices().empty());
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(Audio, OneShotsOverlapAndPlayRestartsTheClip) {
    source.play();
    seconds(0.5);
    source.playOneShot(tone(0.3, "beep"), 0.5f);
    source.playOneShot(tone(0.3, "beep"), 0.5f);
    ASSERT_EQ(audio.voices().size(), 3u);
    // Index 1 is the first beep, since the source's own clip started earlier and holds index 0.
    EXPECT_FLOAT_EQ(audio.voices()[1].volume, 0.5f);
    EXPECT_FALSE(audio.voices()[1].loop);
    EXPECT_NEAR(source.time(), 0.5, 1e-3);
    source.play();
    EXPECT_EQ(audio.voices().size(), 3u);  // the clip again from the start, the one-shots go on
    EXPECT_EQ(source.time(), 0);
    // Unlike play(), which leaves the one-shots running, stop() ends them as well.
    source.stop();
    EXPECT_TRUE(audio.voices().empty());
}

TEST_F(Audio, VoicesEndWithTheirClipUnlessLoopingAndPitchScalesTheDuration) {
    struct Case {
        float pitch;
        bool loop;
        double endsAfter;  // seconds; 0 for never
    };
    constexpr Case kCases[] = {{1, false, 1}, {2, false, 0.5}, {0.5f, false, 2}, {1, true, 0}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << "pitch " << c.pitch << " loop " << c.loop);
        source.pitch = c.pitch;
        source.loop = c.loop;
        source.play();
        double limit = c.endsAfter > 0 ? c.endsAfter : 3;
        // Looks just before and just after the expected end: at pitch 2 the clip still plays at
        // 0.45 seconds and is over at 0.55. The looping case has no end, so it is checked around 3
        // seconds, after the clip has gone round several times.
        seconds(limit - 0.05);
        EXPECT_TRUE(source.isPlaying());
        seconds(0.1);
        EXPECT_EQ(source.isPlaying(), c.endsAfter == 0);
        source.stop();
    }
}

TEST_F(Audio, PitchChangesWhilePlayingAndSoundRunsOnRealTime) {
    source.play();
    seconds(0.25);
    source.pitch = 2;
    seconds(0.25);
    // A quarter second at pitch 1 plus a quarter at pitch 2 covers 0.75 seconds of the clip.
    EXPECT_NEAR(source.time(), 0.25 + 0.5, 0.02);
    EXPECT_FLOAT_EQ(audio.voices()[0].pitch, 2);

    // Slowed down so that the clip, with about 0.25 seconds left, outlasts the next half second;
    // at this pitch it advances only 0.5 * 0.1 = 0.05.
    source.pitch = 0.1f;
    world.setTimeScale(0);  // a paused game still plays its sounds
    double before = source.time();
    seconds(0.5);
    EXPECT_NEAR(source.time() - before, 0.05, 0.005);
}

TEST_F(Audio, VoicesAndListenerFollowTheirObjects) {
    auto& cam = world.create("camera");
    cam.add<AudioListener>();
    source.spatialBlend = 1;
    source.volume = 0.7f;
    source.play();
    // Moved after play(), so the voice has to pick up the new position during the frame and not
    // just when it starts.
    horn.transform().setPosition({4, 0, 9});
    cam.transform().setPositionAndRotation({1, 2, 3}, fromEuler({0, 90, 0}));
    frames(1);
    const Voice& v = audio.voices().at(0);
    EXPECT_EQ(v.position, Vec3(4, 0, 9));
    EXPECT_FLOAT_EQ(v.volume, 0.7f);
    EXPECT_FLOAT_EQ(v.spatialBlend, 1);
    EXPECT_EQ(audio.listenerPose().position, Vec3(1, 2, 3));
    // A yaw of 90 degrees turns forward into right.
    EXPECT_NEAR(glm::distance(audio.listenerPose().rotation * kForward, kRight), 0, 1e-5f);
}

TEST_F(Audio, PlayOnAwakeStartsWhenTheObjectComesOn) {
    auto& siren = world.create("siren");
    siren.setActive(false);
    auto& s = siren.add<AudioSource>();
    s.clip = tone(1);
    s.loop = true;
    s.playOnAwake = true;
    // The source was added to an inactive object, so its clip and flags are in place before
    // activation starts it.
    EXPECT_FALSE(s.isPlaying());
    siren.setActive(true);
    EXPECT_TRUE(s.isPlaying());
}
