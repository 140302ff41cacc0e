/*
 * Plays the roadside attack scenes through simulated time, then the kill panel and the enemies'
 * detector. Scenes::build assembles a scene around a given controller, runs its first frame and
 * hands back the parts, whose animation states and visibility the tests compare at chosen moments.
 * A villain's fall reaches the controller through MainVillian_Death, called by the test itself or
 * by a RemovalHook on the villain. A report is read from the walking offer's latch, which stays
 * down until a test raises it again, and claps and shots from the voices in the audio system. The
 * Roadside fixture also fails a test if any hook raised an error.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "RoadsideFixture.h"
#include "Scripts/missions/Markers.h"
#include "Scripts/powers/CivilBubbleController.h"
#include "Scripts/powers/MonsterBubble.h"
#include "Scripts/powers/MonsterBubbleAxe.h"
#include "Scripts/powers/MonsterKillPanelDisable.h"
#include "Scripts/powers/Monsters_detector.h"

namespace {

using roadside::clip;
using roadside::kPeople;
using roadside::kVillain;
using roadside::Roadside;
using roadside::statesFor;

// A scene object whose going calls `gone`, as a villain's laser hook reports its removal.
struct RemovalHook : eng::Component {
    // Must be set before the object is switched off or destroyed, since calling an empty function
    // throws. It runs on a plain switch-off too, not only on removal.
    std::function<void()> gone;
    void onDisable() override { gone(); }
};

// ---- The attack scenes ----

struct Scenes : Roadside {
    // The references can be tested after their objects are gone, as the tests do with root. The
    // animators are plain pointers, so they may be read only while the scene stands.
    struct Parts {
        eng::Ref<eng::Object> root, villain, dummy, detector, c1Object, c4Object;
        std::vector<eng::Animator*> c;  // C1.. by number - 1
        eng::Animator* v = nullptr;
    };

    // A scene of `Controller`, built as its template would be and started.
    template <class Controller>
    Parts build(Controller*& out, int civilians, bool marked = false) {
        Parts p;
        {
            // The block closes before the first frame, so the scene starts with its cast wired and
            // with the dummy and the detector already hidden.
            eng::World::BuildScope scope(world);
            eng::Object& root = world.create("RoadsideScene");
            p.root = root;
            // Only the whole-scene removal test, which has a row calling vp.FindPacks, asks for
            // this marker.
            if (marked) root.add<ComponentFinder>();
            Controller& s = root.add<Controller>();
            out = &s;
            auto part = [&](const char* name) -> eng::Object& { return world.create(name, &root); };
            p.villain = part("Villain");
            p.v = &p.villain->add<eng::Animator>(kVillain);
            s.Villian = *p.v;
            // CivilBubbleController has no C5, so its fifth entry stays null and it takes at most
            // four civilians; the others take five.
            eng::Ref<eng::Animator>* fields[] = {&s.C1, &s.C2, &s.C3, &s.C4, nullptr};
            if constexpr (!std::is_same_v<Controller, CivilBubbleController>) fields[4] = &s.C5;
            for (int i = 0; i < civilians; ++i) {
                eng::Object& o = part(("C" + std::to_string(i + 1)).c_str());
                p.c.push_back(&o.add<eng::Animator>(kPeople));
                *fields[i] = *p.c.back();
                // C1Object is a separate prop, so hiding it leaves the first civilian acting.
                // C4Object is the fourth civilian itself, and stays empty in a scene with fewer
                // than four.
                if (i == 0) p.c1Object = world.create("C1Prop", &root);
                if (i == 3) p.c4Object = o;
            }
            s.C1Object = p.c1Object;
            s.C4Object = p.c4Object;
            p.dummy = s.DummyVillian = part("DummyVillian");
            p.detector = s.Detector = part("Detector");
            p.dummy->setActive(false);
            p.detector->setActive(false);
        }
        // The civilians' opening states are set by the time this frame ends, so tests can read
        // them straight after build.
        frames(1);
        return p;
    }
    static std::vector<std::string> states(const Parts& p) {
        std::vector<std::string> out;
        for (auto* a : p.c) out.push_back(a->currentState());
        return out;
    }
    using States = std::vector<std::string>;
};

TEST_F(Scenes, TheGangsterThreatensTheFourAndShootsTheFirst) {
    CivilBubbleController* s;
    Parts p = build(s, 4);
    EXPECT_EQ(s->VP, &vp);
    EXPECT_EQ(states(p), (States{"Talk", "Talk2", "Listen", "Cheer"}));
    // The checks come at 2.05, 3.05, 9.05, 11.95 and 12.05 s, plus the frame in build, so the last
    // two pin the fourth civilian's exit to about 12 s.
    seconds(2.05);
    EXPECT_TRUE(p.dummy->activeSelf());
    EXPECT_TRUE(p.detector->activeSelf());
    EXPECT_EQ(p.v->currentState(), "Warning");
    seconds(1);
    EXPECT_EQ(states(p), (States{"Terrified", "Kneel", "Cry", "Praying"}));
    seconds(6);
    EXPECT_EQ(states(p), (States{"Death", "Kneel", "Cry", "RunEscape"}));
    EXPECT_EQ(p.v->currentState(), "KickGround");
    EXPECT_EQ(played("BulletShot"), 1);
    seconds(2.9);
    EXPECT_TRUE(p.c4Object->activeSelf());
    seconds(0.1);
    EXPECT_FALSE(p.c4Object->activeSelf());
}

TEST_F(Scenes, TheAxeMonsterStrikesAtThreeAndSmashesAtTwelve) {
    MonsterBubbleAxe* s;
    Parts p = build(s, 5);
    EXPECT_EQ(s->VP, &vp);
    EXPECT_EQ(states(p), (States{"Talk", "Talk2", "Listen", "Cheer", "Listen"}));
    // The waits add up to 2.9, 3.1, 10.1 and 12.1 s; the first two bracket the strike at 3 s.
    seconds(2.9);
    EXPECT_FALSE(p.dummy->activeSelf());
    seconds(0.2);
    EXPECT_TRUE(p.dummy->activeSelf());
    EXPECT_EQ(p.v->currentState(), "SwordKick");
    EXPECT_EQ(states(p), (States{"Cry", "Kneel", "Cry", "Cry", "Listen"}));
    seconds(7);
    EXPECT_EQ(p.v->currentState(), "JumpSlash");
    EXPECT_EQ(states(p)[0], "Death");
    seconds(2);
    EXPECT_EQ(p.v->currentState(), "Smash");
    EXPECT_FALSE(p.c4Object->activeSelf());
    EXPECT_EQ(played("DontKill_Girl"), 1);
}

// The gunman taken early: the cheer, then the rest of the story without him.
TEST_F(Scenes, AGangsterTakenBeforeTheShotLeavesTheTimelineRunning) {
    CivilBubbleController* s;
    Parts p = build(s, 4);
    // By now the dummy and the detector are out, but the shot has not been fired.
    seconds(2.5);
    p.villain->destroy();
    s->MainVillian_Death();
    EXPECT_FALSE(p.c1Object->activeSelf());
    EXPECT_EQ(states(p)[0], "Cheer");
    EXPECT_EQ(states(p)[1], "ClapHands");
    // This reaches 9.5 s, where the timeline has replaced the first civilian's cheer with Death
    // although no gunman is left to shoot.
    seconds(7);
    EXPECT_EQ(states(p)[0], "Death");
    EXPECT_EQ(states(p)[3], "RunEscape");
    EXPECT_EQ(world.hookErrors(), 0u);
}

TEST_F(Scenes, TheSwordMonsterTakenByAPowerEndsItsStoryAtItsNextMove) {
    MonsterBubble* s;
    Parts p = build(s, 5);
    seconds(2.05);
    EXPECT_EQ(p.v->currentState(), "JumpSlash");
    seconds(6.6);  // 8.65 s: ManKneel and C4 running
    EXPECT_EQ(states(p)[3], "RunEscape");
    p.villain->destroy();
    // Lets the removal finish, so the report comes when the villain no longer exists.
    frames(1);
    s->MainVillian_Death();
    EXPECT_EQ(states(p)[4], "Cheer");
    EXPECT_FALSE(reported());
    seconds(4.9);  // past 13.5 s: the story ended at 9.5 s, so C4 stays
    EXPECT_TRUE(p.c4Object->activeSelf());
    // The fall came at about 8.65 s, so the removal is due near 18.65 s and this wait ends near
    // 18.75 s.
    seconds(5.2);  // 10 s after the fall the scene goes
    EXPECT_FALSE(p.root);
}

TEST_F(Scenes, AFallenVillainsSceneCheersReportsAndGoesAfterItsDelay) {
    struct Case {
        const char* name;
        std::function<Parts(Scenes&, RoadsideScene*&)> make;
        int cheering;  // civilian number
        double removal;
        bool reports;
    };
    // Makes a builder for one controller type: the tag carries the type, which build deduces from
    // the pointer s, and the result is handed out as the common base so that all rows share one
    // signature.
    auto of = [](auto tag, int n) {
        return [n](Scenes& f, RoadsideScene*& out) {
            typename decltype(tag)::type* s;
            Parts p = f.build(s, n);
            out = s;
            return p;
        };
    };
    const Case cases[] = {
        {"gangster", of(std::type_identity<CivilBubbleController>{}, 4), 1, 12, true},
        {"sword monster", of(std::type_identity<MonsterBubble>{}, 5), 5, 10, false},
        {"axe monster", of(std::type_identity<MonsterBubbleAxe>{}, 5), 5, 12, true},
    };
    for (auto& k : cases) {
        SCOPED_TRACE(k.name);
        // The previous row's report may have left the latch down, which would read as a report in
        // this one.
        vp.isAvailable = true;
        RoadsideScene* s;
        Parts p = k.make(*this, s);
        seconds(20);  // the story is over
        // The row holds only a base pointer, so the casts find the controller whose
        // MainVillian_Death is to be called.
        auto fall = [&] {
            if (auto* g = dynamic_cast<CivilBubbleController*>(s)) g->MainVillian_Death();
            if (auto* m = dynamic_cast<MonsterBubble*>(s)) m->MainVillian_Death();
            if (auto* a = dynamic_cast<MonsterBubbleAxe*>(s)) a->MainVillian_Death();
        };
        fall();
        EXPECT_FALSE(p.c1Object->activeSelf());
        EXPECT_EQ(p.c[size_t(k.cheering - 1)]->currentState(), "Cheer");
        EXPECT_EQ(states(p)[1], "ClapHands");
        EXPECT_EQ(states(p)[2], "ClapHands");
        EXPECT_EQ(played("Clap"), 1);
        EXPECT_EQ(reported(), k.reports);
        fall();  // a second call cheers again; the offer ignores the second report
        // No time has passed between the two calls and the clip lasts 8 s, so both claps are still
        // among the voices.
        EXPECT_EQ(played("Clap"), 2);
        seconds(k.removal - 0.1);
        EXPECT_TRUE(p.root);
        seconds(0.2);
        EXPECT_FALSE(p.root);
        // Lets the 8 s claps run out, so that the next row counts only its own.
        seconds(15);
    }
}

// A villain that goes with its whole scene was not brought down: no cheer, no report, no coins.
TEST_F(Scenes, AVillainRemovedWithItsWholeSceneReportsNothing) {
    settings.set(keys::Coins, 0);
    struct Case {
        const char* name;
        std::function<void(Scenes&, Parts&)> remove;
    };
    const Case cases[] = {
        {"the scene's own removal", [](Scenes&, Parts& p) { p.root->get<CivilBubbleController>()->Disable(); }},
        {"the sweep at a mission start", [](Scenes& f, Parts&) { f.vp.FindPacks(); }},
        {"a scene load",
         [](Scenes& f, Parts&) {
             // The sound manager, the player and the offer's panel and cash label were made
             // persistent by the fixture, so they can still be read after this load.
             f.catalog.add("Other", [](eng::World& w) { w.create("Other"); });
             f.world.loadScene("Other");
         }},
    };
    for (auto& k : cases) {
        SCOPED_TRACE(k.name);
        CivilBubbleController* s;
        Parts p = build(s, 4, true);
        // The hook calls MainVillian_Death even when the villain goes down with its root, so the
        // controller itself has to tell that from a kill.
        p.villain->add<RemovalHook>().gone = [s] { s->MainVillian_Death(); };
        k.remove(*this, p);
        frames(1);
        EXPECT_FALSE(p.root);
        EXPECT_FALSE(reported());
        EXPECT_EQ(played("Clap"), 0);
        if (world.sceneName() == "Other") break;
    }
    // Gives coins that would be paid with a delay time to show.
    seconds(6);
    EXPECT_EQ(settings.get(keys::Coins), 0);
}

TEST_F(Scenes, AVillainDestroyedByAPowerStillReportsAsItGoes) {
    CivilBubbleController* s;
    Parts p = build(s, 4);
    p.villain->add<RemovalHook>().gone = [s] { s->MainVillian_Death(); };
    p.villain->destroy();
    // The removal, and with it the hook, has run by the end of this frame. The root is untouched,
    // which sets this apart from the removal of a whole scene.
    frames(1);
    EXPECT_TRUE(reported());
    EXPECT_EQ(played("Clap"), 1);
    EXPECT_TRUE(p.root);
}

// ---- The kill panel and the enemies' detector ----

TEST_F(Roadside, TheKillPanelSilencesTheGameThenPlaysItsJingleAndHidesItself) {
    eng::Object& panel = world.create("KillPanel");
    // Kept off while the fields are filled, so switching it on runs the panel's hooks with both
    // sources and the clip in place.
    panel.setActive(false);
    panel.add<eng::Animator>(statesFor({"Idle", "MosnKill"}));
    auto& k = panel.add<MonsterKillPanelDisable>();
    k.Player = world.create("Jingle").add<eng::AudioSource>();
    k.Soundmanager = world.create("Game").add<eng::AudioSource>();
    k.Collection = clip("Collection");
    panel.setActive(true);
    EXPECT_FALSE(k.Soundmanager->enabled());
    seconds(2.05);
    EXPECT_EQ(panel.get<eng::Animator>()->currentState(), "MosnKill");
    EXPECT_TRUE(k.Player->isPlaying());
    EXPECT_TRUE(k.Soundmanager->enabled());
    // The waits reach 5.45 s here and 5.55 s after the next, so the panel hides itself at about
    // 5.5 s.
    seconds(3.4);
    EXPECT_TRUE(panel.activeSelf());
    seconds(0.1);
    EXPECT_FALSE(panel.activeSelf());

    // Hidden by anyone before its jingle, it gives the game its sound back.
    panel.setActive(true);
    // Well short of the jingle at about 2 s, so the panel's own timeline has not yet given the
    // sound back.
    seconds(1);
    panel.setActive(false);
    EXPECT_TRUE(k.Soundmanager->enabled());
}

TEST_F(Roadside, TheDetectorShowsEnemiesOnlyWithinItsRadius) {
    auto& d = world.create("Detector").add<Monsters_detector>();
    const float at[] = {19.9f, 20, 20.1f, 50};
    for (float z : at) {
        eng::Object& e = world.create("Enemy");
        e.transform().setPosition({0, 0, z});
        // Each enemy starts in the opposite state to the one expected: those at 19.9 and 20
        // hidden, those at 20.1 and 50 shown. A detector that did nothing would fail all four, and
        // the one at 20 shows that the radius itself counts as inside.
        e.setActive(z > 20);
        d.enemies.push_back(e);
    }
    // A destroyed enemy stays in the list, and the detector must pass over it without a hook
    // error. It is the fifth entry, so the loop below leaves it out.
    eng::Object& gone = world.create("Gone");
    d.enemies.push_back(gone);
    gone.destroy();
    frames(2);
    const bool shown[] = {true, true, false, false};
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(d.enemies[i]->activeSelf(), shown[i]) << at[i];
}

}  // namespace
