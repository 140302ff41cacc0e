#include <gtest/gtest.h>

#include "Ads/Managers/Singelton.h"
#include "Engine/scene/WorldFixture.h"

// At file scope: a made copy's object is named after the type.
class ProbeSingleton : public Singelton<ProbeSingleton> {
public:
    int mark = 0;
};

namespace {

struct SingeltonFixture : ::testing::Test, WorldFixture {
    // Each scene holds a copy marked with its number; scene 3 does not keep its copy across loads.
    SingeltonFixture() {
        for (int n : {1, 2, 3})
            catalog.add("S" + std::to_string(n), [n](eng::World& w) {
                auto& copy = w.create("Probe" + std::to_string(n)).add<ProbeSingleton>();
                copy.mark = n;
                copy.dontDestroyOnLoad = n != 3;
            });
    }
};

}  // namespace

TEST_F(SingeltonFixture, TheFirstCopyStaysAcrossLoadsAndLaterCopiesRemoveTheirObject) {
    world.loadSceneNow("S1");
    frames(1);
    ProbeSingleton* first = ProbeSingleton::instance->get();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->object().persistent());

    world.loadScene("S2");
    frames(2);
    EXPECT_EQ(ProbeSingleton::instance->get(), first);
    EXPECT_EQ(&ProbeSingleton::Instance(world), first);
    EXPECT_EQ(world.findByName("Probe2"), nullptr);
    EXPECT_EQ(world.findAll<ProbeSingleton>().size(), 1u);
}

TEST_F(SingeltonFixture, InstanceMakesAPersistentObjectNamedAfterTheTypeWhenThereIsNone) {
    ProbeSingleton& made = ProbeSingleton::Instance(world);
    EXPECT_EQ(made.object().name, "ProbeSingleton");
    EXPECT_TRUE(made.object().persistent());
    EXPECT_EQ(made.mark, 0);
    EXPECT_EQ(&ProbeSingleton::Instance(world), &made);

    // A scene's copy that wakes later is the later copy, and goes.
    world.loadScene("S1");
    frames(2);
    EXPECT_EQ(&ProbeSingleton::Instance(world), &made);
    EXPECT_EQ(world.findByName("Probe1"), nullptr);
}

TEST_F(SingeltonFixture, InstanceFindsALiveCopyBeforeMakingOne) {
    // A copy on an inactive object is not found, so the first active one is.
    eng::Object& hidden = world.create("Hidden");
    hidden.setActive(false);
    hidden.add<ProbeSingleton>().mark = 7;
    {
        eng::World::BuildScope scope(world);  // hooks wait until the build ends, as a scene's do
        world.create("Built").add<ProbeSingleton>().mark = 8;
        EXPECT_EQ(ProbeSingleton::Instance(world).mark, 8);
    }
    // Found before it woke, it keeps itself when it does.
    frames(1);
    EXPECT_EQ(ProbeSingleton::Instance(world).mark, 8);
    EXPECT_NE(world.findByName("Built"), nullptr);
}

TEST_F(SingeltonFixture, ACopyThatIsNotKeptIsReplacedOnceItsSceneGoes) {
    world.loadSceneNow("S3");
    frames(1);
    EXPECT_EQ(ProbeSingleton::Instance(world).mark, 3);
    EXPECT_FALSE(ProbeSingleton::Instance(world).object().persistent());

    world.loadScene("S2");
    frames(2);
    // Scene 2's copy woke after scene 3's had gone, so it took over.
    EXPECT_EQ(ProbeSingleton::Instance(world).mark, 2);
}

TEST_F(SingeltonFixture, ANewRunForgetsTheInstance) {
    ProbeSingleton::Instance(world);
    WorldFixture next;
    EXPECT_FALSE(*ProbeSingleton::instance);
}
