/*
 * Plays sounds in a small world and checks the OpenAL sources that eng::OpenAlOutput keeps for
 * them. Sources are components in the world, the AudioSystem turns the playing ones into voices,
 * and update() brings the output in line with those voices. The tests then read a source back
 * through state(), using its voice's id. World changes therefore show only after a frame and an
 * update, in that order, while setPaused() acts at once.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "Engine/audio/AudioSource.h"
#include "Engine/audio/AudioSystem.h"
#include "Engine/scene/WorldFixture.h"
#include "Host/OpenAlOutput.h"

namespace {

// OpenAL Soft's output that plays to nowhere, so the sources can be watched on any machine.
struct OpenAlOutputTest : testing::Test, WorldFixture {
    std::unique_ptr<eng::OpenAlOutput> out;
    // One clip shared by every source the fixture makes. Its samples are all zero, which is enough
    // because the tests look at source state and not at sound.
    eng::AudioClipPtr clip = std::make_shared<eng::AudioClip>(eng::AudioClip{"tone", 8000, std::vector<int16_t>(8000)});

    void SetUp() override {
        ::setenv("ALSOFT_DRIVERS", "null", 1);
        // The driver choice must be in the environment before this line, because OpenAL Soft reads
        // it when it initialises.
        out = std::make_unique<eng::OpenAlOutput>();
        if (!out->available()) GTEST_SKIP() << "OpenAL Soft has no null output here";
    }
    eng::AudioSource& source(eng::Vec3 at, float blend) {
        eng::Object& o = world.create("Speaker");
        o.transform().setPosition(at);
        auto& s = o.add<eng::AudioSource>();
        s.clip = clip;
        s.spatialBlend = blend;
        return s;
    }
    eng::AudioSystem& audio() { return world.system<eng::AudioSystem>(); }
    // The world steps first so that the voices are current when the output copies them. The other
    // way round, the output would lag a frame behind.
    void frame() {
        frames(1);
        out->update(audio());
    }
    // A wrong voice count is a non-fatal failure, so the empty case still needs its own answer:
    // front() on an empty list would be undefined.
    eng::SourceState only() {
        EXPECT_EQ(audio().voices().size(), 1u);
        return audio().voices().empty() ? eng::SourceState{} : out->state(audio().voices().front().id);
    }
};

}  // namespace

TEST_F(OpenAlOutputTest, AVoiceIsASourceInOpenAlSpace) {
    eng::Object& ears = world.create("Ears");
    ears.add<eng::AudioListener>();
    auto& s = source({3, 1, 5}, 1);
    s.loop = true;
    s.volume = 0.5f;
    audio().masterVolume = 0.8f;
    s.play();
    frame();
    eng::SourceState st = only();
    EXPECT_TRUE(st.exists);
    EXPECT_TRUE(st.playing);
    EXPECT_TRUE(st.looping);
    // The source's volume times the master volume: 0.5 * 0.8 = 0.4.
    EXPECT_FLOAT_EQ(st.gain, 0.4f);
    // Forward in the world is away from the listener, which OpenAL calls -z.
    EXPECT_EQ(st.position, eng::Vec3(3, 1, -5));

    // Changes to a voice already playing must reach its source on the next update, without another
    // play().
    s.pitch = 1.5f;
    s.transform().setPosition({-2, 0, -1});
    frame();
    st = only();
    EXPECT_FLOAT_EQ(st.pitch, 1.5f);
    EXPECT_EQ(st.position, eng::Vec3(-2, 0, 1));
}

TEST_F(OpenAlOutputTest, AFlatVoiceSitsAtTheListener) {
    eng::Object& ears = world.create("Ears");
    ears.transform().setPosition({10, 2, 20});
    ears.add<eng::AudioListener>();
    auto& s = source({100, 0, 100}, 0);
    s.play();
    frame();
    // With a blend of 0 the speaker's own place at (100, 0, 100) is ignored. The listener's (10,
    // 2, 20) is used, with z negated as for any other position.
    EXPECT_EQ(only().position, eng::Vec3(10, 2, -20));
}

TEST_F(OpenAlOutputTest, SourcesComeAndGoWithTheirVoicesAndShareTheClipsBuffer) {
    auto& a = source({0, 0, 0}, 1);
    auto& b = source({1, 0, 0}, 1);
    a.loop = b.loop = true;
    a.play();
    b.play();
    frame();
    EXPECT_EQ(out->sourceCount(), 2u);
    // Both sources hold the same clip pointer, so its samples are uploaded once.
    EXPECT_EQ(out->bufferCount(), 1u);
    a.stop();
    frame();
    EXPECT_EQ(out->sourceCount(), 1u);
    // Destroying the object while its sound loops must free the source too, though nobody called
    // stop().
    b.object().destroy();
    frame();
    EXPECT_EQ(out->sourceCount(), 0u);
}

TEST_F(OpenAlOutputTest, PausingHoldsEverySoundAndResumingLetsThemGoOn) {
    auto& s = source({0, 0, 0}, 1);
    s.loop = true;
    s.play();
    frame();
    out->setPaused(true);
    // No frame runs between the pause and this check: setPaused() itself must halt the sources.
    EXPECT_FALSE(only().playing);
    // A voice that starts while paused waits too.
    auto& late = source({0, 0, 0}, 1);
    late.loop = true;
    late.play();
    frame();
    for (const eng::Voice& v : audio().voices()) EXPECT_FALSE(out->state(v.id).playing);
    out->setPaused(false);
    for (const eng::Voice& v : audio().voices()) EXPECT_TRUE(out->state(v.id).playing);
}

TEST(OpenAlOutputSilent, NoDeviceRunsSilent) {
    // A device name that cannot be opened must leave an object whose methods can all still be
    // called and which makes no sources.
    eng::OpenAlOutput out("no such sound device");
    EXPECT_FALSE(out.available());
    WorldFixture f;
    eng::Object& o = f.world.create("Speaker");
    auto& s = o.add<eng::AudioSource>();
    s.clip = std::make_shared<eng::AudioClip>(eng::AudioClip{"tone", 8000, std::vector<int16_t>(800)});
    s.play();
    f.frames(1);
    out.update(f.world.system<eng::AudioSystem>());
    out.setPaused(true);
    EXPECT_EQ(out.sourceCount(), 0u);
}
