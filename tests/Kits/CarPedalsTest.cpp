#include <gtest/gtest.h>

#include "CarFixture.h"
#include "Engine/ui/Canvas.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/UISystem.h"
#include "Engine/ui/Widget.h"
#include "Kits/car/CarPedals.h"

using namespace eng;

namespace {

// The pedals on a canvas, held and let go through the UI's own touches, over the car the chase camera follows.
struct Pedals : ::testing::Test, CarFixture {
    UISystem& ui = world.system<UISystem>();
    Object& hud = world.create("Hud");
    CarPhysics& driven = car();
    CarCamera& chase = world.create("Chase").add<CarCamera>();
    CarPedals& pedals = world.create("Controls").add<CarPedals>();

    Pedals() {
        ui.setScreen({1920, 1080});
        hud.add<Canvas>();
        hud.add<Widget>().stretch();
        chase.target = &driven;
        pedals.camera = &chase;
        pedals.gas = &pad("Gas", 0);
        pedals.brake = &pad("Brake", 1);
        pedals.left = &pad("Left", 2);
        pedals.right = &pad("Right", 3);
        world.step(1.0f / 60);
    }
    PointerEvents& pad(const char* name, int slot) {
        auto& o = world.create(name, &hud);
        o.add<Widget>().place({0, 1}, {20 + 220.0f * float(slot), 20}, {200, 200});
        o.add<Image>();
        return o.add<PointerEvents>();
    }
    Vec2 at(PointerEvents& p) { return Widget::screenRectOf(p.object()).center(); }
    void hold(PointerEvents& p, int finger) { ui.pointerDown(finger, at(p)); }
    void lift(PointerEvents& p, int finger) { ui.pointerUp(finger, at(p)); }
    void seconds(double s) {
        for (int i = 0, n = int(s * 60 + 0.5); i < n; ++i) world.step(1.0f / 60);
    }
};

}  // namespace

TEST_F(Pedals, TheWheelTurnsTowardsTheHeldSideAndComesBackWhenLetGo) {
    hold(*pedals.gas, 1);
    hold(*pedals.right, 2);
    seconds(0.2);
    EXPECT_GT(pedals.steering(), 0.3f);
    EXPECT_LT(pedals.steering(), 0.7f);  // not at once to full lock
    seconds(0.5);
    EXPECT_FLOAT_EQ(pedals.steering(), 1);
    EXPECT_FLOAT_EQ(driven.throttleInput(), 1);
    EXPECT_FLOAT_EQ(driven.steerInput(), 1);
    lift(*pedals.right, 2);
    seconds(0.5);
    EXPECT_FLOAT_EQ(pedals.steering(), 0);
    // Both sides held cancel out; the brake and the gas reach the car as they are held.
    hold(*pedals.left, 3);
    hold(*pedals.right, 4);
    hold(*pedals.brake, 5);
    seconds(0.3);
    EXPECT_FLOAT_EQ(pedals.steering(), 0);
    EXPECT_FLOAT_EQ(driven.brakeInput(), 1);
    EXPECT_GT(driven.forwardSpeed(), 0.5f);  // the gas carried it forward before
}

TEST_F(Pedals, SwitchedOffTheyLeaveTheCarWithNothingHeld) {
    hold(*pedals.gas, 1);
    hold(*pedals.left, 2);
    seconds(0.5);
    pedals.object().setActive(false);
    EXPECT_FLOAT_EQ(driven.throttleInput(), 0);
    EXPECT_FLOAT_EQ(driven.steerInput(), 0);
    // With no live car to drive they do nothing.
    driven.object().setActive(false);
    pedals.object().setActive(true);
    seconds(0.2);
    EXPECT_FLOAT_EQ(pedals.steering(), 0);
}
