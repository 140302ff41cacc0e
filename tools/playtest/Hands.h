// The tool's fingers on the player's controls. Each finger has its own negative id and goes down, slides and lifts
// through the real UI pointer events, several at once, so the game cannot tell them from a player's thumbs. On foot
// they push the stick and hold the run button; at the wheel they hold the pedals and the steering buttons.
#pragma once

#include <array>
#include <vector>

#include "Engine/core/Math.h"
#include "Engine/scene/Ref.h"
#include "Engine/scene/World.h"
#include "Engine/ui/UISystem.h"
#include "Reach.h"

namespace eng {
class CarPedals;
}

namespace playtest {

// What the hands do at the wheel this frame. Pedal and steering shares below full are spread over a short period.
struct PedalInput {
    float throttle = 0;  // above 0 the gas, below 0 the brake (which backs up once the car stands)
    float steer = 0;     // -1 full left .. 1 full right: where the wheel should be
    bool handbrake = false;
};

class Hands {
public:
    enum Finger { Stick, Run, Gas, Brake, Left, Right, Handbrake, kFingers };

    // What is in reach this frame; the other calls go by it, so call this first in each frame.
    void look(const std::vector<eng::World*>& screens);
    // Whether the player's car controls (the gas pedal) or a stick are in reach.
    bool pedalsInReach() const;
    bool stickInReach() const;

    // On foot: pushes the stick in reach to `axes` (x right, y up, length up to 1) and holds the run button while
    // `run`. False, with nothing pressed, when no stick is in reach.
    bool walk(eng::Vec2 axes, bool run);
    // At the wheel: false, with nothing pressed, when the pedals are not in reach. With `wheel` the steering buttons
    // are held until the wheel stands where asked (the buttons turn it at one rate and it returns at another, so a
    // fixed share of each period would not give that share of lock); without, for a share |steer| of each period.
    bool drive(const PedalInput& in, const eng::CarPedals* wheel);
    // Every finger up, each where it is.
    void liftAll();
    bool anyDown() const;
    // Drops what it knew of the screens, for a relaunch: the next look finds everything again.
    void forget();

private:
    struct Touch {
        eng::UISystem* ui = nullptr;
        eng::Vec2 at{0, 0};
        bool down = false;
    };
    void press(Finger f, eng::UISystem& ui, eng::Vec2 at);
    void lift(Finger f);
    // Presses the named held control while `on`, lifts it otherwise; false when it is out of reach.
    bool holdNamed(Finger f, const char* name, bool on);
    static int idOf(Finger f) { return -20 - int(f); }

    std::array<Touch, kFingers> touches_{};
    std::vector<Reachable> reach_;
    // Every control of each screen, inactive ones too, found again now and then: a search of the whole tree each
    // frame would cost more than the game's own frame.
    std::vector<eng::World*> known_;
    std::vector<std::vector<eng::Ref<eng::Control>>> controls_;
    int looks_ = 0;
    int tick_ = 0;  // frames, for the shares of a period
};

}  // namespace playtest
