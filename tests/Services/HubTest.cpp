/*
 * Checks how the service hub delivers answers: they are queued, run in posting order at a later
 * frame, and one that throws does not stop the next. It also checks that a callback tied to a
 * component, through an event's owner argument or through guard, goes silent once that component
 * is destroyed.
 */
#include <gtest/gtest.h>

#include "ServiceFixture.h"

using namespace services;

namespace {

// Posts once, from its first update, and notes the frame of the question and of the answer. An
// askedIn of 0 means not asked yet, so it counts on update running in frames numbered above 0.
struct Asker : eng::Component {
    ServiceHub* hub = nullptr;
    std::vector<uint64_t>* answeredIn = nullptr;
    uint64_t askedIn = 0;
    void update() override {
        if (askedIn) return;
        askedIn = time().frame;
        hub->post([this] { answeredIn->push_back(time().frame); });
    }
};

}  // namespace

TEST(ServiceHub, AnswersComeAtTheStartOfALaterFrameInOrder) {
    ServiceFixture f;
    std::vector<int> order;
    f.hub.post([&] { order.push_back(1); });
    f.hub.post([&] { order.push_back(2); });
    EXPECT_TRUE(order.empty());  // never inside the call
    f.frames(1);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));

    // Asked from a frame hook: answered in the next frame, not the same one.
    std::vector<uint64_t> answered;
    auto& asker = f.world.create("Asker").add<Asker>();
    asker.hub = &f.hub;
    asker.answeredIn = &answered;
    // Three frames leave room for an unwanted second answer, which would make the size 2.
    f.frames(3);
    ASSERT_EQ(answered.size(), 1u);
    EXPECT_GT(answered[0], asker.askedIn);

    // An answer posted while answers are delivered waits for the frame after.
    int nested = 0;
    f.hub.post([&] { f.hub.post([&] { ++nested; }); });
    f.frames(1);
    EXPECT_EQ(nested, 0);
    f.frames(1);
    EXPECT_EQ(nested, 1);
}

TEST(ServiceHub, ADelayCountsRealTimeOfTheGameWorldAndAFailingAnswerFailsAlone) {
    ServiceFixture f;
    bool late = false, after = false;
    f.hub.post([&] { late = true; }, 0.5);
    f.hub.post([] { throw std::runtime_error("boom"); });
    f.hub.post([&] { after = true; });
    f.frames(1);
    EXPECT_TRUE(after);
    EXPECT_FALSE(late);
    // The exception is caught and counted on the world, and the answer posted after it still ran.
    EXPECT_EQ(f.world.hookErrors(), 1u);
    f.seconds(0.5);
    EXPECT_TRUE(late);
}

TEST(ServiceHub, AHandlerOfADestroyedComponentIsDropped) {
    ServiceFixture f;
    auto& o = f.world.create("Listener");
    auto& c = o.add<eng::Component>();
    int heard = 0;
    f.hub.networkB().initialized.add(c, [&](bool) { ++heard; });
    o.destroy();
    f.frames(1);
    f.hub.networkB().initialize();
    f.frames(1);
    EXPECT_EQ(heard, 0);
    // The start did succeed, so the silence above comes from the dropped handler and not from an
    // event that was never raised.
    EXPECT_TRUE(f.hub.networkB().isInitialized());
}

TEST(ServiceHub, ScreensAreTheGameWorldThenTheOverlay) {
    ServiceFixture f;
    auto screens = f.hub.screens();
    ASSERT_EQ(screens.size(), 2u);
    EXPECT_EQ(screens[0], &f.world);
    EXPECT_EQ(screens[1], &f.overlay());
}

TEST(ServiceHub, AGuardedCallbackIsDroppedOnceItsOwnerIsGone) {
    ServiceFixture f;
    auto& o = f.world.create("Unit");
    auto& c = o.add<eng::Component>();
    int calls = 0;
    auto cb = guard<const std::optional<InitializationStatus>&>(c, [&](const auto&) { ++calls; });
    f.hub.networkA().initialize(cb);
    f.frames(1);
    // Proves that the callback works while its owner lives; the same callback is passed again
    // after the destroy, and the count must stay at 1.
    EXPECT_EQ(calls, 1);
    o.destroy();
    f.frames(1);
    f.hub.networkA().initialize(cb);
    f.frames(1);
    EXPECT_EQ(calls, 1);
}
