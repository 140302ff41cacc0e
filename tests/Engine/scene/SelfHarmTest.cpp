// Objects that destroy, switch off or replace their own scene from inside their own hooks, timed calls,
// sequences and handlers: nothing may crash, nothing may be used after it is freed (run under the sanitizers).
#include <gtest/gtest.h>

#include <functional>

#include "WorldFixture.h"

using namespace eng;
using namespace std::chrono_literals;

namespace {

// The moment at which the harm is done. Trigger means a pointer press sent by the test.
enum class Where { Start, Frame, TimedCall, Sequence, Trigger };
// The harm itself. SwitchOff and DestroyComponent act on the component alone, the others on its
// object or the whole scene.
enum class What { DestroyObject, Deactivate, SwitchOff, DestroyComponent, ReplaceScene };

struct Harm : Component {
    Where where;
    What what;
    int acted = 0;
    Harm(Where w, What x) : where(w), what(x) {}
    // Reached from hooks, a timed call and a sequence alike, so each combination ends in the same
    // code with a different caller on the stack.
    void act() {
        switch (what) {
            case What::DestroyObject:
                object().destroy();
                break;
            case What::Deactivate:
                object().setActive(false);
                break;
            case What::SwitchOff:
                setEnabled(false);
                break;
            case What::DestroyComponent:
                destroy();
                break;
            case What::ReplaceScene:
                world().loadSceneNow("Next");
                break;
        }
        ++acted;  // the component is still whole for the rest of its own hook
    }
    void start() override {
        if (where == Where::Start) act();
        // With frames of 1/60 s this falls due after about six frames, well within the thirty the
        // test runs.
        if (where == Where::TimedCall) after(0.1s, &Harm::act);
        if (where == Where::Sequence) run(story());
    }
    void update() override {
        if (where == Where::Frame) act();
    }
    void onPointerPress() override {
        if (where == Where::Trigger) act();
    }
    // The second wait is the point: the first act may have ended the sequence, and then it must
    // not be resumed. After SwitchOff it does resume, since sequences go on while a component is
    // disabled, and acts again.
    Sequence story() {
        co_await 0.1s;
        act();
        co_await 0.1s;
        act();
    }
};

}  // namespace

TEST(SelfHarm, EveryHookCanDestroySwitchOffOrReplaceItsOwnScene) {
    for (Where where : {Where::Start, Where::Frame, Where::TimedCall, Where::Sequence, Where::Trigger})
        for (What what :
             {What::DestroyObject, What::Deactivate, What::SwitchOff, What::DestroyComponent, What::ReplaceScene}) {
            // Gives the two enum values with any failure, so "3/4" means Sequence with
            // ReplaceScene.
            SCOPED_TRACE(testing::Message() << int(where) << "/" << int(what));
            // A new world for each of the 25 combinations, so nothing carries over.
            WorldFixture f;
            f.catalog.add("First", [&](World& w) {
                auto& o = w.create("victim");
                o.add<Harm>(where, what);
                // A child that switches itself off in update, so the victim's removal also has to
                // cope with a child changing its own state.
                w.create("child", &o).add<Harm>(Where::Frame, What::SwitchOff);
            });
            f.catalog.add("Next", [](World& w) { w.create("next"); });
            f.world.loadSceneNow("First");
            for (int i = 0; i < 30; ++i) {
                // Looked up again before each press, because the previous press or frame may have
                // removed or hidden the victim. The search skips inactive objects.
                if (where == Where::Trigger)
                    if (Object* v = f.world.findByName("victim")) f.world.sendPointerPress(*v);
                f.frames(1);
            }
            EXPECT_EQ(f.world.hookErrors(), 0u);
            if (what == What::ReplaceScene) {
                EXPECT_EQ(f.world.sceneName(), "Next");
            }
            // Not checked for Deactivate, where the search would come back empty although the
            // object still exists.
            if (what == What::DestroyObject) {
                EXPECT_EQ(f.world.findByName("victim"), nullptr);
            }
        }
}
