/*
 * Runs the five day-opening zones through one shared set of steps, although their classes name
 * their fields and accept methods differently. zoneOf() picks the class for a day, rig() creates
 * the objects around it, and the returned OfferRig hides the differences behind `accept` and
 * `decline`. The tests then send a visitor in, press one of the two, advance simulated time and
 * read the settings. The INMISSION and Ambiguity flags in those settings are shared between zones:
 * an offer raises both, and while either is up no other offer appears.
 */
#include <functional>
#include <vector>

#include "DayZonesFixture.h"
#include "Scripts/missions/Day1_Opener.h"
#include "Scripts/missions/Markers.h"

namespace {

// One offer zone with everything it references, whichever of the five it is.
struct OfferRig {
    eng::Ref<eng::Object> rcc, fader, jobPanel, offerPanel;
    eng::RefList<eng::Object> vehicles;
    eng::Ref<eng::Canvas> playerCanvas;
    eng::Object* zone = nullptr;
    // Both call straight into the zone component and so may be used only while the zone object
    // exists.
    std::function<void()> accept, decline;
};

struct DayOffers : ZoneScene {
    // The accept method comes in as a member pointer because each class names its own, while
    // RejectionOK is common to them. Objects start in the state opposite to the one accepting
    // should leave: the vehicles and RCC on, the fader and both panels off. `wire` runs once the
    // component has been added, and before any visitor can be sent.
    template <class Zone>
    OfferRig rig(void (Zone::*acceptOp)(), const std::function<void(Zone&, OfferRig&)>& wire) {
        OfferRig r;
        r.rcc = obj("RCC");
        r.fader = obj("Fader", false);
        r.jobPanel = obj("JobPanel", false);
        r.offerPanel = obj("OfferPanel", false);
        r.vehicles = list("Vehicle", 2, true);
        r.playerCanvas = canvas("PlayerCanvas");
        r.zone = &obj("DayZone");
        Zone& z = r.zone->add<Zone>();
        wire(z, r);
        // Captures the component by reference and not the local `r`, which goes out of scope when
        // this function returns.
        r.accept = [&z, acceptOp] { (z.*acceptOp)(); };
        r.decline = [&z] { z.RejectionOK(); };
        return r;
    }

    // The zone of `day`, wired as the scene wires it.
    OfferRig zoneOf(int day) {
        // The wiring lambdas read `gm` and vp() during this call, so a test that wants a fresh
        // game manager must replace `gm` first. Day 5 is the default branch, which means that any
        // number outside 1 to 4 also yields the day 5 zone.
        switch (day) {
            case 1:
                return rig<Day1_Opener>(&Day1_Opener::AcceptMission1, [&](Day1_Opener& z, OfferRig& r) {
                    z.RCC = r.rcc, z.Fader = r.fader, z.JobPanel = r.jobPanel, z.Mission1Panel = r.offerPanel;
                    z.Vehicles = r.vehicles, z.GM = gm, z.Vp = vp(), z.PlayerCanvas = r.playerCanvas;
                });
            case 2:
                return rig<Day2_Opener>(&Day2_Opener::Day2AcceptMission, [&](Day2_Opener& z, OfferRig& r) {
                    z.Fader = r.fader, z.RCC = r.rcc, z.jobPAnel = r.jobPanel, z.Day2MPanel = r.offerPanel;
                    z.Vehicles = r.vehicles, z.Vp = vp(), z.PlayerCanvas = r.playerCanvas, z.GM = gm;
                });
            case 3:
                return rig<Day3_Opener>(&Day3_Opener::Day3AcceptMission, [&](Day3_Opener& z, OfferRig& r) {
                    z.Fader = r.fader, z.RCC = r.rcc, z.JobPanel = r.jobPanel, z.Day3MPanel = r.offerPanel;
                    z.Vehicles = r.vehicles, z.GM = gm, z.Vp = vp(), z.PlayerCanvas = r.playerCanvas;
                });
            case 4:
                return rig<Day4_Opener>(&Day4_Opener::Day4AcceptMission, [&](Day4_Opener& z, OfferRig& r) {
                    z.Fader = r.fader, z.RCC = r.rcc, z.JobPanel = r.jobPanel, z.Day4MPanel = r.offerPanel;
                    z.Vehicles = r.vehicles, z.GM = gm, z.Vp = vp(), z.PlayerCanvas = r.playerCanvas;
                });
            default:
                return rig<Day5_Opener>(&Day5_Opener::Day5AcceptMission, [&](Day5_Opener& z, OfferRig& r) {
                    z.Fader = r.fader, z.RCC = r.rcc, z.JobPanel = r.jobPanel, z.Day5MPanel = r.offerPanel;
                    z.Vehicles = r.vehicles, z.GM = gm, z.Vp = vp(), z.PlayerCanvas = r.playerCanvas;
                });
        }
    }
};

}  // namespace

