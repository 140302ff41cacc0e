/*
 * Runs the small mission scripts one at a time in a bare world: each test creates the objects a
 * script needs, sets its references, then lets time pass or calls its methods and looks at which
 * objects are on. Timed behaviour is checked just before and just after the moment it is due.
 * Where a script acts as soon as it starts, its references must be in place first, through a
 * BuildScope or by adding it to an object that is still inactive.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "Engine/graphics/Renderers.h"
#include "Engine/scene/WorldFixture.h"
#include "Kits/traffic/TrafficAgents.h"
#include "Scripts/missions/CarBarOpener.h"
#include "Scripts/missions/Car_Referencer.h"
#include "Scripts/missions/EnableTraffic.h"
#include "Scripts/missions/PoliceLightsBlink.h"
#include "Scripts/missions/RCC_CamEnabler.h"
#include "Scripts/missions/TrafficController.h"
#include "Scripts/missions/TrafficTrigger.h"
#include "Scripts/missions/Wheels_Rotation.h"

namespace {

struct AddOns : ::testing::Test, WorldFixture {
    // Runs after every test here while the world still exists, as the base is destroyed later, so
    // an error inside a script's hook fails the test even if its own checks passed.
    ~AddOns() override { EXPECT_EQ(world.hookErrors(), 0u); }
    // A script added to such an object does not act until setActive(true), which leaves time to
    // fill in its lists.
    eng::Object& hidden(const char* name, eng::Object* parent = nullptr) {
        eng::Object& o = world.create(name, parent);
        o.setActive(false);
        return o;
    }
    eng::RefList<eng::Object> group(const char* name, int n, bool active) {
        eng::RefList<eng::Object> l;
        for (int i = 0; i < n; ++i) {
            eng::Object& o = world.create(name + std::to_string(i));
            o.setActive(active);
            l.push_back(o);
        }
        return l;
    }
    // An empty list gives true, so the groups tested must have members.
    static bool all(const eng::RefList<eng::Object>& l, bool active) {
        for (auto& o : l)
            if (o->activeSelf() != active) return false;
        return true;
    }
};

}  // namespace

TEST_F(AddOns, PoliceLightsTakeTurnsEveryHalfSecondAndOutliveTheirPanel) {
    PoliceLightsBlink* lights;
    eng::Object* panel;
    {
        eng::World::BuildScope scene(world);
        panel = &world.create("LightBar");
        lights = &world.create("Sirens").add<PoliceLightsBlink>();
        // The lights hang under the panel but the script sits on another object, so hiding the
        // panel does not stop the blinking. activeSelf reads a light's own switch, whatever its
        // parent's state.
        lights->redLight = world.create("RedLight", panel);
        lights->blueLight = world.create("BlueLight", panel);
    }
    // Every reading also checks that exactly one of the two lights is on.
    auto redLit = [&] {
        EXPECT_NE(lights->redLight->activeSelf(), lights->blueLight->activeSelf());
        return lights->redLight->activeSelf();
    };
    frames(1);
    EXPECT_TRUE(redLit());
    // Halfway through each half second: red, blue, red, blue... with the panel hidden over the second and third.
    for (int half = 0; half < 8; ++half) {
        SCOPED_TRACE(half);
        if (half == 2) panel->setActive(false);
        if (half == 5) panel->setActive(true);
        // The first quarter second puts the readings at about 0.25, 0.75, 1.25 s and so on, as far
        // as possible from the changes, so a frame more or less cannot alter the result.
        seconds(half == 0 ? 0.25 : 0.5);
        EXPECT_EQ(redLit(), half % 2 == 0);
    }
    EXPECT_TRUE(panel->activeSelf());
}

TEST_F(AddOns, AWheelTurnsOnlyOnScreenAndSlowsWhileItsCarWaits) {
    eng::Camera* camera;
    eng::TrafficCar* ai;
    Wheels_Rotation* wheel;
    {
        eng::World::BuildScope scene(world);
        eng::Object& cam = world.create("Camera");
        cam.transform().setPosition({0, 1, -10});  // looking along +z, at the car
        camera = &cam.add<eng::Camera>();
        eng::Object& car = world.create("TrafficCar");
        ai = &car.add<eng::TrafficCar>();
        eng::Object& w = world.create("Wheel_FL", &car);
        // Whether the wheel is on screen depends on something being drawn, hence the renderer.
        w.add<eng::MeshRenderer>();
        wheel = &w.add<Wheels_Rotation>();
        wheel->reverse = true;
    }
    frames(1);
    EXPECT_EQ(wheel->_trafficController, ai);
    EXPECT_FLOAT_EQ(wheel->rotation_value, -800);

    eng::Transform& t = wheel->transform();
    t.setLocalRotation(eng::Quat(1, 0, 0, 0));
    frames(1);
    // 800 degrees a second backwards is about -13.3 degrees in one frame of a sixtieth.
    const eng::Quat oneFrame = eng::fromEuler({-800.0f / 60, 0, 0});
    // A quaternion and its negative are the same rotation, so the size of the dot product is
    // compared with 1, not its sign.
    EXPECT_GT(std::abs(glm::dot(t.localRotation(), oneFrame)), 0.99999f);

    ai->temporaryStop = true;
    frames(60);
    // Each frame takes off 2/60 of what is left: -800, about -773, about -748, down to about -105
    // after sixty.
    EXPECT_NEAR(wheel->rotation_value / -800, std::pow(1 - 2.0f / 60, 60), 0.002);  // about 13 % left
    ai->temporaryStop = false;
    frames(1);
    EXPECT_FLOAT_EQ(wheel->rotation_value, -800);

    // Off screen: no turn, and the speed stays where it was.
    camera->transform().setRotation(eng::fromEuler({0, 180, 0}));
    // With the stop set, the speed would drop if the script still ran its slowing off screen.
    ai->temporaryStop = true;
    const eng::Quat before = t.localRotation();
    frames(30);
    EXPECT_FLOAT_EQ(wheel->rotation_value, -800);
    EXPECT_GT(std::abs(glm::dot(t.localRotation(), before)), 0.999999f);
}

TEST_F(AddOns, TheSelfDestructCountsTenSecondsAndAStopKeepsTheCar) {
    eng::Object& kept = world.create("Kept");
    Car_Referencer& k = kept.add<Car_Referencer>();
    eng::Object& doomed = world.create("Doomed");
    Car_Referencer& d = doomed.add<Car_Referencer>();
    frames(1);

    k.Start_Destruct();
    d.Start_Destruct();
    seconds(4);
    k.Stop_Destruct();
    EXPECT_NEAR(k._timer, 6, 0.05);
    seconds(5.8);
    // 9.8 s after the start, and 10.1 s at the next check. The object is looked up by name because
    // doomed and d must not be used once it is destroyed.
    EXPECT_NE(world.findByName("Doomed"), nullptr);
    seconds(0.3);
    EXPECT_EQ(world.findByName("Doomed"), nullptr);
    seconds(10);
    EXPECT_NE(world.findByName("Kept"), nullptr);

    k.Start_Destruct();  // from 10 again
    // Had the count gone on from the 6 s left at the stop, the car would be gone by now.
    seconds(9.8);
    EXPECT_NE(world.findByName("Kept"), nullptr);
    seconds(0.3);
    EXPECT_EQ(world.findByName("Kept"), nullptr);
}

TEST_F(AddOns, TheCarBarOpensAndClosesInTurn) {
    eng::Object& bar = hidden("CarBar");
    CarBarOpener& opener = world.create("CarButton").add<CarBarOpener>();
    opener.CarBar = bar;
    opener.index = 1;
    frames(1);
    EXPECT_EQ(opener.index, 0);  // the start closes it

    opener.OnClickCar();
    EXPECT_TRUE(bar.activeSelf());
    EXPECT_EQ(opener.index, 1);
    opener.OnClickCar();
    EXPECT_FALSE(bar.activeSelf());
    EXPECT_EQ(opener.index, 0);

    // Index 0 stands for closed and 1 for open; at any other value tried here a click changes
    // nothing until SetIndex returns it to 0.
    opener.index = 2;
    opener.OnClickCar();
    EXPECT_FALSE(bar.activeSelf());
    EXPECT_EQ(opener.index, 2);
    opener.SetIndex();
    EXPECT_EQ(opener.index, 0);
}

TEST_F(AddOns, TheDrivingCameraIsOnExactlyWhileItsEnablerIs) {
    eng::Object* holder;
    RCC_CamEnabler* enabler;
    {
        eng::World::BuildScope scene(world);
        holder = &world.create("CarItems");
        enabler = &holder->add<RCC_CamEnabler>();
        enabler->RCC_Cam = hidden("RCC_Cam");
    }
    // No frame has run: the camera goes on as the scope closes, after RCC_Cam was assigned.
    EXPECT_TRUE(enabler->RCC_Cam->activeSelf());
    enabler->setEnabled(false);
    EXPECT_FALSE(enabler->RCC_Cam->activeSelf());
    enabler->setEnabled(true);
    EXPECT_TRUE(enabler->RCC_Cam->activeSelf());
    // Switching off the whole object must do the same as disabling the script. The camera is not
    // its child, so its own switch has to be turned.
    holder->setActive(false);
    EXPECT_FALSE(enabler->RCC_Cam->activeSelf());
}

TEST_F(AddOns, TrafficSwitchesTurnTheirGroupsOnAndOff) {
    EnableTraffic& buttons = world.create("TrafficButtons").add<EnableTraffic>();
    buttons.Traffic = group("Traffic", 3, false);
    buttons.OnALL();
    EXPECT_TRUE(all(buttons.Traffic, true));
    buttons.offALL();
    EXPECT_TRUE(all(buttons.Traffic, false));

    eng::Object& zone = hidden("Zone");
    TrafficController& swap = zone.add<TrafficController>();
    swap.ExtraTraffic = group("Extra", 2, false);
    swap.UneccesaryTraffic = group("Unneeded", 2, true);
    // Activating the zone is the only signal: one group goes on and the other off at once, with no
    // call to the script.
    zone.setActive(true);
    EXPECT_TRUE(all(swap.ExtraTraffic, true));
    EXPECT_TRUE(all(swap.UneccesaryTraffic, false));

    eng::Object& later = hidden("Later");
    TrafficTrigger& trigger = later.add<TrafficTrigger>();
    trigger.Traffic = group("LaterTraffic", 2, false);
    later.setActive(true);
    // Unlike the zone's swap, this one waits: nothing at 1.9 s, everything on by 2.1 s.
    seconds(1.9);
    EXPECT_TRUE(all(trigger.Traffic, false));
    seconds(0.2);
    EXPECT_TRUE(all(trigger.Traffic, true));
}
