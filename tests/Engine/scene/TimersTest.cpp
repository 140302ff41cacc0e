/*
 * Checks timed calls, repeating calls and coroutine sequences against a clock advanced by hand in
 * steps of 1/60 s. Components record what ran in a got list, and a test moves time on with seconds
 * and compares the list. Waits are probed slightly past their due time to leave room for the frame
 * they land on. Game time follows the time scale, while a realTime wait is measured apart from it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WorldFixture.h"

using namespace eng;
using namespace std::chrono_literals;

namespace {

struct Timed : Component {
    std::vector<std::string> got;
    // Notes the game time in tenths of a second, rounded, so a call due at 0.5 s that runs up to a
    // few frames late still reads "first:5".
    void first() { got.push_back("first:" + std::to_string(int(time().game * 10 + 0.5))); }
    void second() { got.push_back("second"); }
    void tick() { got.push_back("tick"); }
    void real() { got.push_back("real"); }
    // Made out of order on purpose: the earliest call comes last, and the two that tie at 1 s are
    // made with second ahead of first.
    void schedule() {
        after(1s, &Timed::second);
        after(1s, &Timed::first);
        after(0.5s, &Timed::first);
    }
};

struct Seq : Component {
    std::vector<std::string> got;
    Sequence story() {
        got.push_back("begin");
        co_await 1s;
        got.push_back("after 1s");
        co_await realTime(1s);
        got.push_back("after real 1s");
        co_await nextFrame;
        got.push_back("next frame");
    }
    // Deactivating the object ends the sequence, but not in the middle of a stretch: the line
    // after it still runs, and the next wait is never left.
    Sequence selfDestruct() {
        co_await 0.1s;
        object().setActive(false);
        got.push_back("still running until the next wait");
        co_await 0.1s;
        got.push_back("never");
    }
};

class Timers : public ::testing::Test, public WorldFixture {};

}  // namespace

TEST_F(Timers, DueCallsRunByDueTimeTiesInTheOrderMade) {
    auto& t = world.create("t").add<Timed>();
    t.schedule();
    seconds(1.1);
    EXPECT_EQ(t.got, (std::vector<std::string>{"first:5", "second", "first:10"}));
}

TEST_F(Timers, CallsSurviveSwitchingOffAndDieWithTheComponent) {
    auto& o = world.create("t");
    auto& t = o.add<Timed>();
    t.schedule();
    t.setEnabled(false);
    o.setActive(false);
    seconds(1.1);
    // All three ran although both the component and its object were off.
    EXPECT_EQ(t.got.size(), 3u);
    t.schedule();
    o.destroy();
    // The component is gone by now, so the test asks the world for its pending calls instead of
    // reading t.
    seconds(1.1);
    EXPECT_EQ(world.pendingCalls(), 0u);
}

TEST_F(Timers, TimeScaleZeroHoldsGameTimeButNotRealTime) {
    auto& o = world.create("t");
    auto& t = o.add<Timed>();
    auto& s = o.add<Seq>();
    world.setTimeScale(0);
    t.schedule();
    // The sequence gets to its first wait at once, even with game time standing still. That wait
    // is in game time, so five seconds do not move it.
    s.run(s.story());
    seconds(5);
    EXPECT_TRUE(t.got.empty());
    EXPECT_EQ(s.got, (std::vector<std::string>{"begin"}));
    world.setTimeScale(1);
    seconds(1.05);
    EXPECT_EQ(s.got.back(), "after 1s");
}

TEST_F(Timers, SequenceRunsAtOnceToItsFirstWaitAndThroughItsWaits) {
    auto& s = world.create("s").add<Seq>();
    s.run(s.story());
    EXPECT_EQ(s.got, (std::vector<std::string>{"begin"}));
    seconds(1.02);
    EXPECT_EQ(s.got.size(), 2u);
    // The real wait began at about 1 s and ends at about 2 s. The total is now 1.92 s, so nothing
    // is added yet.
    seconds(0.9);
    EXPECT_EQ(s.got.size(), 2u);
    // At 2.12 s the real wait is over and the one-frame wait after it as well, which adds two
    // entries.
    seconds(0.2);
    EXPECT_EQ(s.got.size(), 4u);
    EXPECT_EQ(world.runningSequences(), 0u);
}

TEST_F(Timers, SequenceSurvivesSwitchingOffButEndsWhenItsObjectIsDeactivatedEvenByItself) {
    auto& o = world.create("s");
    auto& s = o.add<Seq>();
    s.run(s.story());
    s.setEnabled(false);
    seconds(1.02);
    EXPECT_EQ(s.got.size(), 2u);
    // Off and on with no frame between them: the sequence has ended and does not pick up again.
    o.setActive(false);
    o.setActive(true);
    seconds(3);
    EXPECT_EQ(s.got.size(), 2u);
    EXPECT_EQ(world.runningSequences(), 0u);

    auto& s2 = world.create("s2").add<Seq>();
    s2.run(s2.selfDestruct());
    seconds(1);
    EXPECT_EQ(s2.got, (std::vector<std::string>{"still running until the next wait"}));
    EXPECT_EQ(world.runningSequences(), 0u);
}

TEST_F(Timers, RepeatingCallKeepsItsRhythm) {
    auto& t = world.create("t").add<Timed>();
    // The first tick comes after 0.5 s and the others every 0.5 s, so 2.02 s holds ticks at 0.5,
    // 1, 1.5 and 2. That leaves about one frame to spare, so lateness that added up from tick to
    // tick would lose the fourth.
    t.every(0.5s, 0.5s, &Timed::tick);
    seconds(2.02);
    EXPECT_EQ(t.got.size(), 4u);
}
