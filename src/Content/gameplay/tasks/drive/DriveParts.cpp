/*
 * Builds the parts that the driving tasks are put together from: cars, routes, plumes, tracker
 * HUD, cut-scene stages and extra traffic. A route is a plain list of points; a distance along it
 * becomes an index, an index becomes a standing pose, and the AI car is set on that pose with its
 * driver aimed at the point after it. Plumes, HUD and traffic are created switched off and wait
 * for whoever shows them. Both kinds of car come back active, so a task builder has to hide them
 * itself if they must wait for the task to begin.
 */
#include <algorithm>
#include <cmath>

#include "Content/gameplay/days/chase/Chase.h"
#include "Content/gameplay/tasks/drive/Drive.h"
#include "Content/screens/Theme.h"
#include "Engine/animation/Timeline.h"
#include "Engine/audio/AudioSource.h"
#include "Engine/audio/AudioSystem.h"
#include "Engine/graphics/MeshBuilder.h"
#include "Engine/graphics/ParticleSystem.h"
#include "Engine/graphics/Renderers.h"
#include "Engine/physics/Collider.h"
#include "Engine/physics/Rigidbody.h"
#include "Engine/scene/World.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Label.h"
#include "Kits/car/CarAIDriver.h"
#include "Kits/car/CarPhysics.h"
#include "Kits/minimap/MinimapMarker.h"
#include "Kits/traffic/TrafficAgents.h"
#include "Kits/traffic/TrafficManager.h"
#include "Scripts/missions/Mass.h"
#include "Scripts/missions/VehiclePicker.h"

