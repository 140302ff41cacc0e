// The pilot behind `go` and `follow`: takes the player to a place along the city's streets with nothing but his own
// controls, walking with the stick or driving with the pedals and the steering buttons. It plans a route on the street
// graph (the right-hand lanes at the wheel, the pavements on foot), then each frame reads where the player is and
// decides the touches: aim at a point a little way along the route, keep to a speed the next corner allows, give way
// to whatever moves just ahead, and back out when it has made no headway for a while.
#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "Hands.h"
#include "PlayerView.h"

namespace playtest {

class Pilot {
public:
    Pilot(std::shared_ptr<const eng::StreetGraph> streets, Hands& hands, PlayerFinder& finder);

    // Where to go. `extraReach` widens the arrival for a goal with a body, which cannot be stood on.
    void setGoal(eng::Vec3 goal, float extraReach = 0);
    // Following keeps `gap` metres behind a goal that moves, matching its speed, and never arrives.
    void follow(float gap) { followGap_ = gap; }

    // One frame's touches from what the world shows now; true once there. Nothing is pressed while the player has
    // no controls in reach (a fade, a cut scene).
    bool step(eng::World& w, const std::vector<eng::World*>& screens);

    const PlayerView& view() const { return view_; }
    float distanceLeft() const;
    float arrivalReach() const;
    int recoveries() const { return recoveries_; }

private:
    void plan();
    void advance();
    eng::Vec3 pointAhead(float distance) const;
    eng::Vec3 directionAhead(float distance) const;
    float cornerSpeed() const;
    // Metres to the nearest thing that moves in the car's path, and how far right of the car's middle it was met.
    float obstacleAhead(eng::World& w, eng::Vec3 aim, float& side) const;
    bool watchHeadway(double now, bool wantsToMove, float metres);
    void walkStep(double now);
    void driveStep(eng::World& w, double now);

    std::shared_ptr<const eng::StreetGraph> streets_;
    Hands& hands_;
    PlayerFinder& finder_;
    PlayerView view_;
    PlayerView::Mode plannedFor_ = PlayerView::Mode::None;
    eng::Vec3 goal_{0}, plannedGoal_{0}, lastGoal_{0};
    eng::Vec3 goalVelocity_{0};
    float extraReach_ = 0;
    float followGap_ = -1;  // below 0: not following
    double lastStep_ = -1;
    bool goalSeen_ = false;

    std::vector<eng::Vec3> route_;
    size_t index_ = 0;                                // the route's segment the player is on
    float along_ = 0;                                 // metres into that segment
    std::deque<std::pair<double, eng::Vec3>> trail_;  // where he was, for headway
    double recoverUntil_ = -1;
    int recoveries_ = 0;
    float recoverSteer_ = 1;
    double waitingSince_ = -1, pushOnUntil_ = -1;
    double passUntil_ = -1;
    float passSide_ = -1;  // -1 passes on the left, 1 on the right
    float offset_ = 0;     // metres to the right of the route the car aims, eased; nonzero while passing
};

}  // namespace playtest
