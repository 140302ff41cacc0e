// The city's traffic: cars that keep their lane, turn at junctions and stop for each other and for the player,
// walkers on the pavements and crossings, and cyclists at the road's edge. It sits on the traffic's parent object,
// so switching that object off stops and hides the lot. A pool keeps the numbers up around the player: whatever
// strays too far is moved to a street near him again.
//
// Everything moves kinematically along the street graph in one pass a physics step; the objects come from factory
// functions, so the look of cars and people is the content's business.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "Engine/scene/Component.h"
#include "Kits/traffic/StreetGraph.h"
#include "Kits/traffic/TrafficAgents.h"

namespace eng {

class Rigidbody;
class Animator;

class TrafficManager : public Component {
public:
    using Factory = std::function<Object&(World&, int variant)>;
    enum class Kind { Car, Walker, Cyclist };

    std::shared_ptr<const StreetGraph> streets;
    // The pool keeps traffic within `radius` of this object; without it, the traffic spreads over the whole city.
    Ref<Object> player;
    int carCount = 60, walkerCount = 120, cyclistCount = 3;
    int carVariants = 6, walkerVariants = 8, cyclistVariants = 3;
    Factory carFactory, walkerFactory, cyclistFactory;
    float radius = 220;
    float minSpawnDistance = 70;     // a recycled one reappears at least this far from the player
    Vec3 carSize{1.9f, 1.5f, 4.4f};  // the collider given to a car that comes without one

    size_t count(Kind k) const;
    // Live agents of a kind within `distance` of a point.
    int countNear(Kind k, Vec3 at, float distance) const;
    // Adds a car made elsewhere (a test's, or one the content places) to the traffic at a lane.
    TrafficCar& adopt(Object& o, LaneRef lane, float along);

    void start() override;
    void fixedUpdate() override;
    void onDisable() override;

    struct Agent;
    struct Junction;
    struct Grid;

    TrafficManager();
    ~TrafficManager() override;

private:
    Agent& makeAgent(Object& o, Kind kind, int variant);
    void spawnAll();
    void spawnOne(Kind kind);
    bool pickLane(LaneRef& lane, float& along, Kind kind, bool nearPlayerOnly);
    void placeVehicle(Agent& a, LaneRef lane, float along);
    // `along` from the start of the pavement's line, whichever way the walker goes.
    void placeWalker(Agent& a, int edge, bool forward, bool leftPavement, float along);
    void planTurn(Agent& a, int avoidEdge = -1);
    void planWalk(Agent& a);
    void stepVehicle(Agent& a, size_t index, float dt);
    void stepWalker(Agent& a, float dt);
    float clearAhead(const Agent& a, size_t index, float look, int& blocker) const;
    bool mayEnter(Agent& a);
    void updateJunctions(float dt);
    void recycle();
    void rebuildGrid();
    void write(Agent& a, Vec3 position, Vec3 heading, float dt);
    void leaveJunction(Agent& a);
    bool focus(Vec3& at) const;

    std::vector<Agent> agents_;
    std::vector<Junction> junctions_;
    std::unique_ptr<Grid> grid_;
    std::vector<Turn> turns_;
    std::vector<Vec3> curve_;
    std::vector<int> nearEdges_;
    size_t recycleCursor_ = 0;
    bool spawned_ = false;
};

}  // namespace eng
