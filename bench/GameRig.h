// The game itself, booted for a benchmark: its world with every system and the real "GamePlay" scene, entered as a
// returning player enters it (no intro), with the player at the wheel of the cruiser on the long straight of the
// main avenue and his foot on the gas, among the traffic. Frames are stepped by hand.
#pragma once

#include <memory>

#include "Content/Game.h"
#include "Engine/core/App.h"
#include "Engine/scene/Ref.h"
#include "Kits/car/CarPhysics.h"

namespace bench {

struct DriveOptions {
    int crowd = 1;            // the traffic's cars, walkers and cyclists, times this
    float settleSeconds = 6;  // driven before the caller starts timing
};

class GameRig {
public:
    explicit GameRig(const DriveOptions& options = {});
    ~GameRig();

    eng::World& world() { return game_->world(); }
    // One frame of the game at 60 a second, as the host would run it.
    void frame();
    // The driven car's speed in km/h, and the traffic about, to show that the frame timed is the one meant.
    float carSpeed();
    int trafficNear(float metres);
    // Loads "GamePlay" again, as a restart does, and returns the seconds the load took.
    double reload();

private:
    void takeTheWheel();
    // A driver's thumbs on the pedals and the steering: keeps to the lane, brakes for whatever is close ahead, and
    // starts down the avenue again at its end.
    void drive();
    void press(const char* pad, bool down);
    struct Pad {
        const char* name;
        int finger;
        bool down = false;
        eng::Ref<eng::Object> object;
    };
    eng::Ref<eng::CarPhysics> car_;
    uint32_t aheadMask_ = 0;
    float lane_ = -5.25f;  // z of the eastbound lane kept to
    int blocked_ = 0;      // frames held up in a row
    Pad pads_[4] = {{"Gas", -41}, {"Brake", -42}, {"SteerLeft", -43}, {"SteerRight", -44}};
    eng::ScriptedApp app_;
    std::unique_ptr<game::Game> game_;
    DriveOptions options_;
};

}  // namespace bench