TEST_F(DayOffers, AZoneOffersItsDayOnlyToThePlayerWhileNothingIsUnderWay) {
    struct Case {
        int inMission, ambiguity;
        const char* tag;
        bool offered;
    };
    // One offered case, then one change at a time: either flag alone is enough to refuse, and so
    // is a tag that differs only in case.
    const std::vector<Case> cases{
        {0, 0, "Player", true},    {1, 0, "Player", false}, {0, 1, "Player", false},
        {0, 0, "Untagged", false}, {0, 0, "player", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag + std::to_string(c.inMission) + std::to_string(c.ambiguity));
        OfferRig zone = zoneOf(2);
        // The flags are written anew for each case because an offer leaves both at 1. Without
        // this, the cases after the first would be refused for the wrong reason.
        settings.set(keys::INMISSION, c.inMission);
        settings.set(keys::Ambiguity, c.ambiguity);
        world.sendTriggerEnter(*zone.zone, visitor(c.tag));
        EXPECT_EQ(on(zone.offerPanel), c.offered);
        // An offer raises both flags; a refusal must leave them exactly as they were, so a 1 stays
        // 1 and a 0 stays 0.
        EXPECT_EQ(key(keys::INMISSION), c.offered ? 1 : c.inMission);
        EXPECT_EQ(key(keys::Ambiguity), c.offered ? 1 : c.ambiguity);
    }
}

TEST_F(DayOffers, AnOfferShownShutsEveryOtherZone) {
    OfferRig day1 = zoneOf(1), day5 = zoneOf(5);
    eng::Collider& player = visitor("Player");
    world.sendTriggerEnter(*day1.zone, player);
    // The second zone is entered without a frame in between, so the first offer has to raise the
    // flags at once for this one to be refused.
    world.sendTriggerEnter(*day5.zone, player);
    EXPECT_TRUE(on(day1.offerPanel));
    EXPECT_FALSE(on(day5.offerPanel));
}

// Each day by its own zone: the fade, the job screen with the day written 1.5 s after the press, the day 4 s later.
TEST_F(DayOffers, AcceptingADayFadesToItsJobScreenThenStartsIt) {
    for (int day = 1; day <= 5; ++day) {
        SCOPED_TRACE(day);
        // Replaced before zoneOf(), which wires the current `gm` into the zone.
        gm = &laterVisit();
        // Cleared so that the day written later cannot be mistaken for the one left by the
        // previous pass.
        settings.set(keys::CDay, 0);
        settings.set(keys::OnRoad, 0);
        // Stands for a roadside scene, marked by its ComponentFinder. The Ref reads as empty once
        // the object has been destroyed, which is how its removal is seen below.
        eng::Ref<eng::Object> villainScene = obj("RoadsideVillain");
        villainScene->add<ComponentFinder>();
        OfferRig zone = zoneOf(day);
        world.sendTriggerEnter(*zone.zone, visitor("Player"));
        // Slowed on purpose, so that a time scale of 1 after the press proves that accepting
        // restored it.
        world.setTimeScale(0.5f);

        zone.accept();
        EXPECT_EQ(world.timeScale(), 1);
        EXPECT_FALSE(on(zone.offerPanel));
        EXPECT_FALSE(zone.playerCanvas->enabled());
        EXPECT_TRUE(on(zone.fader));
        EXPECT_EQ(key(keys::OnRoad), 1);
        frames(1);
        EXPECT_FALSE(villainScene);  // the roadside scenes are cleared at once

        // Brackets the 1.5 s fade: at about 1.4 s nothing has been written yet, and at about 1.55
        // s the day and the job screen are there.
        seconds(1.4);
        EXPECT_EQ(key(keys::CDay), 0);
        seconds(0.15);
        EXPECT_EQ(key(keys::CDay), day);
        EXPECT_FALSE(on(zone.fader));
        EXPECT_FALSE(on(zone.rcc));
        EXPECT_TRUE(allOn(zone.vehicles, false));
        EXPECT_TRUE(on(zone.jobPanel));

        // Brackets the further 4 s. Counted from the press, the day is due at 5.5 s; the checks
        // fall at about 5.45 s and 5.6 s. Until then the setting already holds the day while the
        // manager's CurrentDay is still 0.
        seconds(3.9);
        EXPECT_EQ(gm->CurrentDay, 0);
        seconds(0.15);
        EXPECT_FALSE(on(zone.jobPanel));
        EXPECT_EQ(gm->CurrentDay, day);
    }
}

TEST_F(DayOffers, DecliningCostsTwentyCoinsOrNothingWithFewerAndReArmsTheOffers) {
    struct Case {
        int coins, left;
    };
    // The cost is 20, taken whole or not at all: 19 stays 19, exactly 20 goes to 0, and 135
    // becomes 115.
    for (const Case c : {Case{19, 19}, Case{20, 0}, Case{135, 115}}) {
        SCOPED_TRACE(c.coins);
        gm = &laterVisit();
        settings.set(keys::Coins, c.coins);
        OfferRig zone = zoneOf(3);
        // At the wheel of a car he did not take from foot, the re-arm clears the flags and arms no countdown.
        vp().PlayerWalking = false;
        vp().StateChange = false;
        world.sendTriggerEnter(*zone.zone, visitor("Player"));
        zone.decline();
        EXPECT_FALSE(on(zone.offerPanel));
        EXPECT_EQ(key(keys::Coins), c.left);
        EXPECT_EQ(gm->Cash->text, std::to_string(c.left));

        // The flags stay up until the re-arm clears them, so no zone offers anything meanwhile.
        seconds(39);
        EXPECT_EQ(key(keys::INMISSION), 1);
        EXPECT_EQ(key(keys::Ambiguity), 1);
        // Brings the wait to 40.1 s after the refusal, so the re-arm must fall between 39 s and
        // there.
        seconds(1.1);
        EXPECT_EQ(key(keys::INMISSION), 0);
        EXPECT_EQ(key(keys::Ambiguity), 0);
    }
}
