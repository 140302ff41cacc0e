// The commands that move the player: `hold`, `stick`, `go`, `follow`, `place`, `face`, and the monkey's steering. The
// steering itself is the pilot's (Pilot.cpp); the fingers are the hands' (Hands.cpp).
#include <fmt/format.h>

#include <cmath>

#include "Engine/physics/Collider.h"
#include "Engine/physics/PhysicsSystem.h"
#include "Engine/ui/Button.h"
#include "Engine/ui/PointerEvents.h"
#include "Kits/car/CarCamera.h"
#include "Kits/car/CarPedals.h"
#include "Kits/car/CarPhysics.h"
#include "Kits/character/FollowCamera.h"
#include "Kits/character/ThirdPersonController.h"
#include "Pilot.h"
#include "Reach.h"
#include "Runner.h"

namespace playtest {

namespace {

// Script times become whole frames through this length, by framesIn.
constexpr float kFrame = 1.0f / 60;
constexpr float kFollowGapDriving = 12, kFollowGapOnFoot = 3;
// How far behind still counts as keeping up, in metres. It is wider than the gap the pilot aims
// for, so that bends and traffic do not count against him: at the wheel he aims for 12 m and is
// near up to 40.
constexpr float kFollowNearDriving = 40, kFollowNearOnFoot = 15;
constexpr float kFollowShare = 0.75f;  // of the frames, close enough
constexpr int kMonkeyChange = 30;      // frames between the monkey's changes of mind
// Facing: within this many degrees of the line to the goal. The officer turns to where he steps, so a light push that
// way brings him round on the spot, with a step or two at a slow walk.
constexpr float kFacingDegrees = 4;
constexpr float kTurnPush = 0.3f;
// The stretch ahead where a cast or a punch lands, a little wider: metres behind him, ahead of him, to either side.
constexpr float kWayBehind = 0.5f, kWayAhead = 6, kWaySide = 1.9f;

// Someone tagged, other than the goal, with a solid body in the stretch ahead of him: a passer-by who would take
// what was meant for the goal. The player's own parts and the goal's are left out.
const eng::Object* inTheWay(eng::World& w, const PlayerView& v, const eng::Object& goal) {
    // Null means the way is clear, and it is also the answer when the world has no physics system
    // or the view has no body to measure from.
    auto* physics = w.findSystem<eng::PhysicsSystem>();
    if (!physics || !v.body) return nullptr;
    const eng::Object& me = v.body->object();
    const eng::Vec3 side = eng::rightOf(v.heading);
    // The middle of the stretch, (6 - 0.5) / 2 = 2.75 m ahead of him and a metre up. The sphere
    // around it, 3.25 + 1.9 = 5.15 m in radius, is only a coarse net that holds the whole strip;
    // the test in the loop cuts it down to the strip itself.
    const eng::Vec3 middle = v.position + v.heading * ((kWayAhead - kWayBehind) / 2) + eng::Vec3(0, 1, 0);
    for (eng::Collider* c : physics->sphereOverlap(middle, (kWayAhead + kWayBehind) / 2 + kWaySide)) {
        const eng::Object& o = c->object();
        // The tag is read from the object that carries the collider, so an untagged part of
        // someone tagged is passed over as well.
        if (o.tag == "Untagged" || &o == &goal || o.isChildOf(goal) || &o == &me || o.isChildOf(me)) continue;
        // Measured to the object's own position, not to the nearest point of its collider.
        const eng::Vec3 to = o.transform().position() - v.position;
        const float ahead = glm::dot(to, v.heading), across = std::abs(glm::dot(to, side));
        if (ahead >= -kWayBehind && ahead <= kWayAhead && across <= kWaySide) return &o;
    }
    return nullptr;
}

// Rounds to the nearest frame. The half matters: 1.0f / 60 is stored slightly too large, so one
// second divides to just under 60 and would be cut to 59 without it.
int framesIn(double seconds) { return int(seconds / kFrame + 0.5); }

// The player's state for a fault message. Height is left out, so the two figures are x and z.
std::string describe(const PlayerView& v) {
    const char* how = v.mode == PlayerView::Mode::Driving  ? "at the wheel"
                      : v.mode == PlayerView::Mode::OnFoot ? "on foot"
                                                           : "with no controls in reach";
    return fmt::format("{} at ({:.1f}, {:.1f})", how, v.position.x, v.position.z);
}

}  // namespace

// Presses the named control, lets the game run for the given seconds, then lets go. A button of
// that name is preferred; only when none is in reach is another held control looked for.
bool Runner::hold(const Command& c) {
    ensureStarted();
    auto reach = controlsInReach(screens());
    std::optional<Reachable> r = firstOf<eng::Button>(reach, c.name);
    if (!r) r = firstOf<eng::PointerEvents>(reach, c.name);
    if (!r) {
        fault_ = "no button or held control named " + c.name + " is shown, on screen, uncovered and interactable";
        return false;
    }
    // The press and the release carry the same pointer id and the same point, so the UI can pair
    // them.
    r->ui->pointerDown(-7, r->at);
    // The result is kept rather than returned at once, so that the pointer is lifted even when a
    // frame brought a fault.
    bool ok = frames(c.number);
    r->ui->pointerUp(-7, r->at);
    // frame() stands first so that the game always gets a frame in which to handle the release;
    // with ok first, a failed hold would skip it.
    return frame() && ok;
}

// Holds one stick position for the given seconds, on the joystick or, when none is in reach, on
// the car's controls. Which of the two is settled before the first frame and kept to the end, so a
// change between foot and wheel midway does not switch the controls.
bool Runner::stick(const Command& c) {
    ensureStarted();
    hands_.look(screens());
    const bool onFoot = hands_.stickInReach();
    if (!onFoot && !hands_.pedalsInReach()) {
        fault_ = "no joystick in reach, and no car controls";
        return false;
    }
    bool ok = true;
    for (int i = 0, n = framesIn(c.number); ok && i < n; ++i) {
        // The hands look again before each push, since the screens may have changed in the frame
        // before.
        hands_.look(screens());
        if (onFoot) {
            hands_.walk({float(c.x), float(c.y)}, false);
        } else {
            // Here y goes first and x second, the other way round from walk, and the handbrake
            // stays off.
            PedalInput in{float(c.y), float(c.x), false};
            hands_.drive(in, finder_.view(game_->world(), hands_).pedals);
        }
        ok = frame();
    }
    // Lifted before the last frame, so the game sees the release within this command.
    hands_.liftAll();
    return frame() && ok;
}

// Lets the pilot bring the player to a named or tagged place, one pilot step and one frame at a
// time, until the pilot reports arrival or the time runs out.
bool Runner::go(const Command& c) {
    ensureStarted();
    eng::World& w = game_->world();
    hands_.look(screens());
    PlayerView start = finder_.view(w, hands_);
    // Held through a Ref because the frames below can destroy the object; the loop tests it before
    // each use.
    eng::Ref<eng::Object> goal(findPlace(w, c.name, start.position));
    if (!goal) {
        fault_ = "no active object is named or tagged " + c.name;
        return false;
    }
    Pilot pilot(findStreets(w), hands_, finder_);
    // With <= there is one step more than the frames asked for, so an arrival in the last of them
    // still counts, and a time that rounds to 0 frames still gets one step.
    for (int i = 0, n = framesIn(c.within); i <= n; ++i) {
        if (!goal) {
            hands_.liftAll();
            fault_ = c.name + " is gone";
            return false;
        }
        // Set anew each frame, as the goal may be moving.
        pilot.setGoal(placeOf(*goal), solidReach(*goal));
        if (pilot.step(w, screens())) return frame();
        if (!frame()) {
            hands_.liftAll();
            return false;
        }
    }
    hands_.liftAll();
    fault_ =
        fmt::format("not at {} within {} s: {}, {:.1f} m left (arriving within {:.1f} m), backed out {} times", c.name,
                    c.within, describe(pilot.view()), pilot.distanceLeft(), pilot.arrivalReach(), pilot.recoveries());
    return false;
}

// Keeps behind a moving target for the whole time and judges afterwards by the share of frames
// spent close to it. Falling back for a while is therefore allowed: in 10 s, 450 of the 600 frames
// must be near.
bool Runner::follow(const Command& c) {
    ensureStarted();
    eng::World& w = game_->world();
    hands_.look(screens());
    PlayerView start = finder_.view(w, hands_);
    eng::Ref<eng::Object> target(findPlace(w, c.name, start.position));
    if (!target) {
        fault_ = "no active object is named or tagged " + c.name;
        return false;
    }
    Pilot pilot(findStreets(w), hands_, finder_);
    // This count hides the member function near for the rest of the method.
    int near = 0, n = framesIn(c.number);
    float worst = 0;
    for (int i = 0; i < n; ++i) {
        if (!target) {
            hands_.liftAll();
            fault_ = c.name + " is gone";
            return false;
        }
        // Asked again each frame, so that gap and limit change with him when he gets into a car or
        // out of it.
        const bool driving = pilot.view().mode == PlayerView::Mode::Driving;
        pilot.follow(driving ? kFollowGapDriving : kFollowGapOnFoot);
        pilot.setGoal(placeOf(*target));
        // The result is not used: following has no arrival, and it goes on until the time is up.
        pilot.step(w, screens());
        float d = pilot.distanceLeft();
        worst = std::max(worst, d);
        // The comparison adds 1 for a frame close enough and 0 otherwise.
        near += d <= (driving ? kFollowNearDriving : kFollowNearOnFoot);
        if (!frame()) {
            hands_.liftAll();
            return false;
        }
    }
    hands_.liftAll();
    // A time too short for a frame, such as 0.005 s, leaves both sides at 0 and so passes.
    if (float(near) >= kFollowShare * float(n)) return frame();
    fault_ = fmt::format("kept near {} for {:.0f}% of {} s (at most {:.1f} m behind); {}, {:.1f} m from it", c.name,
                         100.0f * float(near) / float(std::max(n, 1)), c.number, worst, describe(pilot.view()),
                         pilot.distanceLeft());
    return false;
}

// Moves the player to a spot in one go and turns him the way the spot faces. What is moved depends
// on the controls in reach: the car at the wheel, the character on foot.
bool Runner::place(const Command& c) {
    ensureStarted();
    eng::World& w = game_->world();
    hands_.look(screens());
    PlayerView v = finder_.view(w, hands_);
    eng::Object* spot = findPlace(w, c.name, v.position);
    if (!spot) {
        fault_ = "no active object is named or tagged " + c.name;
        return false;
    }
    eng::Vec3 at = placeOf(*spot);
    eng::Vec3 facing = level(spot->transform().rotation() * eng::Vec3(0, 0, 1));
    // A spot that points straight up or down has no direction on the ground; north along z stands
    // in for it.
    if (facing == eng::Vec3(0)) facing = {0, 0, 1};
    // Measured from +z towards +x, hence x before z: a spot facing +x gives a quarter turn, about
    // 1.571 radians.
    const float yaw = std::atan2(facing.x, facing.z);
    const eng::Quat turn = glm::angleAxis(yaw, eng::Vec3(0, 1, 0));
    if (v.mode == PlayerView::Mode::Driving) {
        // A little above the ground, so the wheels find it as they would after a drop.
        v.car->transform().setPositionAndRotation(at + eng::Vec3(0, 0.5f, 0), turn);
        // The car is moved first, then halted, and the camera snaps last, so that it settles on
        // the new place and not the old one.
        v.car->halt();
        if (v.pedals && v.pedals->camera) v.pedals->camera->snap();
    } else if (v.mode == PlayerView::Mode::OnFoot) {
        // The character takes a moved transform as a jump, not a walk.
        v.body->transform().setPositionAndRotation(at, turn);
        if (v.camera) {
            // The camera takes degrees, while the turn above is in radians.
            v.camera->yaw = glm::degrees(yaw);
            v.camera->snapBehind();
        }
    } else {
        fault_ = "the player has neither a stick nor the car's controls in reach";
        return false;
    }
    return frame();
}

// Each frame takes a fresh view and then does one of three things: waits without controls, waits
// or finishes when the goal is ahead, or pushes the stick towards it. Waiting uses up the same
// time as turning.
bool Runner::face(const Command& c) {
    ensureStarted();
    eng::World& w = game_->world();
    hands_.look(screens());
    eng::Ref<eng::Object> goal(findPlace(w, c.name, finder_.view(w, hands_).position));
    if (!goal) {
        fault_ = "no active object is named or tagged " + c.name;
        return false;
    }
    PlayerView v;
    float off = 0, apart = 0;
    // The last one seen in the way, kept for the message when the time runs out.
    std::string passer;
    for (int i = 0, n = framesIn(c.within); i <= n; ++i) {
        if (!goal) {
            hands_.liftAll();
            fault_ = c.name + " is gone";
            return false;
        }
        hands_.look(screens());
        v = finder_.view(w, hands_);
        if (v.mode == PlayerView::Mode::Driving) {
            hands_.liftAll();
            fault_ = "face turns the officer on foot, and he is at the wheel";
            return false;
        }
        // Taken anew each frame, since the goal may walk and the officer himself shifts a little
        // as he turns.
        const eng::Vec3 to = placeOf(*goal) - v.position;
        const eng::Vec3 way = level(to);
        off = signedAngle(v.heading, way);
        apart = flatLength(to);
        // With no controls in reach (a fade, a cut scene) he waits with the stick let go.
        if (v.mode == PlayerView::Mode::None) {
            hands_.liftAll();
        } else if (way == eng::Vec3(0) || std::abs(off) <= kFacingDegrees) {
            // Facing him; with a passer-by in the way, he waits for a clear moment as a player would.
            hands_.liftAll();
            // Checked only once he faces the goal, because the stretch ahead is laid along his
            // heading.
            const eng::Object* other = inTheWay(w, v, *goal);
            if (!other) return frame();
            passer = other->name;
        } else {
            hands_.walk(stickToward(v, way) * kTurnPush, false);
        }
        if (!frame()) {
            hands_.liftAll();
            return false;
        }
    }
    hands_.liftAll();
    // The last angle tells the two failures apart: beyond 4 degrees he never came round, within
    // them someone stood in the way.
    fault_ = std::abs(off) > kFacingDegrees
                 ? fmt::format("not facing {} within {} s: {}, {:.0f} degrees off, {:.1f} m from it", c.name, c.within,
                               describe(v), off, apart)
                 : fmt::format("{} still in the way of {} after {} s: {}, {:.1f} m from it", passer, c.name, c.within,
                               describe(v), apart);
    return false;
}

// Needs a started game, since it does not start one itself. The text in found is filled on success
// too, so a caller can always say where the player was.
bool Runner::near(const Condition& c, std::string& found) {
    eng::World& w = game_->world();
    hands_.look(screens());
    PlayerView v = finder_.view(w, hands_);
    eng::Object* spot = findPlace(w, c.name, v.position);
    if (!spot) {
        found = "no active object is named or tagged " + c.name;
        return false;
    }
    // Distance over the ground only: a place on a roof straight above him is 0 m away.
    float d = flatDistance(placeOf(*spot), v.position);
    found = fmt::format("{}, {:.1f} m from {}", describe(v), d, c.name);
    return d <= c.metres;
}

// Finds the player in the scene itself and not through the hands, so it also answers while no
// controls are in reach. The area is looked up by name alone, never by tag.
bool Runner::inside(const Condition& c, std::string& found) {
    eng::World& w = game_->world();
    const eng::Transform* who = playerIn(w);
    if (!who) {
        found = "no player in the scene";
        return false;
    }
    eng::Object* area = w.findByName(c.name);
    if (!area) {
        found = "no active object is named " + c.name;
        return false;
    }
    std::optional<Span> span = boxesSpan(*area);
    if (!span) {
        found = c.name + " has no box colliders";
        return false;
    }
    const eng::Vec3 p = who->position(), lo = span->lo, hi = span->hi;
    found = fmt::format("the player at ({:.1f}, {:.1f}, {:.1f}); {} spans x {:.0f}..{:.0f}, z {:.0f}..{:.0f}", p.x, p.y,
                        p.z, c.name, lo.x, hi.x, lo.z, hi.z);
    // The span is one box around all the colliders, so the hollow corner of an L-shaped area
    // counts as inside. Standing exactly on an edge does not. Half a metre below 0 is tolerated,
    // and there is no upper limit.
    return p.x > lo.x && p.x < hi.x && p.z > lo.z && p.z < hi.z && p.y > -0.5f;
}

// Draws a new wish for both the pedals and the stick every half second and applies the current one
// each frame. Both are drawn whichever is in use, so a change between foot and wheel finds a wish
// ready.
void Runner::monkeySteer(int frameIndex) {
    hands_.look(screens());
    if (frameIndex % kMonkeyChange == 0) {
        // Full throttle is listed twice to make it the likeliest pick, at two in five.
        constexpr float kThrottles[] = {1, 1, 0.5f, 0, -1};
        monkeyPedals_.throttle = kThrottles[monkeyRandom_.index(5)];
        // The order and number of draws shape everything drawn after them, so adding or moving one
        // changes how a given seed plays out.
        monkeyPedals_.steer = monkeyRandom_.chance(0.4f) ? 0 : monkeyRandom_.range(-1.0f, 1.0f);
        monkeyPedals_.handbrake = monkeyRandom_.chance(0.1f);
        float a = monkeyRandom_.range(0.0f, 6.2832f);
        // Either a full push in some direction, as sine and cosine give length 1, or no push at
        // all in about three of ten draws.
        monkeyStick_ = monkeyRandom_.chance(0.7f) ? eng::Vec2(std::sin(a), std::cos(a)) : eng::Vec2(0);
    }
    // Pedals in reach take precedence over the stick.
    if (hands_.pedalsInReach())
        hands_.drive(monkeyPedals_, finder_.view(game_->world(), hands_).pedals);
    else
        hands_.walk(monkeyStick_, false);
}

}  // namespace playtest
