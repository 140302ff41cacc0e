/*
 * Pins down when component hooks run: on scene load, on activation and enabling, on each frame, on
 * destruction and at shutdown. Probes append their id and the hook's name to one shared journal,
 * and the tests compare it as a whole, so a missing, extra or misplaced call fails. Most tests run
 * a first frame to get creation and start out of the way, then clear the journal and look at one
 * change. Later tests cover failing hooks, scene changes and searches.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WorldFixture.h"

using namespace eng;

namespace {

// At namespace scope, so it outlives each test's world and its components. That also carries
// entries over from one test to the next, which is why SetUp clears it.
std::vector<std::string> journal;

struct Probe : Component {
    std::string id;
    explicit Probe(std::string i) : id(std::move(i)) {}
    void awake() override { journal.push_back(id + ".awake"); }
    void onEnable() override { journal.push_back(id + ".enable"); }
    void start() override { journal.push_back(id + ".start"); }
    void update() override { journal.push_back(id + ".update"); }
    void onDisable() override { journal.push_back(id + ".disable"); }
    void onDestroy() override { journal.push_back(id + ".destroy"); }
    void onQuit() override { journal.push_back(id + ".quit"); }
};

// Reads a partner in its creation hook: the whole scene must be wired by then.
struct Reader : Component {
    // The scene builder fills this in as its last step, well after the component was added. An
    // awake run from within add would find it empty and journal "partner missing".
    Ref<Object> partner;
    void awake() override { journal.push_back(partner ? "partner seen" : "partner missing"); }
};

class Hooks : public ::testing::Test, public WorldFixture {
protected:
    void SetUp() override { journal.clear(); }
};

}  // namespace

TEST_F(Hooks, SceneIsWiredBeforeAnyHookAndHooksRunInCreationOrder) {
    catalog.add("S", [](World& w) {
        auto& a = w.create("a");
        auto& r = a.add<Reader>();
        a.add<Probe>("p1");
        auto& b = w.create("b");
        b.add<Probe>("p2");
        r.partner = &b;
    });
    world.loadSceneNow("S");
    // Awake and enable run in pairs, one component after the other. Start and update do not: in
    // the first frame all starts come before the first update.
    EXPECT_EQ(journal, (std::vector<std::string>{"partner seen", "p1.awake", "p1.enable", "p2.awake", "p2.enable"}));
    journal.clear();
    frames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"p1.start", "p2.start", "p1.update", "p2.update"}));
}

TEST_F(Hooks, InactiveObjectWaitsForItsCreationHookAndDisabledComponentForItsStart) {
    auto& o = world.create("o");
    o.setActive(false);
    // Added to an inactive object, so not even awake runs, however many frames pass.
    auto& p = o.add<Probe>("p");
    frames(2);
    EXPECT_TRUE(journal.empty());
    // Switched off before the object wakes, so activation brings awake but no enable.
    p.setEnabled(false);
    o.setActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"p.awake"}));
    frames(1);
    EXPECT_EQ(journal.size(), 1u);  // no start while switched off
    p.setEnabled(true);
    frames(1);
    // Enable came at once from setEnabled; start and the first update then shared one frame.
    EXPECT_EQ(journal, (std::vector<std::string>{"p.awake", "p.enable", "p.start", "p.update"}));
}

TEST_F(Hooks, DeactivatingAParentDisablesChildrenAtOnceAndReactivatingEnablesThem) {
    auto& parent = world.create("parent");
    auto& child = world.create("child", &parent);
    child.add<Probe>("c");
    frames(1);
    journal.clear();
    parent.setActive(false);
    // Checked before any frame is run: the child's hook fires inside setActive itself.
    EXPECT_EQ(journal, (std::vector<std::string>{"c.disable"}));
    EXPECT_FALSE(child.activeInHierarchy());
    frames(1);
    parent.setActive(true);
    // The frame spent inactive added no update, and coming back runs neither awake nor start
    // again.
    EXPECT_EQ(journal, (std::vector<std::string>{"c.disable", "c.enable"}));
}

TEST_F(Hooks, DestructionTakesEffectAtTheEndOfTheFrame) {
    auto& o = world.create("o");
    o.add<Probe>("p");
    Ref<Object> ref(o);
    frames(1);
    journal.clear();
    o.destroy();
    EXPECT_TRUE(ref);  // the rest of the frame still sees it
    frames(1);
    EXPECT_FALSE(ref);
    // The object still gets its update in the frame that removes it, and is disabled before it is
    // destroyed.
    EXPECT_EQ(journal, (std::vector<std::string>{"p.update", "p.disable", "p.destroy"}));
}

TEST_F(Hooks, ShutdownRunsQuitHooks) {
    world.create("o").add<Probe>("p");
    frames(1);
    journal.clear();
    world.shutdown();
    // Quit comes ahead of the teardown, so a component is still enabled when it hears of it. No
    // frame is needed.
    EXPECT_EQ(journal, (std::vector<std::string>{"p.quit", "p.disable", "p.destroy"}));
}

namespace {
struct Thrower : Component {
    // Never assigned, so using it in update makes that hook fail.
    Ref<Object> missing;
    int frames = 0;
    void update() override {
        // Counted before the failing line, so the test can see that update is still called after
        // earlier failures.
        ++frames;
        missing->setActive(false);
    }
};
struct SelfDestroyer : Component {
    void start() override {
        // Disables at once, while destroy waits for the end of the frame. By then the component is
        // already off, so onDisable must not run a second time.
        object().setActive(false);
        object().destroy();
    }
    void onDisable() override { journal.push_back("off"); }
};
}  // namespace

TEST_F(Hooks, AFailingHookFailsAloneAndIsLogged) {
    // Created before the probe, so its failure comes earlier in each frame and would show if it
    // cut the others short.
    auto& t = world.create("t").add<Thrower>();
    auto& o = world.create("o");
    o.add<Probe>("p");
    std::vector<std::string> errors;
    // The sink writes to a local vector, so it has to be removed before the test returns.
    int sink = log::addSink([&](LogLevel l, std::string_view s) {
        if (l == LogLevel::Error) errors.emplace_back(s);
    });
    frames(3);
    log::removeSink(sink);
    EXPECT_EQ(t.frames, 3);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "p.update"), 3);
    ASSERT_EQ(errors.size(), 3u);
    // The message names both the component's type and its object.
    EXPECT_NE(errors[0].find("Thrower on t"), std::string::npos);
    EXPECT_EQ(world.hookErrors(), 3u);
}

TEST_F(Hooks, AnObjectThatSwitchesItselfOffAndDestroysItselfInItsOwnHookIsSafe) {
    world.create("o").add<SelfDestroyer>();
    frames(3);
    EXPECT_EQ(journal, (std::vector<std::string>{"off"}));
    EXPECT_EQ(world.roots().size(), 0u);
}

TEST_F(Hooks, SceneLoadSparesPersistentObjects) {
    catalog.add("A", [](World& w) {
        w.create("keep").add<Probe>("k");
        w.create("gone").add<Probe>("g");
    });
    catalog.add("B", [](World& w) { w.create("new").add<Probe>("n"); });
    world.loadSceneNow("A");
    world.makePersistent(*world.findByName("keep"));
    frames(1);
    journal.clear();
    // Loads by position in the catalog: A was added first and is 0, B is 1. The switch waits for
    // the frame, which is why the old scene still gets its updates.
    world.loadScene(1);
    frames(1);
    EXPECT_EQ(world.sceneName(), "B");
    EXPECT_TRUE(world.findByName("keep"));
    EXPECT_FALSE(world.findByName("gone"));
    // The persistent probe gets neither disable nor destroy. The old scene is torn down before the
    // new one wakes, and the new probe's start is left to the next frame.
    EXPECT_EQ(journal,
              (std::vector<std::string>{"k.update", "g.update", "g.disable", "g.destroy", "n.awake", "n.enable"}));
}

TEST_F(Hooks, AsyncLoadReportsProgressThenSwitches) {
    catalog.add("A", [](World& w) { w.create("a"); });
    catalog.add("B", [](World& w) { w.create("b"); });
    world.loadSceneNow("A");
    auto load = world.loadSceneAsync("B");
    // Three frames are enough for some progress but not for the switch, so the old scene is still
    // current.
    frames(3);
    EXPECT_GT(load->progress, 0.0f);
    EXPECT_FALSE(load->done);
    EXPECT_EQ(world.sceneName(), "A");
    frames(20);
    EXPECT_TRUE(load->done);
    EXPECT_EQ(world.sceneName(), "B");
}

TEST_F(Hooks, FindingLooksAtActiveObjectsOnly) {
    auto& a = world.create("a");
    a.tag = "Player";
    a.add<Probe>("x");
    auto& b = world.create("b");
    b.tag = "Player";
    b.add<Probe>("y");
    // The object made first is the one hidden, so a search that ignored the active flag would be
    // likely to return it.
    a.setActive(false);
    EXPECT_EQ(world.findFirst<Probe>()->id, "y");
    EXPECT_EQ(world.findByTag("Player"), &b);
    EXPECT_EQ(world.findByName("a"), nullptr);
    // With true the inactive objects are counted as well.
    EXPECT_EQ(world.findAll<Probe>(true).size(), 2u);
}
