/*
 * Checks a set of small scene components by showing and hiding objects, sending trigger enters and
 * stepping the clock. The tests depend on when hooks run: fields are filled while the object is
 * hidden, inside a build scope or before the first frame, so that the start and enable hooks find
 * them set. Several tests also look at hookErrors or pendingCalls, which catch a failed hook or a
 * leftover timed call even when the visible result is right.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Engine/animation/Animator.h"
#include "Engine/audio/AudioSource.h"
#include "Engine/audio/AudioSystem.h"
#include "Engine/physics/Collider.h"
#include "Engine/physics/Rigidbody.h"
#include "Engine/scene/WorldFixture.h"
#include "Engine/ui/Label.h"
#include "Scripts/missions/ArrowsOff.h"
#include "Scripts/missions/AutoClose.h"
#include "Scripts/missions/ConsiderJail.h"
#include "Scripts/missions/Disablethisno.h"
#include "Scripts/missions/Dooropener.h"
#include "Scripts/missions/IGVenture.h"
#include "Scripts/missions/LateDead.h"
#include "Scripts/missions/MAlert.h"
#include "Scripts/missions/MapEnabler.h"
#include "Scripts/missions/Markers.h"
#include "Scripts/missions/Mass.h"
#include "Scripts/missions/OnEnable_Depreciate.h"
#include "Scripts/missions/PlayerTrigg.h"
#include "Scripts/missions/Player_MapEnabler.h"
#include "Scripts/missions/Timer.h"
#include "Scripts/missions/ZombieGirlFakeController.h"

namespace {

struct Helpers : ::testing::Test, WorldFixture {
    // A collider standing for whoever walks into a trigger.
    eng::Collider& visitor(const char* tag) {
        auto& o = world.create(std::string(tag) + " visitor");
        o.tag = tag;
        return o.add<eng::BoxCollider>();
    }
    // Components added to a hidden object wait for it to be shown, so a test can fill their fields
    // first and choose when the enable hook runs.
    eng::Object& hidden(const char* name) {
        auto& o = world.create(name);
        o.setActive(false);
        return o;
    }
    // The clips are left empty because these tests look only at the name of the current state.
    static eng::ControllerPtr controller(std::vector<const char*> states) {
        auto c = std::make_shared<eng::AnimatorController>();
        for (auto s : states) c->addState(s, std::make_shared<eng::AnimationClip>());
        return c;
    }
};

}  // namespace

// Objects that go off by themselves: when the clock starts, and after how long.
TEST_F(Helpers, SelfClosingObjectsGoOffAfterTheirDelay) {
    struct Case {
        const char* name;
        double delay;
        std::function<void(eng::Object& self, eng::Object& watched)> build;  // `watched` is what goes off
        bool selfGoesOff;
    };
    // ArrowsOff is the one that hides another object, so its false picks the arrow as the object
    // to watch. LateDead is started by a method call and not by a hook, so its 4 s run from that
    // call.
    const std::vector<Case> cases{
        {"ArrowsOff", 6, [](eng::Object& self, eng::Object& arrow) { self.add<ArrowsOff>().Arrow = arrow; }, false},
        {"AutoClose", 3, [](eng::Object& self, eng::Object&) { self.add<AutoClose>().CloseTime = 3; }, true},
        {"Disablethisno", 1.5, [](eng::Object& self, eng::Object&) { self.add<Disablethisno>(); }, true},
        {"OnEnable_Depreciate", 5, [](eng::Object& self, eng::Object&) { self.add<OnEnable_Depreciate>(); }, true},
        {"LateDead", 4, [](eng::Object& self, eng::Object&) { self.add<LateDead>().LateDeadGangster(); }, true},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        eng::Object* self;
        eng::Object* arrow;
        {
            eng::World::BuildScope scene(world);  // fields are set before any hook runs, as a scene does
            self = &world.create(c.name);
            arrow = &world.create("Arrow");
            c.build(*self, *arrow);
        }
        eng::Object& watched = c.selfGoesOff ? *self : *arrow;
        // Looks 0.1 s either side of the delay; for Disablethisno that is at 1.4 and 1.6 s.
        seconds(c.delay - 0.1);
        EXPECT_TRUE(watched.activeSelf());
        seconds(0.2);
        EXPECT_FALSE(watched.activeSelf());
    }
    EXPECT_EQ(world.hookErrors(), 0u);
}

TEST_F(Helpers, AutoCloseCountsAgainFromEachShowing) {
    auto& popup = hidden("popup");
    popup.add<AutoClose>().CloseTime = 2;
    popup.setActive(true);
    seconds(1);
    popup.setActive(false);
    popup.setActive(true);
    // By the end of this wait 2.5 s have passed since the first showing, so a first count still
    // alive would have closed the popup. The second count is then 1.5 s old and ends at 2 s.
    seconds(1.5);
    EXPECT_TRUE(popup.activeSelf());  // the first count ended with the first showing
    seconds(0.6);
    EXPECT_FALSE(popup.activeSelf());
}

TEST_F(Helpers, ConsiderJailShownAgainHidesItsButtonsAndTheEarlierCallShowsThemAtItsOwnTime) {
    auto& home = world.create("HomeBT");
    auto& watch = world.create("WatchBT");
    auto& screen = hidden("jail");
    auto& jail = screen.add<ConsiderJail>();
    jail.HomeBT = home;
    jail.WatchBT = watch;
    screen.setActive(true);
    EXPECT_FALSE(home.activeSelf());
    EXPECT_FALSE(watch.activeSelf());
    seconds(5);
    screen.setActive(false);
    screen.setActive(true);
    // Unlike with AutoClose, hiding the screen does not end the wait. The second showing is only
    // 3.1 s old here, yet the call made by the first one brings the buttons back.
    seconds(3.1);  // 8 s after the first showing
    EXPECT_TRUE(home.activeSelf());
    EXPECT_TRUE(watch.activeSelf());
}

TEST_F(Helpers, TriggersAnswerOnlyThePlayer) {
    auto& garage = world.create("Garage");
    auto& door = garage.add<eng::Animator>(controller({"Closed", "Garage"}));
    auto& zone = world.create("DoorZone");
    zone.add<Dooropener>().GaragaeDoor = door;
    auto& circle = world.create("Circle");
    auto& spot = world.create("Spot");
    spot.add<PlayerTrigg>().Circle = circle;
    frames(1);

    // The civilian goes first, while door and circle are untouched, so a wrong answer to him can't
    // be hidden by the right one to the player.
    auto& civilian = visitor("Boy");
    world.sendTriggerEnter(zone, civilian);
    world.sendTriggerEnter(spot, civilian);
    EXPECT_NE(door.currentState(), "Garage");
    EXPECT_TRUE(circle.activeSelf());

    auto& player = visitor("Player");
    world.sendTriggerEnter(zone, player);
    world.sendTriggerEnter(spot, player);
    EXPECT_EQ(door.currentState(), "Garage");
    EXPECT_FALSE(circle.activeSelf());
}

TEST_F(Helpers, MAlertNoticesThePlayerThenLooksAwayForFiveSeconds) {
    auto& zone = world.create("alert");
    auto& alert = zone.add<MAlert>();
    EXPECT_TRUE(alert.caninter);
    world.sendTriggerEnter(zone, visitor("Untagged"));
    EXPECT_TRUE(alert.caninter);
    auto& player = visitor("Player");
    world.sendTriggerEnter(zone, player);
    EXPECT_FALSE(alert.caninter);
    seconds(2);
    world.sendTriggerEnter(zone, player);  // while looking away: no second timed call
    // The two waits reach 4.9 and 5.1 s from the first notice. Had the second enter counted, the
    // alert would come back at 7 s instead, or a call due then would still be pending at the end.
    seconds(2.9);
    EXPECT_FALSE(alert.caninter);
    seconds(0.2);
    EXPECT_TRUE(alert.caninter);
    EXPECT_EQ(world.pendingCalls(), 0u);
}

TEST_F(Helpers, ThePhoneRingsThenOffersThePickUpWithAnAlert) {
    auto clip = [](const char* name) {
        auto c = std::make_shared<eng::AudioClip>();
        c->name = name;
        c->sampleRate = 1000;
        // 10000 samples at 1000 a second outlast the 3.1 s of the test, so the ring is still
        // sounding when the alert comes and has to be stopped by the swap, not by running out.
        c->samples.assign(10000, 100);
        return c;
    };
    auto& pick = world.create("PickBT");
    auto& phone = world.create("IG_Calling");
    auto& source = phone.add<eng::AudioSource>();
    auto& call = phone.add<IGVenture>();
    call.AS = source;
    call.PhoneRing = clip("ring");
    call.Alert = clip("alert");
    call.PickBT = pick;
    frames(1);
    EXPECT_FALSE(pick.activeSelf());
    EXPECT_EQ(source.clip->name, "ring");
    EXPECT_TRUE(source.isPlaying());
    seconds(3.1);
    EXPECT_TRUE(pick.activeSelf());
    EXPECT_EQ(source.clip->name, "alert");
    EXPECT_EQ(world.system<eng::AudioSystem>().voices().size(), 1u);  // the ring gave way
}

TEST_F(Helpers, MapPanelsBringTheirCameraAndMapAndTakeThemAway) {
    auto& cam = hidden("MapCam");
    auto& map = hidden("Map");
    auto& panel = hidden("MapPanel");
    auto& enabler = panel.add<MapEnabler>();
    enabler.Cam = cam;
    enabler.Req_Map = map;
    auto& cam2 = hidden("PlayerMapCam");
    auto& map2 = hidden("PlayerMap");
    auto& panel2 = hidden("BigMap");
    auto& player = panel2.add<Player_MapEnabler>();
    player.Cam = cam2;
    player.Map = map2;

    for (bool on : {true, false, true}) {
        panel.setActive(on);
        panel2.setActive(on);
        for (auto* o : {&cam, &map, &cam2, &map2}) EXPECT_EQ(o->activeSelf(), on) << o->name;
    }
    // Unloading with the camera already gone is no error.
    cam.destroy();
    // One panel loses its camera and the other its map, so each is hidden with one reference gone
    // and one still there. The frame after this lets the destruction take effect first.
    map2.destroy();
    frames(1);
    panel.setActive(false);
    panel2.setActive(false);
    EXPECT_EQ(world.hookErrors(), 0u);
}

TEST_F(Helpers, MassLowersTheCentreOfMassByAMetre) {
    auto& car = world.create("car");
    auto& body = car.add<eng::Rigidbody>();
    // Set before Mass is added, because its start shifts the centre it finds: y goes from 0.25 to
    // -0.75 and the other axes stay. These values are exact in binary, so a plain comparison
    // works.
    body.setCenterOfMass({0.5f, 0.25f, -1});
    car.add<Mass>();
    frames(1);
    EXPECT_EQ(body.centerOfMass(), eng::Vec3(0.5f, -0.75f, -1));
}

TEST_F(Helpers, TimerCountsDownOncePerFrameAndKeepsTheLastShownValue) {
    constexpr float dt = 1.0f / 16;  // exact in binary, so the count lands on the values below
    auto& hud = world.create("hud");
    auto& label = hud.add<eng::Label>();
    auto& timer = hud.add<Timer>();
    timer.startText = label;
    auto run = [&](int n) {
        for (int i = 0; i < n; ++i) world.step(dt);
    };
    run(1);  // the start hook, then the first frame
    EXPECT_TRUE(timer.canTime);
    EXPECT_FLOAT_EQ(timer.timeLeft, 10 - dt);
    EXPECT_EQ(label.text, "10");
    // This makes 148 frames, and 10 - 148/16 = 0.75. Four more give 0.5, and eight more, at frame
    // 160, give exactly 0.
    run(147);
    EXPECT_FLOAT_EQ(timer.timeLeft, 0.75f);
    EXPECT_EQ(label.text, "1");
    run(4);
    EXPECT_EQ(label.text, "1");  // 0.5 rounds away from zero
    run(8);
    EXPECT_EQ(timer.timeLeft, 0);
    EXPECT_EQ(label.text, "0");
    EXPECT_TRUE(timer.canTime);  // zero is not below it
    run(1);
    EXPECT_FALSE(timer.canTime);
    EXPECT_EQ(label.text, "0");  // not "-0"
    // Frame 161 took the count to -1/16 and cleared canTime, so 60 more frames must leave both
    // count and label as they are.
    run(60);
    EXPECT_EQ(timer.timeLeft, -dt);
    EXPECT_EQ(label.text, "0");
}

TEST_F(Helpers, TheZombieDecoyGivesWayToTheRealZombieOnce) {
    auto& real = hidden("ZombieGirlAI");
    auto& cube = hidden("detectCube");
    auto& decoy = hidden("ZombieGirlFake");
    auto& animator = decoy.add<eng::Animator>(controller({"Idle", "SwordKick"}));
    auto& fake = decoy.add<ZombieGirlFakeController>();
    fake.ZombieGirlAI = real;
    fake.detectCube = cube;
    decoy.setActive(true);
    EXPECT_EQ(animator.currentState(), "SwordKick");
    EXPECT_TRUE(cube.activeSelf());

    // Someone else's touch leaves the decoy up. The player's shows the real zombie and hides decoy
    // and cube within the same enter, with no frame in between.
    world.sendTriggerEnter(decoy, visitor("Girl"));
    EXPECT_TRUE(decoy.activeSelf());
    world.sendTriggerEnter(decoy, visitor("Player"));
    EXPECT_TRUE(real.activeSelf());
    EXPECT_FALSE(decoy.activeSelf());
    EXPECT_FALSE(cube.activeSelf());
    EXPECT_EQ(world.hookErrors(), 0u);
}

TEST_F(Helpers, TheQuietComponentsAttachAndChangeNothing) {
    auto& scene = world.create("VillainScene");
    scene.add<ComponentFinder>();
    scene.add<Destroyerthis>();
    scene.add<WaterPump>();
    // The trigger and the two frames give each component its chance to act; the checks then ask
    // for an object still shown and no timed call waiting.
    world.sendTriggerEnter(scene, visitor("Player"));
    frames(2);
    EXPECT_EQ(world.findFirst<ComponentFinder>(), scene.get<ComponentFinder>());
    EXPECT_TRUE(scene.activeSelf());
    EXPECT_EQ(world.pendingCalls(), 0u);
}
