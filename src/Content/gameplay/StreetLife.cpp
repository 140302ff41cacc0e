// The city's traffic and its people: the cars, walkers and cyclists of the traffic pool, the extra cars that come
// out while the player drives, and a few people standing about near the station. Every walker and cyclist is a
// civilian who complains when bumped, reels when struck and falls under a car.
#include <string>

#include "Content/city/CityLayout.h"
#include "Content/gameplay/Rig.h"
#include "Content/gameplay/SkyWatch.h"
#include "Content/models/People.h"
#include "Content/models/Vehicles.h"
#include "Engine/animation/Animator.h"
#include "Engine/physics/Collider.h"
#include "Engine/physics/Rigidbody.h"
#include "Engine/scene/World.h"
#include "Kits/traffic/TrafficManager.h"
#include "Scripts/missions/Car_Referencer.h"
#include "Scripts/missions/VehiclePicker.h"
#include "Scripts/powers/GirlScript.h"
#include "Scripts/powers/PlayerProximitySphereCast.h"

namespace game::gameplay {

using namespace eng;

namespace {

// Which walkers are women, by variant from 1: the suit, the dress, the young woman, the young man, the old man, the
// old woman, the boy, the girl.
constexpr bool kWoman[people::kWalkerVariants] = {false, true, true, false, false, true, false, true};

// A solid capsule to stand on the street and a wider trigger that hears the player and his car first.
void civilianBody(Object& o, int type, int index) {
    auto& rb = o.add<Rigidbody>();
    rb.isKinematic = true;
    rb.useGravity = false;
    rb.interpolate = true;
    o.add<CapsuleCollider>(0.3f, 1.75f, 1, Vec3(0, 0.88f, 0));
    o.add<CapsuleCollider>(0.75f, 1.9f, 1, Vec3(0, 0.95f, 0)).setTrigger(true);
    o.setLayer("Civilian");
    auto& civilian = o.add<GirlScript>();
    civilian.type = type;
    civilian.index = index;
}

Object& walker(World& w, int variant) {
    Object& o = people::walker(w, variant + 1);
    o.tag = kWoman[size_t(variant % people::kWalkerVariants)] ? "Girl" : "Boy";
    civilianBody(o, 1, variant % people::kWalkerVariants + 1);
    return o;
}

Object& cyclist(World& w, int variant) {
    Object& o = people::cyclist(w, variant + 1);
    o.tag = "Girl";
    civilianBody(o, 2, variant % people::kCyclistVariants + 1);
    return o;
}

TrafficManager& traffic(Rig& rig, Object& parent, int cars, int walkers, int cyclists) {
    auto& t = parent.add<TrafficManager>();
    t.streets = rig.streets;
    t.player = rig.focus;
    t.carCount = cars;
    t.walkerCount = walkers;
    t.cyclistCount = cyclists;
    t.carVariants = vehicles::kCivilianKinds * vehicles::kCivilianPaints;
    t.walkerVariants = people::kWalkerVariants;
    t.cyclistVariants = people::kCyclistVariants;
    Ref<SkyWatch> sky = rig.sky;
    t.carFactory = [sky](World& w, int variant) -> Object& {
        auto kind = vehicles::Civilian(variant % vehicles::kCivilianKinds);
        Object& car = vehicles::civilianModel(w, kind, variant / vehicles::kCivilianKinds, Vec3(0), 0);
        // Whole, so that a laser beam resting on it stops it and takes it off the road.
        car.add<Car_Referencer>().CarHealth = 100;
        if (sky) sky->light(car);
        return car;
    };
    t.walkerFactory = walkers > 0 ? TrafficManager::Factory(walker) : TrafficManager::Factory();
    t.cyclistFactory = cyclists > 0 ? TrafficManager::Factory(cyclist) : TrafficManager::Factory();
    return t;
}

// People passing the time on the station's forecourt and across the avenue, each in a state of their own.
struct Bystander {
    int variant;
    Vec3 at;
    float yaw;
    const char* state;
};
constexpr Bystander kBystanders[] = {
    {1, {80, 0.2f, -9.2f}, 90, "Talk"}, {2, {81.4f, 0.2f, -9.0f}, 270, "Listen"}, {6, {96, 0.2f, -9.5f}, 20, "Idle"},
    {4, {-6, 0.2f, 9.5f}, 160, "Talk"}, {3, {-4.8f, 0.2f, 9.2f}, 200, "Listen"},  {8, {74, 0.2f, 10.4f}, 180, "Wave"},
};

}  // namespace

void buildStreetLife(Rig& rig) {
    World& w = rig.w;
    Object& pool = w.create("TrafficParent");
    traffic(rig, pool, 64, 124, 6);
    rig.TrafficParent = &pool;

    // More cars on the roads while he drives; the walkers are already out.
    Object& ride = w.create("RideTraffic");
    traffic(rig, ride, 24, 0, 0).radius = 260;
    ride.setActive(false);
    rig.VP->RideTraffic.push_back(&ride);

    Object& crowd = w.create("Bystanders", rig.ENVExtension.get());
    auto& sweep = *rig.MainPlayer->get<PlayerProximitySphereCast>();
    int n = 0;
    for (const Bystander& b : kBystanders) {
        Object& o = walker(w, b.variant - 1);
        o.name = "Bystander" + std::to_string(++n);
        o.setParent(&crowd, false);
        o.transform().setPosition(b.at);
        o.transform().setEulerAngles({0, b.yaw, 0});
        if (auto* a = o.getInChildren<Animator>(true)) a->play(b.state);
        sweep.Civillians.push_back(&o);
    }
}

}  // namespace game::gameplay
