// What the traffic keeps of each car, walker and cyclist, of each junction, and the grid it finds neighbours in.
// Private to the traffic's own sources.
#pragma once

#include <array>
#include <vector>

#include "Engine/animation/Animator.h"
#include "Engine/physics/Rigidbody.h"
#include "Engine/scene/Object.h"
#include "Engine/scene/System.h"
#include "Kits/traffic/TrafficManager.h"

namespace eng {

struct TrafficManager::Agent {
    Kind kind = Kind::Car;
    int variant = 0;
    Ref<Object> object;
    Ref<Component> ai;
    Ref<Rigidbody> body;
    Ref<Animator> animator;

    Vec3 pos{0}, heading{0, 0, 1};
    float speed = 0, cruise = 10;
    // The way ahead. Vehicles: their lane's end, the turn across the junction, the next lane's end.
    // Walkers: the rest of their pavement, or a crossing and the pavement beyond.
    std::array<Vec3, 10> pts{};
    int count = 0, next = 0;

    LaneRef lane, nextLane;
    TurnKind turn = TurnKind::Straight;
    int junction = -1;  // the node the vehicle's lane runs into
    bool granted = false;
    float blocked = 0, exitWait = 0, ghost = 0;
    int blocker = -1;
    Vec3 shove{0};
    float yaw = 0;

    int edge = -1;  // walkers: the street whose pavement they walk
    bool forward = true, rightSide = true;
    int crossAt = -1;  // the point a walker may leave only when the road is clear
    float waitTime = 0;

    bool vehicle() const { return kind != Kind::Walker; }
    bool enabled() const { return ai && ai->isActiveAndEnabled(); }
};

struct TrafficManager::Junction {
    int approach = -1;  // index in the node's streets of the one whose cars may enter
    float held = 0;
    int inside = 0;  // vehicles let in and not yet out
    uint32_t waiting = 0, waitingNow = 0;
};

// A hashed grid of circles, rebuilt each step: vehicles as two circles, people as one, obstacles as one.
struct TrafficManager::Grid {
    struct Entry {
        Vec3 p;
        float r;
        int agent;  // -1 for an obstacle
        float speed;
        bool vehicle;
    };
    static constexpr int kBuckets = 2048;
    static constexpr float kCell = 8;
    std::vector<int> head = std::vector<int>(kBuckets, -1);
    std::vector<int> link;
    std::vector<Entry> entries;

    static int bucket(int x, int z) { return int((unsigned(x) * 73856093u ^ unsigned(z) * 19349663u) % kBuckets); }
    void clear() {
        std::fill(head.begin(), head.end(), -1);
        link.clear();
        entries.clear();
    }
    void add(const Entry& e) {
        int b = bucket(int(std::floor(e.p.x / kCell)), int(std::floor(e.p.z / kCell)));
        entries.push_back(e);
        link.push_back(head[size_t(b)]);
        head[size_t(b)] = int(entries.size()) - 1;
    }
    // Calls f(entry) for every entry in the cells that a circle of `r` about `p` touches.
    template <class F>
    void query(Vec3 p, float r, F&& f) const {
        int x0 = int(std::floor((p.x - r) / kCell)), x1 = int(std::floor((p.x + r) / kCell));
        int z0 = int(std::floor((p.z - r) / kCell)), z1 = int(std::floor((p.z + r) / kCell));
        for (int x = x0; x <= x1; ++x)
            for (int z = z0; z <= z1; ++z)
                for (int i = head[size_t(bucket(x, z))]; i >= 0; i = link[size_t(i)]) f(entries[size_t(i)]);
    }
};

// The obstacles switched on in a world: they announce themselves, so no step searches the scene.
struct TrafficObstacles : System {
    explicit TrafficObstacles(World&) {}
    std::vector<Ref<TrafficObstacle>> list;
};

inline float flatDistance(Vec3 a, Vec3 b) { return std::hypot(a.x - b.x, a.z - b.z); }

}  // namespace eng
