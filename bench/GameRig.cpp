#include "GameRig.h"

#include <chrono>
#include <cmath>
#include <string_view>

#include "Engine/physics/PhysicsSystem.h"
#include "Engine/scene/World.h"
#include "Engine/ui/UISystem.h"
#include "Engine/ui/Widget.h"
#include "Kits/car/CarPhysics.h"
#include "Kits/traffic/TrafficManager.h"
#include "Scripts/missions/VehiclePicker.h"
#include "Settings/Keys.h"

namespace bench {

namespace {
constexpr float kFrame = 1.0f / 60;
// The main avenue's eastbound lane, a long way short of the first junction.
constexpr eng::Vec3 kAvenue{-300, 0.3f, -5.2f};
}  // namespace

GameRig::GameRig(const DriveOptions& options) : options_(options) {
    game_ = std::make_unique<game::Game>(game::GameOptions{}, app_);
    eng::Settings& s = game_->settings();
    s.set(keys::Firsttime, 1);  // a later visit: no intro
    s.set(keys::removeAds, 1);
    world().system<eng::UISystem>().setScreen({1280, 720});
    world().loadSceneNow("GamePlay");
    takeTheWheel();
}

GameRig::~GameRig() { game_->shutdown(); }

void GameRig::frame() {
    drive();
    game_->frame(kFrame);
}

void GameRig::press(const char* name, bool down) {
    for (Pad& p : pads_) {
        if (std::string_view(p.name) != name || p.down == down) continue;
        eng::Object* pad = p.object.get();
        if (!pad) return;
        auto& ui = world().system<eng::UISystem>();
        const eng::Vec2 at = eng::Widget::screenRectOf(*pad).center();
        if (down)
            ui.pointerDown(p.finger, at);
        else
            ui.pointerUp(p.finger, at);
        p.down = down;
    }
}

void GameRig::drive() {
    eng::CarPhysics* car = car_.get();
    if (!car) return;
    eng::Transform& t = car->transform();
    eng::Vec3 at = t.position(), nose = t.forward();
    if (at.x > 320) {
        t.setPositionAndRotation({kAvenue.x, kAvenue.y, lane_}, eng::fromEuler({0, 90, 0}));
        return;
    }
    // Left of the lane, or the nose turned left of the avenue, steers right.
    const float steer = 0.08f * (at.z - lane_) + 1.2f * std::atan2(nose.z, nose.x);
    press("SteerRight", steer > 0.04f);
    press("SteerLeft", steer < -0.04f);
    auto hit = world().system<eng::PhysicsSystem>().raycast(at + eng::Vec3(0, 0.8f, 0) + nose * 2.6f, nose,
                                                            6 + car->speed * 0.25f, aheadMask_);
    // Held up for a few seconds, he takes the other lane from the avenue's start again.
    blocked_ = car->speed < 3 ? blocked_ + 1 : 0;
    if (blocked_ > 180) {
        lane_ = lane_ < -3 ? -1.75f : -5.25f;
        blocked_ = 0;
        t.setPositionAndRotation({kAvenue.x, kAvenue.y, lane_}, eng::fromEuler({0, 90, 0}));
        car->halt();
        return;
    }
    press("Gas", !hit && car->speed < 70);
    press("Brake", hit.has_value() && car->forwardSpeed() > 1);
}

double GameRig::reload() {
    auto t0 = std::chrono::steady_clock::now();
    world().loadSceneNow("GamePlay");
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    takeTheWheel();
    return seconds;
}

float GameRig::carSpeed() { return car_ ? car_->speed : 0; }

int GameRig::trafficNear(float metres) {
    eng::CarPhysics* car = car_.get();
    if (!car) return 0;
    int n = 0;
    for (eng::TrafficManager* t : world().findAll<eng::TrafficManager>())
        for (auto kind :
             {eng::TrafficManager::Kind::Car, eng::TrafficManager::Kind::Walker, eng::TrafficManager::Kind::Cyclist})
            n += t->countNear(kind, car->transform().position(), metres);
    return n;
}

void GameRig::takeTheWheel() {
    eng::World& w = world();
    if (options_.crowd != 1)
        for (eng::TrafficManager* t : w.findAll<eng::TrafficManager>(true)) {
            t->carCount *= options_.crowd;
            t->walkerCount *= options_.crowd;
            t->cyclistCount *= options_.crowd;
            t->radius *= 1.3f;
        }
    frame();
    // The officer orders the cruiser where he stands, then stands on the avenue with it.
    VehiclePicker* picker = w.findFirst<VehiclePicker>();
    if (eng::Ref<eng::Object> officer = picker ? picker->OGPlayer : nullptr)
        officer->transform().setPositionAndRotation(kAvenue + eng::Vec3(0, 0, -3), eng::fromEuler({0, 90, 0}));
    if (picker) picker->OrderVehicle(1);
    for (int i = 0; i < 120; ++i) frame();
    // The cruiser he ordered: other cars of the scene (the side tasks' own) have their physics too.
    if (picker && !picker->RCC_Cars.empty() && picker->RCC_Cars[0]) car_ = picker->RCC_Cars[0]->get<eng::CarPhysics>();
    if (eng::CarPhysics* car = car_.get()) {
        car->transform().setPositionAndRotation(kAvenue, eng::fromEuler({0, 90, 0}));
        car->halt();
    }
    for (Pad& p : pads_) {
        p.object = w.findByName(p.name);
        p.down = false;
    }
    aheadMask_ = ~(1u << w.layer("RCC")) & ~(1u << w.layer("Ignore Raycast"));
    for (int i = 0, n = int(options_.settleSeconds / kFrame); i < n; ++i) frame();
    // A knock at a junction from the crossing traffic slows him down: he drives on until he is back up to speed.
    for (int i = 0; i < int(6 / kFrame) && carSpeed() < 40; ++i) frame();
}

}  // namespace bench
