/*
 * Pins down the rules of the event bus: who hears an event, in which order, and what happens when
 * listeners are added twice, removed or destroyed. The listeners of a test append their names to
 * one shared vector, so its contents show both the calls and their order. The bus is static and
 * outlives a test, so the fixture's world has to clear it before each one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Ads/EventSystem/AdEvents.h"
#include "Ads/EventSystem/EventManager.h"
#include "Engine/scene/WorldFixture.h"

namespace {

// The log is held by pointer and shared between instances. A trailing "*" marks a call that came
// through onAny.
struct Heard : eng::Tracked {
    std::vector<std::string>* log;
    std::string name;
    Heard(std::vector<std::string>& l, std::string n) : log(&l), name(std::move(n)) {}
    void onCompleted(const RewardedVideoCompletedEvent&) { log->push_back(name); }
    void onAny(const GameEvent&) { log->push_back(name + "*"); }
    // Changes the listener list while a raise is still going through it. The pointer other must be
    // set before the event is raised.
    void removeOther(const RewardedVideoCompletedEvent&) {
        log->push_back(name);
        EventManager::RemoveListener<RewardedVideoCompletedEvent>(*other, &Heard::onCompleted);
    }
    Heard* other = nullptr;
};

// A world resets the bus, so each test starts with no listeners.
struct EventBus : ::testing::Test {
    WorldFixture fx;
    std::vector<std::string> heard;
};

}  // namespace

TEST_F(EventBus, CallsListenersOfTheExactTypeInRegistrationOrder) {
    Heard a(heard, "a"), b(heard, "b"), c(heard, "c");
    // Registered as b, a, c, unlike the order of declaration or of the names, so only registration
    // order can explain the result.
    EventManager::AddListener<RewardedVideoCompletedEvent>(b, &Heard::onCompleted);
    EventManager::AddListener<RewardedVideoCompletedEvent>(a, &Heard::onCompleted);
    EventManager::AddListener<RewardedVideoCompletedEvent>(c, &Heard::onCompleted);
    // A listener of the base type hears nothing of its subclasses.
    EventManager::AddListener<GameEvent>(a, &Heard::onAny);

    EventManager::RaiseEvent(AdEvents::RewardedVideoCompletedEvent);
    EventManager::RaiseEvent(AdEvents::AdManagerInitializedEvent);  // nobody listens

    EXPECT_EQ(heard, (std::vector<std::string>{"b", "a", "c"}));
}

TEST_F(EventBus, ARegisteredListenerIsNotAddedAgainUnderAnyType) {
    Heard a(heard, "a");
    // onAny takes the base event, so the same method can be offered for either event type below.
    EventManager::AddListener<RewardedVideoCompletedEvent>(a, &Heard::onAny);
    EventManager::AddListener<RewardedVideoCompletedEvent>(a, &Heard::onAny);
    EventManager::AddListener<RewardedVideoNotCompletedEvent>(a, &Heard::onAny);

    EventManager::RaiseEvent(AdEvents::RewardedVideoCompletedEvent);
    EventManager::RaiseEvent(AdEvents::RewardedVideoNotCompletedEvent);

    EXPECT_EQ(heard, (std::vector<std::string>{"a*"}));
    // The third call used the same object and method under a new type and was ignored, so that
    // type has no listener and its raise adds nothing.
    EXPECT_EQ(EventManager::listenerCount<RewardedVideoNotCompletedEvent>(), 0u);
}

TEST_F(EventBus, RemovalTakesOutOnlyThatListenerAndForgetsIt) {
    Heard a(heard, "a"), b(heard, "b");
    // Removing an unknown listener does nothing, and it must not prevent the registration that
    // follows.
    EventManager::RemoveListener<RewardedVideoCompletedEvent>(a, &Heard::onCompleted);  // never registered
    EventManager::AddListener<RewardedVideoCompletedEvent>(a, &Heard::onCompleted);
    EventManager::AddListener<RewardedVideoCompletedEvent>(b, &Heard::onCompleted);

    EventManager::RemoveListener<RewardedVideoCompletedEvent>(a, &Heard::onCompleted);
    EventManager::RaiseEvent(AdEvents::RewardedVideoCompletedEvent);
    EXPECT_EQ(heard, (std::vector<std::string>{"b"}));

    EventManager::RemoveListener<RewardedVideoCompletedEvent>(b, &Heard::onCompleted);
    EXPECT_EQ(EventManager::listenerCount<RewardedVideoCompletedEvent>(), 0u);
    EventManager::RaiseEvent(AdEvents::RewardedVideoCompletedEvent);
    // Still the single "b" from the first raise: with the last listener gone, raising is harmless.
    EXPECT_EQ(heard.size(), 1u);

    // Removed, it can register again and goes to the end.
    EventManager::AddListener<RewardedVideoCompletedEvent>(a, &Heard::onCompleted);
    EventManager::RaiseEvent(AdEvents::RewardedVideoCompletedEvent);
    EXPECT_EQ(heard, (std::vector<std::string>{"b", "a"}));
}

TEST_F(EventBus, AListenerRemovedDuringARaiseStillHearsThatEventOnly) {
    Heard a(heard, "a"), b(heard, "b");
    a.other = &b;
    EventManager::AddListener<RewardedVideoCompletedEvent>(a, &Heard::removeOther);
    EventManager::AddListener<RewardedVideoCompletedEvent>(b, &Heard::onCompleted);

    // In the first raise a removes b, yet b is still called, giving "a", "b". The second raise
    // reaches only a, whose repeated removal of b has no effect.
    EventManager::RaiseEvent(AdEvents::RewardedVideoCompletedEvent);
    EventManager::RaiseEvent(AdEvents::RewardedVideoCompletedEvent);

    EXPECT_EQ(heard, (std::vector<std::string>{"a", "b", "a"}));
}

TEST_F(EventBus, ADestroyedListenerIsPassedOver) {
    Heard b(heard, "b");
    {
        // Leaves its scope while still registered; the raise below must skip it and go on to b.
        Heard gone(heard, "gone");
        EventManager::AddListener<RewardedVideoCompletedEvent>(gone, &Heard::onCompleted);
    }
    EventManager::AddListener<RewardedVideoCompletedEvent>(b, &Heard::onCompleted);
    EventManager::RaiseEvent(AdEvents::RewardedVideoCompletedEvent);
    EXPECT_EQ(heard, (std::vector<std::string>{"b"}));
}

TEST_F(EventBus, ANewRunStartsWithNoListeners) {
    Heard a(heard, "a");
    EventManager::AddListener<RewardedVideoCompletedEvent>(a, &Heard::onCompleted);
    // A second world clears the bus although the fixture's own world is still alive. Listener a is
    // alive too, so the silence comes from the reset and not from a lost listener.
    WorldFixture nextRun;
    EventManager::RaiseEvent(AdEvents::RewardedVideoCompletedEvent);
    EXPECT_TRUE(heard.empty());
}