namespace game::gameplay::drive {

using namespace eng;
namespace pal = screens::palette;

namespace {

// Child names looked up in the civilian model, in the order of CarPhysics::wheelModels. The loop
// in drivenCar pairs them by index, so reordering one side alone would put wheels on the wrong
// corners.
constexpr const char* kWheels[] = {"Wheel_FL", "Wheel_FR", "Wheel_RL", "Wheel_RR"};

// One white, unlit material shared by all the chevrons. The colour is baked into each chevron's
// mesh instead, so tinting this material would change every one of them at once.
const MaterialPtr& glow() {
    static const MaterialPtr m = std::make_shared<Material>("TaskGlow", Color(1, 1, 1), Shading::Unlit);
    return m;
}

// A four-sided cone turned half over about X, so that its tip points down at the roof, with a
// small box above it as the arrow's shaft.
MeshPtr chevron(Color color) {
    MeshBuilder b("TaskChevron");
    b.cylinder(0.9f, 0, 1.4f, 4, color, place({0, 0, 0}, {180, 45, 0}));
    b.box({0.5f, 1.1f, 0.5f}, color, place({0, 1.2f, 0}), 0.1f);
    return b.build();
}

// Cones emit along their forward, so the plume's object looks up.
ParticleSystem& plume(World& w, Object& car, const char* name) {
    Object& o = w.create(name, &car);
    // Forward is +z, as in RoutePose::ahead, so this is 1.4 in front of the car's middle, over its
    // front end.
    o.transform().setLocalPosition({0, 1.1f, 1.4f});
    o.transform().setLocalEulerAngles({-90, 0, 0});
    auto& p = o.add<ParticleSystem>();
    p.shape = EmitShape::Cone;
    // Switched off before smoke or fire set the rest of the values; they return this object, which
    // is what the tracker later turns on.
    o.setActive(false);
    return p;
}

}  // namespace

// The car's parts hang under the car itself, so hiding the car hides its map arrow, bumper and
// wheel hand-over too.
TaskCar taskCar(Rig& rig, int number, const std::string& name, Vec3 at, float yaw, Object& parent) {
    World& w = rig.w;
    TaskCar t;
    Object& car = *vehicles::police(w, number, at, yaw, &parent);
    car.name = name;
    car.tag = "Player";
    // The colliders may sit on child objects, and a touch is recognised by the tag of the object
    // it hits, so each one gets the tag. This runs before Bumper is created below, which therefore
    // keeps its own tag.
    for (BoxCollider* part : car.getAllInChildren<BoxCollider>(true)) part->object().tag = "Player";
    car.add<TrafficObstacle>(2.4f);
    car.add<Mass>();
    t.car = &car;

    Object& map = w.create(name + "Map", &car);
    auto& arrow = map.add<MinimapMarker>();
    arrow.isPlayer = true;
    arrow.icon = "navigation";
    arrow.color = kEscortBlue;

    Object& b = w.create("Bumper", &car);
    b.setLayer("RCC");
    b.add<BoxCollider>(Vec3(2.4f, 1.6f, 5.4f), Vec3(0, 0.9f, 0)).setTrigger(true);
    t.bumper = &b;

    // The wheel passes to the player as the task's objects show: the maps and the traffic follow this car.
    Object& wheel = w.create(name + "Wheel", &car);
    auto& take = wheel.add<chase::TakeTheWheel>();
    take.picker = rig.VP;
    take.camera = rig.carCamera;
    take.cars.push_back(&car);
    return t;
}

// Joins one driving route per pair of neighbouring corners. Three corners give two legs, or three
// with loop, when the modulo takes the last leg back to corner 0. Fewer than two corners without
// loop give an empty route, which routePose and pointAlong cannot take.
std::vector<Vec3> streetLoop(Rig& rig, const std::vector<Vec3>& corners, bool loop) {
    std::vector<Vec3> out;
    const size_t n = corners.size();
    for (size_t i = 0; i + 1 < n + (loop ? 1 : 0); ++i) {
        std::vector<Vec3> leg = rig.streets->route(corners[i], corners[(i + 1) % n], RouteMode::Drive);
        // Each leg starts where the last one ended.
        out.insert(out.end(), leg.begin() + (out.empty() ? 0 : 1), leg.end());
    }
    return out;
}

// Yaw 0 looks along +z and yaw 90 along +x, the same convention as the atan2(x, z) in routePose;
// the two must change together.
Vec3 RoutePose::ahead() const { return {std::sin(glm::radians(yaw)), 0, std::cos(glm::radians(yaw))}; }
Vec3 RoutePose::right() const { return {ahead().z, 0, -ahead().x}; }

// Needs i inside the route. A point at the origin followed by (10, 0, 0) gives atan2(10, 0), a yaw
// of 90 degrees.
RoutePose routePose(const std::vector<Vec3>& route, size_t i) {
    // The heading is taken to the next point a metre or more on: a route may repeat a point where its legs join.
    const Vec3 at = route[i];
    Vec3 towards = at;
    for (size_t j = i + 1; j < route.size() && glm::distance(at, towards) < 1; ++j) towards = route[j];
    Vec3 from = at;
    // No later point is far enough off, as at the end of the route, so walk back to one that is
    // and carry its direction on. From (4, 0, 0) to a last point (10, 0, 0), towards becomes (16,
    // 0, 0) and the car still faces +x.
    if (glm::distance(at, towards) < 1) {
        for (size_t j = i; j-- > 0 && glm::distance(from, at) < 1;) from = route[j];
        towards = at + (at - from);
    }
    // The height is dropped, so the pose lies on the ground plane whatever y the route carries.
    // With a single point both differences are zero and the yaw comes out as 0.
    return {{at.x, 0, at.z}, glm::degrees(std::atan2(towards.x - at.x, towards.z - at.z))};
}

// With points 10 m apart, 18 m gives index 2: the sum is 10 at point 1 and 20 at point 2. A route
// shorter than the distance gives its last index. The route must hold at least one point.
size_t pointAlong(const std::vector<Vec3>& route, float metres) {
    float run = 0;
    for (size_t i = 1; i < route.size(); ++i) {
        run += glm::distance(route[i - 1], route[i]);
        if (run >= metres) return i;
    }
    return route.size() - 1;
}

// The model is made at the origin and moved to its route pose once physics and driver are
// attached. The corner speed set here is only a starting value that a task may change on the
// returned car.
Object& drivenCar(Rig& rig, const std::string& name, const std::string& tag, vehicles::Civilian kind, int paint,
                  const std::vector<Vec3>& route, size_t from, bool loop, float cruise, Color color,
                  const std::string& icon, Object& parent) {
    World& w = rig.w;
    Object& car = vehicles::civilianModel(w, kind, paint, Vec3(0), 0, &parent);
    car.name = name;
    car.tag = tag;
    car.setLayer("RCC");
    car.add<BoxCollider>(Vec3(2.0f, 1.4f, 4.5f), Vec3(0, 0.95f, 0));
    car.add<Rigidbody>().interpolate = true;
    auto& physics = car.add<CarPhysics>();
    physics.handling = vehicles::civilianHandling(kind);
    for (size_t i = 0; i < 4; ++i) physics.wheelModels[i] = car.find(kWheels[i]);
    auto& engine = car.add<AudioSource>();
    engine.clip = w.system<AudioSystem>().library.get("engine");
    engine.volume = 0.45f;
    engine.spatialBlend = 0.8f;
    engine.minDistance = 5;
    engine.maxDistance = 70;
    physics.engineSound = &engine;

    auto& driver = car.add<CarAIDriver>();
    driver.car = &physics;
    driver.setRoute(route, loop);
    driver.cruiseSpeed = cruise;
    driver.cornerSpeed = 6;
    // It stops for people on the road and nothing else: the traffic and it waiting for each other would lock.
    driver.obstacleMask = w.layerMask({"Civilian"});
    const RoutePose pose = routePose(route, from);
    car.transform().setPositionAndRotation(pose.at, fromEuler({0, pose.yaw, 0}));
    // The car already stands on point from, so it heads for the next one. The clamp keeps the
    // index valid when from is the last point.
    driver.waypoint = int(std::min(from + 1, route.size() - 1));

    auto& pin = car.add<MinimapMarker>();
    pin.icon = icon;
    pin.color = color;
    pin.size = 52;
    Object& mark = w.create(name + "Chevron", &car);
    mark.transform().setLocalPosition({0, 4.2f, 0});
    mark.add<MeshRenderer>(chevron(color), glow()).castShadows = false;
    return car;
}

// Smoke is slow and long-lived and swells as it fades: 18 particles a second living about 2 s keep
// some 36 in the air.
Object& smoke(World& w, Object& car) {
    auto& p = plume(w, car, "Smoke");
    p.emissionRate = 18;
    p.lifetime = {1.6f, 2.4f};
    p.startSpeed = {1.2f, 2.2f};
    p.coneAngle = 14;
    p.radius = 0.4f;
    p.startSize = 0.7f;
    p.sizeOverLife = {0.8f, 2.6f};
    p.startColor = Color::hex(0x4A4A50).withAlpha(0.85f);
    p.endColor = Color::hex(0x8A8A90).withAlpha(0);
    return p.object();
}

// Fire is the opposite of smoke: denser, short-lived and shrinking. 40 a second for about 0.6 s
// keeps some 24 alive.
Object& fire(World& w, Object& car) {
    auto& p = plume(w, car, "Fire");
    p.emissionRate = 40;
    p.lifetime = {0.4f, 0.8f};
    p.startSpeed = {1.5f, 3};
    p.coneAngle = 10;
    p.radius = 0.5f;
    p.startSize = 0.6f;
    p.sizeOverLife = {1.2f, 0.2f};
    p.startColor = Color::hex(0xFFB020);
    p.endColor = Color::hex(0xE5301D).withAlpha(0);
    return p.object();
}

// Returns pointers into the canvas for the tracker to write to. The clock and warning stay null
// unless asked for, so a tracker that uses them must be built with the matching arguments.
TrackerHud trackerHud(Rig& rig, Object& canvas, const std::string& name, const std::string& words,
                      const std::string& barIcon, Color barColor, bool withClock, const std::string& warning) {
    (void)rig;
    TrackerHud h;
    Object& root = screens::area(canvas, name);
    root.get<Widget>()->stretch();
    h.panel = &root;

    // Under the top buttons, clear of the round map from 4:3 to 21:9.
    Object& pill = screens::panel(root, "Objective", pal::ink, 36);
    // With a clock beside it the pill moves left, so the two sit side by side under the top buttons.
    pill.get<Widget>()->place({0.5f, 0}, {withClock ? -120.f : 0.f, 160}, {withClock ? 600.f : 700.f, 84});
    // The panels only show things, so they must not catch touches meant for the controls.
    pill.get<Image>()->raycastTarget = false;
    screens::icon(pill, "Icon", "flag", barColor).object().get<Widget>()->place({0, 0.5f}, {18, 0}, {52, 52});
    Label& line = screens::text(pill, "Text", words, screens::kSmall, pal::white, TextAlign::Left);
    line.object().get<Widget>()->stretch(84, 8, 150, 8);
    // Starts empty; the tracker fills in the distance.
    Label& metres = screens::text(pill, "Metres", "", screens::kSmall, pal::gold, TextAlign::Right);
    metres.bold = true;
    metres.object().get<Widget>()->place({1, 0.5f}, {22, 0}, {130, 60});
    h.metres = &metres;

    Object& gauge = screens::panel(root, "Gauge", pal::ink.withAlpha(0.9f), 24);
    gauge.get<Widget>()->place({0.5f, 0}, {withClock ? -120.f : 0.f, 256}, {460, 56});
    gauge.get<Image>()->raycastTarget = false;
    screens::icon(gauge, "Icon", barIcon, barColor).object().get<Widget>()->place({0, 0.5f}, {14, 0}, {40, 40});
    Image& bar = screens::bar(gauge, "Bar", barColor);
    bar.object().get<Widget>()->stretch(66, 16, 18, 16);
    bar.fillAmount = 0;
    h.bar = &bar;

    if (withClock) {
        Object& clock = screens::panel(root, "Clock", pal::ink, 30);
        // With the pill 600 wide at -120 it spans -420 to 180, and the clock spans 240 to 420, so
        // the pair is centred with a gap of 60. Changing one width means moving both.
        clock.get<Widget>()->place({0.5f, 0}, {330, 160}, {180, 84});
        clock.get<Image>()->raycastTarget = false;
        screens::icon(clock, "Icon", "timer", pal::gold).object().get<Widget>()->place({0, 0.5f}, {14, 0}, {44, 44});
        Label& time = screens::text(clock, "Time", "", screens::kBody, pal::white);
        time.bold = true;
        time.object().get<Widget>()->stretch(60, 6, 10, 6);
        h.clock = &time;
    }

    if (!warning.empty()) {
        Object& warn = screens::panel(root, name + "Warning", pal::red, 30);
        warn.get<Widget>()->place({0.5f, 0}, {0, 330}, {560, 76});
        warn.get<Image>()->raycastTarget = false;
        screens::icon(warn, "Icon", "warning", pal::white).object().get<Widget>()->place({0, 0.5f}, {16, 0}, {44, 44});
        screens::text(warn, "Text", warning, screens::kSmall).object().get<Widget>()->stretch(70, 6, 16, 6);
        // Hidden on its own besides the root, so showing the panel does not bring up the warning
        // with it.
        warn.setActive(false);
        h.warning = &warn;
    }
    root.setActive(false);
    return h;
}

intro::Stage cutStage(Rig& rig, Object& parent, const std::string& name, float length) {
    intro::Stage s = intro::newStage(rig.w, *rig.city, name, length, &parent);
    s.root.add<chase::HideWhileOn>().hide.push_back(rig.GameUI);
    return s;
}

// The pool has no parent, so hiding a task's root does not reach it; it is switched through the
// Task1_Traffic list instead.
void escortTraffic(Rig& rig) {
    World& w = rig.w;
    Object& pool = w.create("Task1_Traffic");
    auto& t = pool.add<TrafficManager>();
    t.streets = rig.streets;
    t.player = rig.focus;
    t.carCount = 22;
    t.walkerCount = 0;
    t.cyclistCount = 0;
    t.radius = 240;
    t.carVariants = vehicles::kCivilianKinds * vehicles::kCivilianPaints;
    t.carFactory = [](World& world, int variant) -> Object& {
        // One number holds both choices: the remainder is the kind, the quotient the paint. With 4
        // kinds, variant 9 would be kind 1 in paint 2. carVariants is the product of both counts,
        // which keeps the two in range.
        auto kind = vehicles::Civilian(variant % vehicles::kCivilianKinds);
        return vehicles::civilianModel(world, kind, variant / vehicles::kCivilianKinds, Vec3(0), 0);
    };
    pool.setActive(false);
    rig.VP->Task1_Traffic.push_back(&pool);
}

}  // namespace game::gameplay::drive
