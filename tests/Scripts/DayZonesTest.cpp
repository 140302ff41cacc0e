/*
 * Checks the trigger zones of days one to four: who sets them off, what they switch on and off,
 * and after what delay. Each test sends a visitor with the wrong tag as well as the right one, so
 * that a zone reacting to just anybody would fail. Delays are pinned by looking shortly before and
 * shortly after the moment they should end. Where two days share a behaviour, a table holds a
 * builder for each day's component and the same steps run over both, with a fresh game manager
 * each time.
 */
#include <functional>
#include <vector>

#include "DayZonesFixture.h"
#include "Engine/audio/AudioSource.h"
#include "Scripts/missions/Day1_Checker.h"
#include "Scripts/missions/Day1_Starter.h"
#include "Scripts/missions/Day2Initializer.h"
#include "Scripts/missions/Day2trr.h"
#include "Scripts/missions/InspectCollider.h"

namespace {

using DayZones = ZoneScene;

}  // namespace

TEST_F(DayZones, ACheckpostZoneBringsTheFirstCarOnceThePlayerArrivesAndGoesOff) {
    struct Case {
        int day;
        // The two classes keep the object they switch off under different field names, so each row
        // wires its own and returns the component through the common base.
        std::function<eng::Component&(eng::Object& zone, eng::Object& closes, GameManager& gm)> build;
    };
    const std::vector<Case> cases{
        {1,
         [](eng::Object& zone, eng::Object& closes, GameManager& gm) -> eng::Component& {
             auto& c = zone.add<Day1_Checker>();
             c.GM = gm, c.TjisObject = closes;
             return c;
         }},
        {4,
         [](eng::Object& zone, eng::Object& closes, GameManager& gm) -> eng::Component& {
             auto& c = zone.add<Day4_Checker>();
             c.GM = gm, c.Checker = closes;
             return c;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.day);
        gm = &laterVisit();
        gm->CurrentDay = c.day;
        eng::Object& zone = obj("CheckpostZone");
        // The zone is passed as the object to close too, which is why the zone itself is expected
        // to go off after the player's arrival.
        c.build(zone, zone, *gm);
        // The wrong visitor must neither bring a car nor use up the zone, which the player still
        // needs to find active.
        world.sendTriggerEnter(zone, visitor("EscapedTruck"));
        EXPECT_EQ(gm->CurrentCar, 0);
        EXPECT_TRUE(zone.activeSelf());
        world.sendTriggerEnter(zone, visitor("Player"));
        EXPECT_EQ(gm->CurrentCar, 1);
        EXPECT_FALSE(zone.activeSelf());
    }
}

TEST_F(DayZones, PickingUpTheScannerOpensTheCheckpostAndPointsTheWayForSixSeconds) {
    eng::Object& zone = obj("ScannerZone");
    auto& starter = zone.add<Day1_Starter>();
    starter.Scanner = obj("Scanner");
    starter.ParticleSys = obj("ParticleSys");
    starter.Checker = obj("Checker", false);
    starter.LateArrows = obj("LateArrows", false);
    starter.Grab = obj("Grab").add<eng::AudioSource>();
    starter.Grab->clip = gm->BG_Sound->clip;
    starter.Gm = gm;

    // Taken as a baseline because the scene may already have delayed calls waiting. An equal count
    // afterwards shows that the untagged visitor scheduled nothing.
    const size_t pending = world.pendingCalls();
    world.sendTriggerEnter(zone, visitor("Untagged"));
    EXPECT_TRUE(on(starter.Scanner));
    EXPECT_EQ(world.pendingCalls(), pending);

    world.sendTriggerEnter(zone, visitor("Player"));
    EXPECT_FALSE(on(starter.Scanner));
    EXPECT_TRUE(starter.Grab->isPlaying());
    // The scanner goes at once, but the checkpost opens only between 0.45 s and 0.55 s after the
    // pickup.
    seconds(0.45);
    EXPECT_FALSE(on(starter.Checker));
    seconds(0.1);
    EXPECT_TRUE(on(starter.Checker));
    EXPECT_FALSE(on(starter.ParticleSys));
    EXPECT_TRUE(on(gm->Scanner_Diag));
    EXPECT_TRUE(on(starter.LateArrows));
    // The arrows appear with the checkpost at about 0.5 s and last six seconds, so they should go
    // at about 6.5 s. The checks fall at 6.45 s and 6.65 s.
    seconds(5.9);
    EXPECT_TRUE(on(starter.LateArrows));
    seconds(0.2);
    EXPECT_FALSE(on(starter.LateArrows));
}

// Switched off by its own start, it still answers: only the checkpost carries the tag it looks for.
TEST_F(DayZones, TheInspectionReachShowsACarsButtonsNearItAndHidesThemAway) {
    eng::Object& player = obj("PlayerReach");
    auto& reach = player.add<InspectCollider>();
    reach.GM = gm;
    // Lets the component's start run, after which it must be disabled; the trigger events below
    // are then sent to a disabled component.
    frames(1);
    EXPECT_FALSE(reach.enabled());

    // Selects whose buttons are shown: with car 1 current, it is Car1_Items that must react.
    gm->CurrentCar = 1;
    world.sendTriggerEnter(player, visitor("Player"));
    EXPECT_FALSE(on(gm->Car1_Items));
    eng::Collider& point = visitor("InsCollider");
    world.sendTriggerEnter(player, point);
    EXPECT_TRUE(on(gm->Car1_Items));
    world.sendTriggerExit(player, visitor("Untagged"));
    // Hiding need not be immediate, so the wrong visitor's exit gets the same three seconds as the
    // right one's below. A shorter wait here could miss a late hide.
    seconds(3);
    EXPECT_TRUE(on(gm->Car1_Items));
    world.sendTriggerExit(player, point);
    seconds(3);
    EXPECT_FALSE(on(gm->Car1_Items));
}

TEST_F(DayZones, ACarChoiceZoneFadesToTheDaysCarAndDoesSoAtEachEntry) {
    struct Case {
        int day;
        std::function<eng::Component&(eng::Object& zone, ZoneScene& s)> build;
        // Pointers to members rather than objects, because each case gets a new game manager and
        // the cars must be looked up in the current one.
        eng::Ref<eng::Object> GameManager::*chosen;
        eng::Ref<eng::Object> GameManager::*other;
    };
    struct Rig {
        eng::Ref<eng::Object> dummyVan, particle, fader, d3Collider;
        eng::RefList<eng::Object> playerItems, carItems;
    };
    // The builders capture this by reference, so it has to be declared before them and filled
    // again for each case before its builder is called.
    Rig r;
    const std::vector<Case> cases{
        {2,
         [&](eng::Object& zone, ZoneScene& s) -> eng::Component& {
             auto& z = zone.add<Day2Initializer>();
             z.DummyVan = r.dummyVan, z.Particle = r.particle, z.PlayerItems = r.playerItems;
             z.CarItems = r.carItems, z.GM = s.gm, z.Fader = r.fader;
             return z;
         },
         &GameManager::Jeep, &GameManager::Lambo},
        {3,
         [&](eng::Object& zone, ZoneScene& s) -> eng::Component& {
             auto& z = zone.add<Day3_initializer>();
             z.DummyVan = r.dummyVan, z.D3Collider = r.d3Collider, z.Fader = r.fader, z.Particle = r.particle;
             z.PlayerItems = r.playerItems, z.CarItems = r.carItems, z.GM = s.gm;
             return z;
         },
         &GameManager::Lambo, &GameManager::Jeep},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.day);
        gm = &laterVisit();
        (gm->*c.chosen)->setActive(false);
        (gm->*c.other)->setActive(true);
        // The values follow the order in which Rig declares its fields, and the first four share a
        // type, so a swap would compile unnoticed. Each object starts in the state opposite to the
        // one expected after the fade, except the D3 collider, which stays off on day 2.
        r = {obj("DummyVan"),
             obj("Particle"),
             obj("Fader", false),
             obj("D3Collider", false),
             list("PlayerItem", 2, true),
             list("CarItem", 2, false)};
        eng::Object& zone = obj("CarChoice");
        c.build(zone, *this);

        world.sendTriggerEnter(zone, visitor("Untagged"));
        EXPECT_FALSE(on(r.fader));
        // The second entry shows that the zone is still armed. By then the van and the particle
        // are already off, so it is the fader and the items, put back below, that prove the
        // repeat.
        for (int entry = 1; entry <= 2; ++entry) {
            SCOPED_TRACE(entry);
            world.sendTriggerEnter(zone, visitor("Player"));
            EXPECT_TRUE(on(r.fader));
            EXPECT_FALSE(on(r.particle));
            // The swap waits for the fade: the player's items are still on at 1.4 s and gone by
            // 1.55 s.
            seconds(1.4);
            EXPECT_TRUE(allOn(r.playerItems, true));
            seconds(0.15);
            EXPECT_FALSE(on(r.fader));
            EXPECT_FALSE(on(r.dummyVan));
            EXPECT_TRUE(allOn(r.playerItems, false));
            EXPECT_TRUE(allOn(r.carItems, true));
            EXPECT_TRUE(on(gm->*c.chosen));
            EXPECT_FALSE(on(gm->*c.other));
            // Only the day 3 builder wires this collider, so on day 2 it must remain off.
            EXPECT_EQ(on(r.d3Collider), c.day == 3);
            // Put back as the player might find it again: the zone does not end itself.
            for (auto& o : r.playerItems) o->setActive(true);
            for (auto& o : r.carItems) o->setActive(false);
        }
    }
}

TEST_F(DayZones, TheTruckReachingItsEscapePointLosesDayTwo) {
    eng::Object& escape = obj("EscapePoint");
    escape.add<Day2trr>().GM = gm;
    // The player reaching the same point must not lose the day; only the truck's tag does.
    world.sendTriggerEnter(escape, visitor("Player"));
    EXPECT_FALSE(on(gm->DeafeatCut));
    world.sendTriggerEnter(escape, visitor("EscapedTruck"));
    EXPECT_TRUE(on(gm->DeafeatCut));
    // The defeat scene comes on at once, while the failure screen is looked for only after this
    // wait.
    seconds(11.6);
    EXPECT_TRUE(on(gm->Failed_Screen));
}
