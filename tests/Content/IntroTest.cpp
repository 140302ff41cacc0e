/*
 * Builds the night city and the intro on top of it, then checks the staging both at rest and while
 * it plays. Tests at rest read the timeline's cues and the placed actors directly; the others
 * switch the container on and sample the running scene at fixed steps. Recorded clip names have to
 * be in the audio library before the intro is built, since its sources look for their clips then.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "Content/city/City.h"
#include "Content/gameplay/Intro.h"
#include "Content/screens/Theme.h"
#include "Engine/animation/Animator.h"
#include "Engine/animation/Timeline.h"
#include "Engine/audio/AudioSource.h"
#include "Engine/audio/AudioSystem.h"
#include "Engine/core/Log.h"
#include "Engine/graphics/Renderers.h"
#include "Engine/physics/Collider.h"
#include "Engine/physics/PhysicsSystem.h"
#include "Engine/scene/WorldFixture.h"
#include "Engine/ui/TextLayout.h"

using namespace eng;

namespace {

// The clip names the sound recipes make, so that a line the intro asks for but nobody recorded shows up as null.
void addRecipeClips(AudioLibrary& library) {
    const auto folder = std::filesystem::path(__FILE__).parent_path() / "../../src/Content/sounds";
    for (const char* file : {"speech.txt", "effects.txt"}) {
        std::ifstream in(folder / file);
        // A fatal assertion can only be used in a function returning void, and it leaves this
        // helper alone: SetUp carries on after it.
        ASSERT_TRUE(in) << file;
        std::string line;
        while (std::getline(in, line)) {
            std::istringstream words(line);
            std::string name;
            if (!(words >> name) || name[0] == '#') continue;
            auto clip = std::make_shared<AudioClip>();
            // The clip carries a name and no sound, which is enough to tell a recorded line from a
            // missing one.
            clip->name = name;
            library.add(clip);
        }
    }
}

class TheIntro : public ::testing::Test, public WorldFixture {
protected:
    game::city::CityHandles city;
    Object* intro = nullptr;
    Timeline* cut = nullptr;
    size_t objectsBefore = 0;
    int errors = 0, sink = 0;

    void SetUp() override {
        // The comparison adds 1 for an error and 0 for any other level. The sink holds a pointer
        // to this fixture, so TearDown has to remove it.
        sink = log::addSink([this](LogLevel level, std::string_view) { errors += level == LogLevel::Error; });
        addRecipeClips(world.system<AudioSystem>().library);
        World::BuildScope scope(world);
        city = game::city::buildCity(world);
        game::city::setNight(world, city, true);
        // Taken after the city and its night are in place, so that the later difference counts the
        // intro's objects alone.
        objectsBefore = world.objectCount();
        intro = &game::gameplay::buildIntro(world, city);
        cut = intro->get<Timeline>();
    }
    void TearDown() override { log::removeSink(sink); }

    // The camera that draws now: the live one of the highest priority.
    Camera* drawing() const {
        // Inactive cameras are passed over, and on equal priority the first one found stays.
        Camera* best = nullptr;
        for (Camera* c : world.findAll<Camera>())
            if (c->isActiveAndEnabled() && (!best || c->priority > best->priority)) best = c;
        return best;
    }
    // Plays the intro from its start, calling `check(t)` every `every` seconds of it.
    template <class F>
    void playThrough(float every, F&& check) {
        frames(1);
        intro->setActive(true);
        // Rounds down to whole steps: a 10 second intro sampled every 0.5 would give 20 checks, at
        // 0.5 up to 10.0. The last check can therefore fall on the very end.
        int samples = int(game::gameplay::kIntroSeconds / every);
        for (int i = 0; i < samples; ++i) {
            seconds(every);
            check(float(i + 1) * every);
        }
    }
    size_t descendants(const Object& o) const {
        // Counts the object itself, so a container with two childless children gives 3, in step
        // with the world's own count.
        size_t n = 1;
        for (const Object* c : o.children()) n += descendants(*c);
        return n;
    }
    std::vector<Object*> actors() const {
        std::vector<Object*> out;
        // The animator sits on a child; its parent is the object that is placed in the scene.
        // Inactive ones are included because the container is off until the intro plays.
        for (Animator* a : intro->getAllInChildren<Animator>(true)) out.push_back(a->object().parent());
        return out;
    }
    std::vector<Object*> vehicles() const {
        std::vector<Object*> out;
        // Picking out one particular wheel lists each vehicle once rather than once per wheel.
        for (MeshRenderer* r : intro->getAllInChildren<MeshRenderer>(true))
            if (r->object().name == "Wheel_FL") out.push_back(r->object().parent());
        return out;
    }
};

}  // namespace

TEST_F(TheIntro, IsAnInactiveContainerHoldingEverythingItStages) {
    EXPECT_EQ(intro->name, "StartCutContainer");
    EXPECT_FALSE(intro->activeSelf());
    ASSERT_NE(cut, nullptr);
    EXPECT_FLOAT_EQ(cut->duration, game::gameplay::kIntroSeconds);
    // Every object the intro made hangs under its container, so nothing of it is left when it is switched off.
    EXPECT_EQ(world.objectCount() - objectsBefore, descendants(*intro));
    EXPECT_GE(actors().size(), 8u);
    EXPECT_GE(vehicles().size(), 10u);
    EXPECT_GE(cut->shots.size(), 8u);
    EXPECT_LE(cut->shots.size(), 12u);
}

TEST_F(TheIntro, ShowsItsOwnCameraAtEverySecondAndLetsGoAtTheEnd) {
    Camera* own = intro->getInChildren<Camera>(true);
    ASSERT_NE(own, nullptr);
    playThrough(0.5f, [&](float t) {
        // At the end the intro gives its camera back, so the last sample is not held to the rule.
        if (t >= game::gameplay::kIntroSeconds) return;
        Camera* c = drawing();
        ASSERT_NE(c, nullptr) << t;
        EXPECT_EQ(c, own) << t;
        EXPECT_GE(c->priority, kCutSceneCameraPriority) << t;
    });
    frames(2);
    EXPECT_FALSE(cut->isPlaying());
    EXPECT_FALSE(own->isActiveAndEnabled());
    EXPECT_EQ(errors, 0);
}

TEST_F(TheIntro, KeepsItsCameraOutOfWallsAndClearOfTheActors) {
    auto& physics = world.system<PhysicsSystem>();
    Camera* own = intro->getInChildren<Camera>(true);
    const auto people = actors();
    const auto cars = vehicles();
    playThrough(0.25f, [&](float t) {
        const Vec3 eye = own->transform().position();
        EXPECT_GT(eye.y, 0.6f) << t;
        // Trigger zones may surround the camera; anything solid within 0.35 of it may not.
        for (Collider* c : physics.sphereOverlap(eye, 0.35f))
            EXPECT_TRUE(c->isTrigger()) << "the camera is inside " << c->object().name << " at " << t;
        for (Object* p : people) {
            if (!p->activeInHierarchy()) continue;
            // The actors have no colliders for the overlap test to find, so their distance is
            // measured, from a point 1.5 above the feet.
            EXPECT_GT(distance(p->transform().position() + Vec3(0, 1.5f, 0), eye), 0.9f) << p->name << " at " << t;
        }
        for (Object* v : cars) {
            if (!v->activeInHierarchy()) continue;
            // Measured to the vehicle's origin, so the limit has to take in the size of its body
            // as well.
            EXPECT_GT(distance(v->transform().position(), eye), 3.2f) << v->name << " at " << t;
        }
    });
}

TEST_F(TheIntro, StandsItsActorsOnTheGround) {
    frames(1);
    auto& physics = world.system<PhysicsSystem>();
    std::vector<Object*> all = actors();
    for (Object* v : vehicles()) all.push_back(v);
    // Only the static ground: the staged actors have no colliders of their own.
    for (Object* o : all) {
        const Vec3 feet = o->transform().position();
        // Starting above the feet lets the ray meet ground that is level with them or slightly
        // higher. It searches from 0.6 above to 1.4 below.
        auto hit = physics.raycast(feet + Vec3(0, 0.6f, 0), {0, -1, 0}, 2);
        ASSERT_TRUE(hit) << o->name << " stands over nothing";
        EXPECT_NEAR(hit->point.y, feet.y, 0.03f) << o->name;
    }
}

TEST_F(TheIntro, SpeaksLinesThatWereRecordedAndCaptionsThatFitTheScreen) {
    for (const AudioCue& cue : cut->sounds) {
        ASSERT_TRUE(cue.source);
        EXPECT_TRUE(cue.source->clip) << cue.source->object().name << " is in no sound recipe";
        // A line has to start more than a second before the end.
        EXPECT_LT(cue.time, game::gameplay::kIntroSeconds - 1);
    }
    EXPECT_GE(cut->sounds.size(), 6u);
    // One line each at the body size, inside the margins of a 4:3 screen, the narrowest the layouts hold.
    ApproximateMetrics metrics;
    // 1080 high at 4:3 is 1440 wide, and a margin of 80 on each side leaves 1280.
    const float narrow = 1080.0f * 4 / 3 - 2 * 80;
    float lastEnd = 0;
    for (const CaptionCue& c : cut->captions) {
        TextBlock b = layoutText(metrics, c.text, {screens::kBody}, narrow);
        EXPECT_EQ(b.lines.size(), 1u) << c.text;
        EXPECT_GE(c.end - c.start, 3.0f) << "too quick to read: " << c.text;
        // Captions must be listed in order of time; one may start at the exact moment the last one
        // ends.
        EXPECT_GE(c.start, lastEnd) << "overlaps the caption before: " << c.text;
        lastEnd = c.end;
    }
    EXPECT_GE(cut->captions.size(), 8u);
}
