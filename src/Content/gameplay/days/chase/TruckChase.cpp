// Day 2 in the city: the stolen truck waiting at the far end of the eastern avenue with the helicopter over it, the
// off-roader at the kerb behind the ring that hands it over, the truck's way out of town to its getaway point on the
// northern ring road, and the catch, played wherever the truck is stopped.
#include "Content/gameplay/days/chase/Chase.h"
#include "Content/gameplay/intro/IntroStage.h"
#include "Content/models/People.h"
#include "Content/models/Vehicles.h"
#include "Content/screens/Theme.h"
#include "Engine/animation/Timeline.h"
#include "Engine/audio/AudioSource.h"
#include "Engine/audio/AudioSystem.h"
#include "Engine/graphics/MeshBuilder.h"
#include "Engine/graphics/Renderers.h"
#include "Engine/physics/Collider.h"
#include "Engine/physics/Rigidbody.h"
#include "Engine/scene/World.h"
#include "Kits/car/CarAIDriver.h"
#include "Kits/car/CarPhysics.h"
#include "Kits/minimap/MinimapMarker.h"
#include "Scripts/missions/Day2Initializer.h"
#include "Scripts/missions/Day2trr.h"
#include "Scripts/missions/GameManager.h"
#include "Scripts/missions/HelicopterAI.h"
#include "Scripts/missions/VehiclePicker.h"
#include "Scripts/missions/truckHit.h"

