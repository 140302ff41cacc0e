#include "Pilot.h"

#include <algorithm>
#include <cmath>

#include "Engine/physics/PhysicsSystem.h"
#include "Engine/physics/Rigidbody.h"
#include "Kits/car/CarPhysics.h"
#include "Kits/character/FollowCamera.h"
#include "Kits/character/ThirdPersonController.h"

namespace playtest {

using eng::Vec3;
using Mode = PlayerView::Mode;

namespace {

// The pilot's manners, on foot and at the wheel.
struct Manner {
    float reach;         // arrived within this many metres
    float lookAhead;     // metres along the route to the point aimed at, standing still
    float lookPerSpeed;  // more metres per metre a second
    float direct;        // closer than this, straight there rather than by the streets
    float headway;       // metres he must make in kHeadwayTime, or he is stuck
    double recoverTime;  // seconds spent getting unstuck
};
constexpr Manner kOnFoot{2, 1.6f, 0, 30, 0.6f, 0.8};
constexpr Manner kDriving{6, 5, 0.6f, 20, 1.2f, 1.4};
constexpr double kHeadwayTime = 2;
// Running, he must make more: at a walker's pace he is pressed against the back of one going his way.
constexpr float kRunHeadway = 4;
constexpr float kCrumb = 2;  // metres between the points of a followed trail

constexpr float kTopSpeed = 17;      // metres a second on a straight
constexpr float kBraking = 5;        // metres a second lost per second when planning a corner
constexpr float kWheelbase = 2.7f;   // for the pursuit of the point aimed at
constexpr float kNose = 2.4f;        // metres from a car's origin to its bumper
constexpr double kPassAfter = 1.5;   // seconds of waiting behind something before passing it
constexpr double kPassing = 6;       // seconds out in the next lane
constexpr float kPassOffset = 3.5f;  // one lane over
constexpr double kPatience = 5;      // seconds of waiting, passing or not, before pushing on regardless
constexpr double kPushOn = 3.5;      // seconds of pushing on, slowly, before giving way again

const Manner& mannerOf(Mode m) { return m == Mode::Driving ? kDriving : kOnFoot; }

// The speed a bend of `degrees` allows.
float bendSpeed(float degrees) { return std::clamp(20 - degrees * 0.155f, 5.0f, kTopSpeed); }

}  // namespace

Pilot::Pilot(std::shared_ptr<const eng::StreetGraph> streets, Hands& hands, PlayerFinder& finder)
    : streets_(std::move(streets)), hands_(hands), finder_(finder) {}

void Pilot::setGoal(Vec3 goal, float extraReach) {
    goal_ = goal;
    extraReach_ = extraReach;
}

float Pilot::distanceLeft() const { return flatDistance(goal_, view_.position); }

float Pilot::arrivalReach() const { return mannerOf(view_.mode).reach + extraReach_; }

void Pilot::plan() {
    const Manner& m = mannerOf(view_.mode);
    route_ = {view_.position};
    // A moving goal is followed by the streets however near: straight at it would cut every corner it turns.
    const float direct = followGap_ >= 0 ? 2.0f : m.direct;
    if (streets_ && distanceLeft() > direct) {
        auto way = streets_->route(view_.position, goal_,
                                   view_.mode == Mode::Driving ? eng::RouteMode::Drive : eng::RouteMode::Walk);
        route_.insert(route_.end(), way.begin(), way.end());
    }
    route_.push_back(goal_);
    // Points a hair apart make segments without a direction.
    route_.erase(std::unique(route_.begin(), route_.end(), [](Vec3 a, Vec3 b) { return flatDistance(a, b) < 0.3f; }),
                 route_.end());
    if (route_.size() < 2) route_.push_back(goal_);
    for (Vec3& p : route_) p.y = 0;
    index_ = 0;
    along_ = 0;
    plannedFor_ = view_.mode;
    plannedGoal_ = goal_;
}

namespace {
float toSegment(Vec3 p, Vec3 a, Vec3 b) {
    Vec3 ab = b - a;
    float l2 = glm::dot(ab, ab);
    float t = l2 > 0 ? std::clamp(glm::dot(p - a, ab) / l2, 0.0f, 1.0f) : 0.0f;
    return glm::distance(p, a + ab * t);
}
}  // namespace

void Pilot::advance() {
    Vec3 at{view_.position.x, 0, view_.position.z};
    // Behind something that moves, a later stretch of its trail that runs near (it doubled back, or the way here
    // took a longer way round) is where he is now.
    if (followGap_ >= 0) {
        constexpr size_t kLookForward = 40;
        float nearest = index_ + 1 < route_.size() ? toSegment(at, route_[index_], route_[index_ + 1]) : 0;
        for (size_t i = index_ + 1; i + 1 < route_.size() && i <= index_ + kLookForward; ++i) {
            float d = toSegment(at, route_[i], route_[i + 1]);
            if (d < std::max(nearest - 1, 3.0f) && d < nearest) index_ = i, nearest = d;
        }
    }
    const float pass = view_.mode == Mode::Driving ? 3.0f : 0.8f;
    while (index_ + 1 < route_.size()) {
        Vec3 a = route_[index_], b = route_[index_ + 1];
        float length = glm::distance(a, b);
        float t = length > 0 ? glm::dot(at - a, (b - a) / length) : length;
        along_ = std::clamp(t, 0.0f, length);
        bool last = index_ + 2 >= route_.size();
        if (!last && (t >= length || glm::distance(at, b) < pass)) {
            ++index_;
            continue;
        }
        break;
    }
}

Vec3 Pilot::pointAhead(float distance) const {
    size_t i = index_;
    float left = distance + along_;
    while (i + 1 < route_.size()) {
        float length = glm::distance(route_[i], route_[i + 1]);
        if (left <= length || i + 2 >= route_.size())
            return route_[i] + (route_[i + 1] - route_[i]) * (length > 0 ? std::min(left, length) / length : 0.0f);
        left -= length;
        ++i;
    }
    return route_.back();
}

Vec3 Pilot::directionAhead(float distance) const {
    Vec3 a = pointAhead(distance), b = pointAhead(distance + 1.5f);
    Vec3 d = level(b - a);
    return d == Vec3(0) ? level(route_.back() - route_[index_]) : d;
}

// The fastest the car may go now to take every bend within braking reach at the speed the bend allows.
float Pilot::cornerSpeed() const {
    Vec3 now = directionAhead(0);
    float allowed = kTopSpeed;
    for (float s = 4; s <= 70; s += 4) {
        float bend = std::abs(signedAngle(now, directionAhead(s)));
        float v = bendSpeed(bend);
        allowed = std::min(allowed, std::sqrt(v * v + 2 * kBraking * std::max(0.0f, s - 6)));
    }
    return allowed;
}

// Metres to the nearest moving thing in the car's path, or a large number.
float Pilot::obstacleAhead(eng::World& w, Vec3 aim, float& side) const {
    auto* physics = w.findSystem<eng::PhysicsSystem>();
    if (!physics || !view_.car) return 1e9f;
    const float v = std::max(0.0f, view_.speed);
    const float look = 3 + v * 0.8f + v * v / (2 * 6);
    uint32_t mask = eng::kAllLayers & ~(1u << (view_.car->object().layer() & 31));
    Vec3 from = view_.position + view_.heading * kNose + Vec3(0, 0.8f, 0);
    // Aim the look where the car is turning, not only straight along its nose.
    Vec3 dir = level(view_.heading * 2.0f + level(aim - view_.position));
    // A ball the width of half the car, so that what stands a little to the side of the nose is seen too; what does
    // not move (a wall, a lamp, a kerb) is left to the headway watch.
    float nearest = 1e9f;
    for (Vec3 d : {dir == Vec3(0) ? view_.heading : dir, view_.heading}) {
        auto hit = physics->sphereCast(from, 0.8f, d, look, mask);
        if (hit && hit->rigidbody && hit->rigidbody != view_.car->rigidbody.get() && hit->distance < nearest) {
            nearest = hit->distance;
            side = glm::dot(hit->point - view_.position, eng::rightOf(view_.heading));
        }
    }
    return nearest;
}

// False once he has made less than `metres` of headway in a while though he means to move: then he is stuck.
bool Pilot::watchHeadway(double now, bool wantsToMove, float metres) {
    if (!wantsToMove) {
        trail_.clear();
        return true;
    }
    if (trail_.empty() || now - trail_.back().first >= 0.25) trail_.emplace_back(now, view_.position);
    while (trail_.size() > 1 && now - trail_[1].first >= kHeadwayTime) trail_.pop_front();
    if (now - trail_.front().first < kHeadwayTime) return true;
    return flatDistance(view_.position, trail_.front().second) >= metres;
}

bool Pilot::step(eng::World& w, const std::vector<eng::World*>& screens) {
    hands_.look(screens);
    view_ = finder_.view(w, hands_);
    const double now = w.time().game;
    const float dt = lastStep_ < 0 ? 1.0f / 60 : float(std::max(1e-3, now - lastStep_));
    lastStep_ = now;
    if (goalSeen_) goalVelocity_ = glm::mix(goalVelocity_, (goal_ - lastGoal_) / dt, 0.1f);
    lastGoal_ = goal_, goalSeen_ = true;
    if (view_.mode == Mode::None) {
        hands_.liftAll();
        plannedFor_ = Mode::None;
        return false;
    }
    if (followGap_ < 0 && distanceLeft() <= arrivalReach()) {
        hands_.liftAll();
        return true;
    }
    // A followed thing that jumps (the traffic moves what strays far to a street near the player) leaves no trail.
    const bool jumped = followGap_ >= 0 && flatDistance(goal_, route_.empty() ? goal_ : route_.back()) > 20;
    if (plannedFor_ != view_.mode || jumped || (followGap_ < 0 && flatDistance(goal_, plannedGoal_) > 3)) {
        plan();
    } else if (followGap_ >= 0 && flatDistance(goal_, route_.back()) > kCrumb) {
        // Behind something that moves, the way is the trail it leaves: it kept to its lanes and took its turns.
        route_.push_back({goal_.x, 0, goal_.z});
    }
    advance();
    // Far off the route (knocked aside, or a long way round a blockage): plan again from here.
    if (flatDistance(pointAhead(0), view_.position) > 15) {
        plan();
        advance();
    }
    if (view_.mode == Mode::Driving)
        driveStep(w, now);
    else
        walkStep(now);
    return false;
}

void Pilot::walkStep(double now) {
    const float left = distanceLeft();
    bool close = followGap_ >= 0 && left < std::max(2.0f, followGap_);
    Vec3 aim = level(pointAhead(kOnFoot.lookAhead) - view_.position);
    if (aim == Vec3(0)) aim = level(goal_ - view_.position);
    const bool run = !close && left > (followGap_ >= 0 ? followGap_ + 4 : 6.0f);
    if (!watchHeadway(now, !close, run ? kRunHeadway : kOnFoot.headway) && now >= recoverUntil_) {
        // Walked into something: a sidestep, one way then the other.
        recoverUntil_ = now + kOnFoot.recoverTime;
        recoverSteer_ = -recoverSteer_;
        ++recoveries_;
        trail_.clear();
    }
    if (now < recoverUntil_) {
        // Three ways out by turns: to the right, to the left, and back the way he came.
        constexpr float kWays[] = {75, -75, 180};
        float turn = glm::radians(kWays[recoveries_ % 3]);
        aim =
            Vec3(aim.x * std::cos(turn) + aim.z * std::sin(turn), 0, -aim.x * std::sin(turn) + aim.z * std::cos(turn));
    }
    eng::Vec2 axes = close ? eng::Vec2(0) : stickToward(view_, aim);
    hands_.walk(axes, run);
}

void Pilot::driveStep(eng::World& w, double now) {
    const float v = view_.speed;
    const float left = distanceLeft();
    const float look = kDriving.lookAhead + kDriving.lookPerSpeed * std::max(0.0f, v);
    // Out in the next lane while passing something that stands in the way, then back.
    const float wantOffset = now < passUntil_ && left > 25 ? kPassOffset * passSide_ : 0.0f;
    offset_ += std::clamp(wantOffset - offset_, -2.0f / 60, 2.0f / 60);
    Vec3 aim = pointAhead(look) + eng::rightOf(directionAhead(look)) * offset_;
    if (left < look && followGap_ < 0) aim = goal_;
    const float alpha = signedAngle(view_.heading, aim - view_.position);

    // Pursuit: the wheel angle whose arc runs through the point aimed at, as a share of the lock this speed allows.
    float steer = 0;
    if (std::abs(alpha) > 90) {
        steer = alpha > 0 ? 1.0f : -1.0f;
    } else {
        float distance = std::max(2.0f, flatDistance(aim, view_.position));
        float wheel = glm::degrees(std::atan(2 * kWheelbase * std::sin(glm::radians(alpha)) / distance));
        float lock = view_.car ? std::max(5.0f, view_.car->steerLimit(std::abs(v))) : 35.0f;
        steer = std::clamp(wheel / lock, -1.0f, 1.0f);
    }

    float target = cornerSpeed();
    if (std::abs(alpha) > 45) target = std::min(target, 4.5f);
    if (followGap_ >= 0) {
        float ahead = flatLength(goalVelocity_);
        target = std::min(target, std::max(0.0f, ahead + 0.6f * (left - followGap_)));
    } else {
        target = std::min(target, std::sqrt(2 * 3.0f * std::max(0.0f, left - arrivalReach() * 0.5f)) + 2);
    }

    // Give way to what moves just ahead; after a while of waiting, push on slowly and let the headway watch decide.
    float side = 0;
    const float gap = obstacleAhead(w, aim, side);
    if (gap < 1e8f && now >= pushOnUntil_) {
        target = std::min(target, std::max(0.0f, (gap - 3) * 0.8f));
        if (target < 1 && v < 1) {
            if (waitingSince_ < 0) waitingSince_ = now;
            const double waited = now - waitingSince_;
            if (waited > kPassAfter && now >= passUntil_) {
                // Round it on the side it leaves free: the left of one in the lane, the right of one that comes
                // towards the middle.
                passUntil_ = now + kPassing;
                passSide_ = side < 0 ? 1.0f : -1.0f;
                // Too close to swing out: back off first, the wheel turned so the nose comes round that way.
                if (gap < 5) recoverUntil_ = now + 1.0, recoverSteer_ = -passSide_, ++recoveries_;
            }
            if (waited > kPatience) pushOnUntil_ = now + kPushOn, waitingSince_ = -1;
        }
    } else {
        waitingSince_ = -1;
        if (now < pushOnUntil_) target = std::min(target, 3.0f);
    }
    const bool giving = waitingSince_ >= 0;

    if (!watchHeadway(now, target > 1 && !giving, kDriving.headway) && now >= recoverUntil_) {
        // Stuck on a kerb, a lamp or a car: back out turning the other way, so the nose comes round.
        recoverUntil_ = now + kDriving.recoverTime;
        recoverSteer_ = std::abs(alpha) > 10 ? (alpha > 0 ? -1.0f : 1.0f) : -recoverSteer_;
        ++recoveries_;
        trail_.clear();
    }
    PedalInput in;
    if (now < recoverUntil_) {
        in.throttle = -1;
        in.steer = recoverSteer_;
    } else {
        in.steer = steer;
        if (v < target - 0.3f)
            in.throttle = 1;
        else if (v > target + 1 && v > 0.5f)
            in.throttle = -1;
    }
    hands_.drive(in, view_.pedals);
}

}  // namespace playtest
