/*
 * Turns a wish to walk or drive into pointer events on the controls in reach. A look at the
 * screens refreshes the list of those controls, and walking and driving search that list by type
 * or name. What each finger holds lasts from frame to frame, so walking also lifts the driving
 * fingers, and driving the walking ones.
 */
#include "Hands.h"

#include <cmath>

#include "Engine/ui/Joystick.h"
#include "Engine/ui/PointerEvents.h"
#include "Engine/ui/Widget.h"
#include "Kits/car/CarPedals.h"

namespace playtest {

namespace {

// Frames in the period over which a share of a pedal or a steering button is spread: a quarter of a second.
constexpr int kPeriod = 15;
// How near the wheel must stand to where it is asked before the buttons let go; below one frame's turn.
constexpr float kWheelSlack = 0.03f;

// A share of 0.5 gives 7.5, so ticks 0 to 7 of each 15 are held, eight frames; a share of 0 is
// never held.
bool onShare(float share, int tick) { return share >= 1 || float(tick % kPeriod) < share * kPeriod; }

}  // namespace

void Hands::press(Finger f, eng::UISystem& ui, eng::Vec2 at) {
    Touch& t = touches_[size_t(f)];
    // A finger still down on another screen's UI goes up there first, or that UI would be left
    // without its pointer-up.
    if (t.down && t.ui != &ui) lift(f);
    if (!t.down) {
        ui.pointerDown(idOf(f), at);
        t = {&ui, at, true};
    } else if (t.at != at) {
        ui.pointerMove(idOf(f), at);
        t.at = at;
    }
}

void Hands::lift(Finger f) {
    Touch& t = touches_[size_t(f)];
    if (!t.down) return;
    t.ui->pointerUp(idOf(f), t.at);
    t.down = false;
}

void Hands::liftAll() {
    for (int f = 0; f < kFingers; ++f) lift(Finger(f));
}

// The fingers go up through stored UI pointers, so this must run while those UI systems still
// exist.
void Hands::forget() {
    liftAll();
    known_.clear();
    controls_.clear();
    reach_.clear();
}

bool Hands::anyDown() const {
    for (const Touch& t : touches_)
        if (t.down) return true;
    return false;
}

void Hands::look(const std::vector<eng::World*>& screens) {
    constexpr int kRefindEvery = 30;  // frames
    // The count moves on only while the screens stay the same. A control made between two searches
    // can go unseen for up to 30 looks.
    if (screens != known_ || looks_++ % kRefindEvery == 0) {
        known_ = screens;
        controls_.clear();
        for (eng::World* w : screens) {
            auto& list = controls_.emplace_back();
            for (eng::Control* c : w->findAll<eng::Control>(true)) list.emplace_back(c);
        }
    }
    std::vector<std::vector<eng::Control*>> live;
    for (auto& list : controls_) {
        auto& out = live.emplace_back();
        for (auto& c : list)
            if (c && c->isActiveAndEnabled()) out.push_back(c.get());
    }
    reach_ = controlsInReach(screens, &live);
}

bool Hands::pedalsInReach() const { return firstOf<eng::PointerEvents>(reach_, "Gas").has_value(); }

bool Hands::stickInReach() const { return firstOf<eng::Joystick>(reach_).has_value(); }

bool Hands::holdNamed(Finger f, const char* name, bool on) {
    auto r = firstOf<eng::PointerEvents>(reach_, name);
    // A control out of reach counts as let go, even while `on`.
    if (r && on)
        press(f, *r->ui, r->at);
    else
        lift(f);
    return r.has_value();
}

bool Hands::walk(eng::Vec2 axes, bool run) {
    ++tick_;
    auto found = firstOf<eng::Joystick>(reach_);
    if (!found) {
        liftAll();
        return false;
    }
    lift(Gas), lift(Brake), lift(Left), lift(Right), lift(Handbrake);
    const Reachable& s = *found;
    auto& stick = static_cast<eng::Joystick&>(*s.control);
    // A floating stick centres where the finger lands, so the finger lands mid-area and slides to the push.
    float reach = stick.radius * eng::Widget::scaleOf(stick.object());
    if (glm::length(axes) > 1) axes = glm::normalize(axes);
    Touch& t = touches_[Stick];
    // Only for a finger that is up: on later frames this would pull the stick back to its middle
    // before each push.
    if (!t.down) press(Stick, *s.ui, s.at);
    eng::Vec2 origin = s.at;
    // With a reach of 80, axes (0, 1) put the finger at y - 80.
    press(Stick, *s.ui, origin + eng::Vec2(axes.x, -axes.y) * reach);
    holdNamed(Run, "RunButton", run);
    return true;
}

bool Hands::drive(const PedalInput& in, const eng::CarPedals* wheel) {
    ++tick_;
    if (!pedalsInReach()) {
        liftAll();
        return false;
    }
    lift(Stick), lift(Run);
    const float gas = std::max(0.0f, in.throttle), brake = std::max(0.0f, -in.throttle);
    holdNamed(Gas, "Gas", gas > 0 && onShare(gas, tick_));
    holdNamed(Brake, "Brake", brake > 0 && onShare(brake, tick_));
    holdNamed(Handbrake, "Handbrake", in.handbrake);
    bool right = false, left = false;
    if (wheel) {
        const float now = wheel->steering(), want = std::clamp(in.steer, -1.0f, 1.0f);
        // Asked for 0.5 with the wheel at 0.48, neither button is held. At full lock the slack
        // does not apply: asked for 1 at 0.98, the button stays down until the wheel reads 1.
        right = want > now + kWheelSlack || (want >= 1 && now < 1);
        left = want < now - kWheelSlack || (want <= -1 && now > -1);
    } else {
        const bool on = onShare(std::abs(in.steer), tick_);
        right = in.steer > 0 && on;
        left = in.steer < 0 && on;
    }
    holdNamed(Right, "SteerRight", right);
    holdNamed(Left, "SteerLeft", left);
    return true;
}

}  // namespace playtest