namespace game::gameplay::chase {

using namespace eng;

namespace {

// Where the truck waits, and its getaway on the ring road along the city's northern edge, heading west.
constexpr Vec3 kTruckStart{300, 0, kAvenueLane};
constexpr Vec3 kGetaway{250, 0, 360 + city::kLaneWidth / 2};
constexpr int kTruckPaint = 4;
constexpr float kCatchSeconds = 8;

// The catch is played where the truck stopped: the set stands on the truck's place and heading, and the camera's
// flight, kept in the truck's own space, is laid over it as the cut scene starts. It must come before the cut scene
// on its object, so that it runs first.
struct CatchStage : Component {
    Ref<Object> truck, set;
    Ref<Timeline> cut;
    std::vector<intro::Stage::View> views;  // in the truck's space
    void onEnable() override {
        if (!truck || !set || !cut || cut->shots.empty()) return;
        Vec3 at = truck->transform().position();
        at.y = 0;
        Vec3 nose = truck->transform().forward();
        const float yaw = glm::degrees(std::atan2(nose.x, nose.z));
        const Quat turn = fromEuler({0, yaw, 0});
        set->transform().setPositionAndRotation(at, turn);
        auto& keys = cut->shots.front().keys;
        keys.clear();
        for (const auto& v : views) {
            const Vec3 eye = at + turn * v.eye, target = at + turn * v.target;
            keys.push_back({v.time, eye, intro::aim(eye, target)});
        }
    }
};

// A chevron that hangs over the truck, so that it is picked out of the traffic from afar.
MeshPtr chevronMesh() {
    MeshBuilder b("TruckChevron");
    b.cylinder(0.9f, 0, 1.4f, 4, kTruckRed, place({0, 0, 0}, {180, 45, 0}));
    b.box({0.5f, 1.1f, 0.5f}, kTruckRed, place({0, 1.2f, 0}), 0.1f);
    return b.build();
}

Object& stolenTruck(Rig& rig, Object& parent) {
    World& w = rig.w;
    Object& t = vehicles::civilianModel(w, vehicles::Civilian::Truck, kTruckPaint, kTruckStart, 90, &parent);
    t.name = "StolenTruck";
    t.tag = "EscapedTruck";
    t.setLayer("RCC");
    // The cab and the cargo box in one: from just above the sills to the top of the box.
    t.add<BoxCollider>(Vec3(2.4f, 2.84f, 7.5f), Vec3(0, 1.93f, 0));
    t.add<Rigidbody>().interpolate = true;
    auto& physics = t.add<CarPhysics>();
    physics.handling = vehicles::civilianHandling(vehicles::Civilian::Truck);
    constexpr const char* kWheels[] = {"Wheel_FL", "Wheel_FR", "Wheel_RL", "Wheel_RR"};
    for (size_t i = 0; i < 4; ++i) physics.wheelModels[i] = t.find(kWheels[i]);
    auto& engine = t.add<AudioSource>();
    engine.clip = w.system<AudioSystem>().library.get("engine");
    engine.volume = 0.5f;
    engine.spatialBlend = 0.8f;
    engine.minDistance = 5;
    engine.maxDistance = 70;
    physics.engineSound = &engine;

    auto& driver = t.add<CarAIDriver>();
    driver.car = &physics;
    driver.setRoute(rig.streets->route(kTruckStart, kGetaway, RouteMode::Drive), false);
    driver.cruiseSpeed = 15;
    driver.cornerSpeed = 6;
    driver.temporaryStop = true;  // until the officer is at the wheel
    // It stops for people on the road, and for nothing else; and the traffic does not wait for it: a fleeing truck
    // and a car that each waited for the other would stand locked at the first junction.
    driver.obstacleMask = w.layerMask({"Civilian"});
    auto& pin = t.add<MinimapMarker>();
    pin.icon = "local_shipping";
    pin.color = kTruckRed;
    pin.size = 52;

    Object& mark = w.create("TruckChevron", &t);
    mark.transform().setLocalPosition({0, 5.4f, 0});
    static const MaterialPtr glow = std::make_shared<Material>("ChevronGlow", Color(1, 1, 1), Shading::Unlit);
    mark.add<MeshRenderer>(chevronMesh(), glow).castShadows = false;
    return t;
}

// The officer holds the driver at gunpoint beside the cab, the off-roader slewed in behind with its lights going,
// the helicopter hanging over them.
Object& catchCut(Rig& rig, Object& parent, Object& truck) {
    World& w = rig.w;
    Object& root = w.create("Catch_Cut", &parent);
    auto& stage = root.add<CatchStage>();
    auto& cut = root.add<Timeline>();
    cut.duration = kCatchSeconds;
    Camera& camera = intro::cutCamera(w, root);
    intro::Stage s{w, *rig.city, root, cut, camera};

    Object& set = w.create("CatchSet", &root);
    vehicles::civilianModel(w, vehicles::Civilian::Truck, kTruckPaint, {0, 0, 0}, 0, &set);
    Object& jeep = *vehicles::policeModel(w, 8, {-2.6f, 0, -7.8f}, 18, &set);
    s.blink(jeep, 0, kCatchSeconds);
    Object& crook = s.place(people::gangster(w, 2), set, {-2.3f, 0, 2.2f}, -100);
    Object& officer = s.place(people::officer(w), set, {-5.4f, 0, 0.4f}, 75);
    people::pistol(w, officer);
    s.act(crook, "Scared", 0, 0);
    s.act(crook, "Kneel", 3.0f);
    s.act(officer, "Aim", 0, 0);
    Object& heli = helicopter(w, set);
    heli.transform().setLocalPosition({6, 19, -10});
    heli.transform().setLocalEulerAngles({6, -35, 0});
    heli.get<AudioSource>()->volume = 0.3f;
    s.say("ChaseGotYou", 0.4f);
    s.say("Manknel", 3.4f);

    // Looks from the middle of the street (the truck's left), where nothing stands between the lens and the actors.
    s.shot(0, kCatchSeconds, {{0, {-8, 1.8f, 8}, {-3, 1.2f, 1.5f}}, {kCatchSeconds, {-9, 5.5f, -3}, {-3, 1.0f, 1.5f}}});
    stage.truck = &truck;
    stage.set = &set;
    stage.cut = &cut;
    stage.views = {{0, {-8, 1.8f, 8}, {-3, 1.2f, 1.5f}}, {kCatchSeconds, {-9, 5.5f, -3}, {-3, 1.0f, 1.5f}}};
    cut.caption("Got him! The stolen truck is stopped.", 0.3f, 4);
    cut.caption("The crates go back to their owners.", 4.2f, kCatchSeconds - 0.2f);
    showCaptions(rig, cut);
    root.setActive(false);
    return root;
}

}  // namespace

void buildTruckChase(Rig& rig, ChaseParts& parts) {
    World& w = rig.w;
    GameManager& gm = *rig.GM;
    VehiclePicker& vp = *rig.VP;

    Object& day = w.create("Day2Data", parts.root.get());
    day.setActive(false);
    rig.dayData[1] = &day;

    // The car and the truck ride under one object, which the catch switches off: a caught truck cannot get away.
    Object& rcc = w.create("Day2RCC", &day);
    MissionCar jeep = missionCar(rig, 8, "Jeep", "JeepMap", rcc, true);
    gm.Jeep = jeep.car;
    gm.JeepMap = jeep.map;
    Object& truck = stolenTruck(rig, rcc);

    overviewCamera(w, day, {230, 45, -70}, {290, 0, 20});
    Object& dummy = *vehicles::policeModel(w, 8, kCarSpot, 90, &day);
    dummy.name = "Day2DummyVan";

    Object& heli = helicopter(w, day);
    heli.transform().setPosition(kTruckStart + Vec3(-22, 26, 0));
    auto& follow = heli.add<HelicopterAI>();
    follow.target = &truck;
    follow.height = 26;
    follow.distance = 18;
    follow.speed = 1.2f;
    follow.rotationSpeed = 1.5f;

    // The getaway: the truck reaching it has left the city.
    Object& getaway = zone(w, "Day2trr", "Untagged", kGetaway, {14, 5, 14}, 0, day);
    getaway.add<Day2trr>().GM = rig.GM;

    Object& wheel = w.create("Day2Wheel", &day);
    wheel.setActive(false);
    auto& take = wheel.add<TakeTheWheel>();
    take.picker = rig.VP;
    take.officer = rig.MainPlayer;
    take.restSpot = rig.PlayerRestLocation;
    take.officerMark = rig.MI;
    take.camera = rig.carCamera;
    take.cars.push_back(jeep.car);
    take.release.push_back(truck.get<CarAIDriver>());

    Object& ring = carZone(w, "Day2Initializer", kWitnessGold, day);
    auto& choice = ring.add<Day2Initializer>();
    choice.DummyVan = &dummy;
    choice.Particle = &ring;
    choice.PlayerItems = parts.PlayerItems;
    choice.CarItems = {rig.CarController, &wheel};
    choice.GM = rig.GM;
    choice.Fader = vp.FadePanel;

    gm.Day2_Route = &routeLine(rig, "Day2_Route", kTruckStart, kGetaway, kTruckRed.withAlpha(0.55f), *parts.root);

    Object& caught = catchCut(rig, day, truck);
    auto& away = caught.add<HideWhileOn>();
    away.hide = {rig.GameUI, rig.CarController->find("DriveCanvas")};
    day.add<LookAhead>().body = rig.controller;
    parts.quiet.push_back(&caught);
    truckHit& hit = sceneHit(rig, parts, *jeep.bumper, rcc);
    hit.Catch_Cut = &caught;
    hit.Skip_M2EndBT = &endSkipButton(parts, "Skip_M2EndBT", HANDLER(hit, LateAfter));

    gm.Objective_text[1] = "Take the Off-roader and catch the stolen truck before it leaves the city.";
    gm.ObjSound[1] = w.system<AudioSystem>().library.get("Day2Objective");
    rig.dayCutScenes[1] = &buildTruckOpening(rig, *parts.root);
    parts.quiet.push_back(rig.dayCutScenes[1]);

    parts.steps.push_back({&day, "Walk into the yellow ring to take the Off-roader", rig.MainPlayer, &ring});
    parts.steps.push_back({jeep.car, "Catch the stolen truck: {} m", jeep.car, &truck});
}

}  // namespace game::gameplay::chase
