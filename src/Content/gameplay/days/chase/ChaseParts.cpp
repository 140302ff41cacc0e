/*
 * Builds the pieces the chase days are put together from and runs the small components that react
 * once play begins. The builders hang what they make under the caller's parent; route lines, the
 * mission car and the end skip button come back switched off, so that turning them on later is
 * what brings them into play. The components take their cue from that switching: most act in
 * `onEnable`, while the tracker looks every frame at which objects are on. References handed in
 * through `Rig` and `ChaseParts` must be filled before the builders run, since several are
 * dereferenced at once.
 */
#include <fmt/format.h>

#include <cmath>

#include "Content/gameplay/days/chase/Chase.h"
#include "Content/models/Vehicles.h"
#include "Engine/animation/Timeline.h"
#include "Engine/audio/AudioSource.h"
#include "Engine/audio/AudioSystem.h"
#include "Engine/graphics/LineRenderer.h"
#include "Engine/graphics/MeshBuilder.h"
#include "Engine/graphics/ParticleSystem.h"
#include "Engine/graphics/Renderers.h"
#include "Engine/physics/Collider.h"
#include "Engine/scene/World.h"
#include "Engine/ui/Label.h"
#include "Kits/car/CarAIDriver.h"
#include "Kits/car/CarCamera.h"
#include "Kits/character/FollowCamera.h"
#include "Kits/character/ThirdPersonController.h"
#include "Kits/minimap/MinimapMarker.h"
#include "Kits/traffic/TrafficAgents.h"
#include "Scripts/missions/GameManager.h"
#include "Scripts/missions/Mass.h"
#include "Scripts/missions/VehiclePicker.h"
#include "Scripts/missions/truckHit.h"

namespace game::gameplay::chase {

using namespace eng;

namespace {

// Shared by every glowing mesh here: the material is plain white and the colours come with the
// mesh parts.
const MaterialPtr& glowMaterial() {
    static const MaterialPtr m = std::make_shared<Material>("ChaseGlow", Color(1, 1, 1), Shading::Unlit);
    return m;
}

void sparks(World& w, Object& parent, Color color, float radius) {
    // Cones emit along their forward, so the sparks' object looks up.
    Object& rise = w.create("Sparks", &parent);
    rise.transform().setLocalEulerAngles({-90, 0, 0});
    auto& p = rise.add<ParticleSystem>();
    // With lives averaging 1.5 s, 14 a second keeps about 21 sparks in the air.
    p.emissionRate = 14;
    p.lifetime = {1.2f, 1.8f};
    p.startSpeed = {0.6f, 1.2f};
    p.shape = EmitShape::Cone;
    p.coneAngle = 8;
    p.radius = radius;
    p.startSize = 0.22f;
    p.sizeOverLife = {1, 0.2f};
    p.startColor = color;
    p.endColor = color.withAlpha(0);
}

// A ring of short bars on the ground.
void ring(MeshBuilder& b, float radius, Color color, int bars = 24) {
    for (int k = 0; k < bars; ++k) {
        const float a = float(k) / float(bars) * 6.2832f;
        // The bar is first pushed out to the radius, then swung round the centre, so its long side
        // stays along the circle. Whether bars touch depends on their number: 28 at radius 3.2
        // stand 0.72 m apart and are 0.86 m long, a closed ring; 18 at radius 1.9 stand 0.66 m
        // apart and are 0.51 m long, a dashed one.
        b.box({radius * 0.27f, 0.06f, 0.3f}, color,
              glm::rotate(Mat4(1), a, Vec3(0, 1, 0)) * glm::translate(Mat4(1), Vec3(0, 0.05f, radius)));
    }
}

}  // namespace

truckHit& sceneHit(Rig& rig, ChaseParts& parts, Object& on, Object& rcc) {
    GameManager& gm = *rig.GM;
    auto& hit = on.add<truckHit>();
    hit.RCC = &rcc;
    hit.GM = rig.GM;
    hit.PlayerCanvas = rig.PlayerCanvas;
    hit.PlayerCanvas2 = rig.PlayerCanvas2;
    // These are read from the game manager now, so it must already have its widgets when a day is
    // built.
    hit.Daynight = gm.Daynight_BT;
    hit.Pause = gm.PauseBt;
    hit.Cash = gm.CashBar;
    parts.hits.push_back(&hit);
    return hit;
}

Object& endSkipButton(ChaseParts& parts, const std::string& name, screens::Handler skip) {
    Button& b = screens::button(*parts.canvas, name, {"Skip", std::move(skip), screens::Tone::Secondary, "skip_next"});
    b.object().get<Widget>()->place({1, 0}, {40, 40}, {260, 110});
    b.hotkeys = {"Escape", "Space"};
    b.object().setActive(false);
    return b.object();
}

MissionCar missionCar(Rig& rig, int number, const std::string& name, const std::string& mapName, Object& parent,
                      bool bumper) {
    World& w = rig.w;
    MissionCar m;
    Object& car = *vehicles::police(w, number, kCarSpot, 90, &parent);
    car.name = name;
    car.tag = "Player";
    // A tag belongs to one object, so each part with a collider gets its own. The bumper is made
    // further down and is not tagged by this loop.
    for (BoxCollider* part : car.getAllInChildren<BoxCollider>(true)) part->object().tag = "Player";
    car.add<TrafficObstacle>(2.4f);
    car.add<Mass>();
    m.car = &car;

    Object& map = w.create(mapName, &car);
    auto& arrow = map.add<MinimapMarker>();
    arrow.isPlayer = true;
    arrow.icon = "navigation";
    arrow.color = Color::hex(0x38A1FF);
    map.setActive(false);
    m.map = &map;

    if (bumper) {
        Object& b = w.create("Bumper", &car);
        b.setLayer("RCC");
        // Reaches from 0.1 m to 1.7 m above the car's origin.
        b.add<BoxCollider>(Vec3(2.4f, 1.6f, 5.4f), Vec3(0, 0.9f, 0)).setTrigger(true);
        m.bumper = &b;
    }
    // Switched off last, with its arrow and bumper under it; the arrow has its own switch as well,
    // so it shows only when both are on.
    car.setActive(false);
    return m;
}

Object& routeLine(Rig& rig, const std::string& name, Vec3 from, Vec3 to, Color color, Object& parent) {
    Object& o = rig.w.create(name, &parent);
    auto& line = o.add<LineRenderer>();
    std::vector<Vec3> points = rig.streets->route(from, to, RouteMode::Drive);
    // Flattens the whole route to one height, whatever height its points came with.
    for (Vec3& p : points) p.y = 0.35f;
    line.setPositions(std::move(points));
    line.startWidth = line.endWidth = 1.1f;
    line.color = color;
    static const MaterialPtr ribbon = std::make_shared<Material>("RouteLine", Color(1, 1, 1), Shading::Line);
    line.material = ribbon;
    o.setActive(false);
    return o;
}

// Only the look and the pin are made here: a caller that wants the goal to be entered adds the tag
// and the trigger.
Object& beacon(World& w, const std::string& name, Vec3 at, Color color, const std::string& icon, Object& parent) {
    Object& o = w.create(name, &parent);
    o.transform().setPosition(at);
    MeshBuilder b("Beacon_" + name);
    ring(b, 3.2f, color, 28);
    b.cylinder(0.35f, 0.35f, 7, 12, color.withAlpha(0.85f), glm::translate(Mat4(1), Vec3(0, 3.5f, 0)));
    // Spans 6.8 to 8.4 m, overlapping the column's top at 7 m so that no gap shows.
    b.cylinder(1.1f, 0, 1.6f, 12, color, place({0, 7.6f, 0}, {180, 0, 0}));
    auto& r = o.add<MeshRenderer>(b.build(), glowMaterial());
    r.castShadows = false;
    sparks(w, o, color, 3);
    auto& pin = o.add<MinimapMarker>();
    pin.icon = icon;
    pin.color = color;
    return o;
}

Object& carZone(World& w, const std::string& name, Color color, Object& parent) {
    Object& o = w.create(name, &parent);
    o.transform().setPosition(kCarZone);
    MeshBuilder b("CarZone");
    ring(b, 1.9f, color, 18);
    b.cylinder(0.6f, 0, 0.9f, 10, color, place({0, 2.6f, 0}, {180, 0, 0}));
    o.add<MeshRenderer>(b.build(), glowMaterial()).castShadows = false;
    sparks(w, o, color, 1.8f);
    // The sides lie 1.7 m from the middle, just within the ring's 1.9 m, so the handover comes as
    // he steps over the bars.
    o.add<BoxCollider>(Vec3(3.4f, 2.5f, 3.4f), Vec3(0, 1.25f, 0)).setTrigger(true);
    auto& pin = o.add<MinimapMarker>();
    pin.icon = "directions_car";
    pin.color = color;
    return o;
}

// `at` is the middle of the box's foot, hence the lift by half its height. The size turns with
// `yaw`: {3, 0.6, 12} at 90 is 3 m deep along world z and 12 m wide along x.
Object& zone(World& w, const std::string& name, const std::string& tag, Vec3 at, Vec3 size, float yaw, Object& parent) {
    Object& o = w.create(name, &parent);
    o.tag = tag;
    o.transform().setPositionAndRotation(at, fromEuler({0, yaw, 0}));
    o.add<BoxCollider>(size, Vec3(0, size.y / 2, 0)).setTrigger(true);
    return o;
}

Object& aheadSign(World& w, const std::string& name, Vec3 lane, float yaw, float left, float right, Color color,
                  Object& parent) {
    Object& o = w.create(name, &parent);
    o.transform().setPositionAndRotation(lane, fromEuler({0, yaw, 0}));
    constexpr Color kSteel = Color::hex(0x59606B);
    constexpr float kBeam = 5.6f;
    MeshBuilder b("AheadSign");
    // Local x runs across the street: `left` is on the drivers' left, at -x.
    for (float x : {-left - 0.3f, right + 0.3f}) b.cylinder(0.12f, 0.12f, kBeam, 8, kSteel, place({x, kBeam / 2, 0}));
    // The beam joins the posts, which stand 0.3 m outside the given distances. With `left` 6 and
    // `right` 2 they are at -6.3 and 2.3, so it is 8.6 long with its middle at -2.
    b.box({left + right + 0.6f, 0.22f, 0.22f}, kSteel, place({(right - left) / 2, kBeam, 0}), 0.05f);
    // The board faces -z, towards the drivers coming.
    b.box({2.4f, 1.3f, 0.12f}, color, place({0, kBeam - 0.4f, -0.15f}), 0.08f);
    // The board's face is at z = -0.21, and the arrow, 0.06 thick about -0.24, sits right on it.
    b.box({0.18f, 0.6f, 0.06f}, Color(1, 1, 1), place({0, kBeam - 0.25f, -0.24f}));
    b.wedge({0.6f, 0.45f, 0.06f}, Color(1, 1, 1), place({0, kBeam - 0.72f, -0.24f}, {-90, 0, 0}));
    o.add<MeshRenderer>(b.build(), glowMaterial()).castShadows = false;
    return o;
}

void overviewCamera(World& w, Object& day, Vec3 eye, Vec3 target) {
    Object& o = w.create(day.name + "Overview", &day);
    // `eye` and `target` must differ, as the view direction is their difference.
    o.transform().setPositionAndRotation(eye, lookRotation(target - eye));
    auto& camera = o.add<Camera>();
    camera.priority = 1;
    camera.farClip = city::kViewDistance;
}

void TakeTheWheel::onEnable() {
    Object* car = nullptr;
    // Looked up once, on enabling, so the car has to be on by then. If several are on, the last in
    // the list wins; if none is, the picker is left as it was.
    for (const auto& c : cars)
        if (c && c->activeInHierarchy()) car = c.get();
    if (officer && restSpot) officer->transform().setPosition(restSpot->transform().position());
    if (officerMark) officerMark->setEnabled(false);
    if (picker && car) {
        picker->PlayerWalking = false;
        picker->PreviousVehicle = car;
    }
    if (camera) camera->snap();
    for (const auto& driver : release)
        if (driver) driver->temporaryStop = false;
}

void HideWhileOn::onEnable() {
    // The earlier state is not remembered: `onDisable` turns on everything listed, so list only
    // what should be showing afterwards.
    for (const auto& o : hide)
        if (o) o->setActive(false);
}

void HideWhileOn::onDisable() {
    for (const auto& o : hide)
        if (o) o->setActive(true);
}

void LookAhead::onEnable() {
    FollowCamera* eye = body ? body->followCamera.get() : nullptr;
    if (!eye) return;
    const Vec3 nose = body->transform().forward();
    // Yaw is measured from +z towards +x: facing east, (1, 0, 0), gives atan2(1, 0), which is 90
    // degrees.
    eye->yaw = glm::degrees(std::atan2(nose.x, nose.z));
    eye->snapBehind();
}

void ChaseTracker::update() {
    bool hush = gm && ((gm->DeafeatCut && gm->DeafeatCut->activeInHierarchy()) ||
                       (gm->Success_Screen && gm->Success_Screen->activeInHierarchy()) ||
                       (gm->Failed_Screen && gm->Failed_Screen->activeInHierarchy()) ||
                       (gm->BigMap && gm->BigMap->activeInHierarchy()));
    for (const auto& q : quiet) hush = hush || (q && q->activeInHierarchy());
    const Step* now = nullptr;
    // No early exit, so later steps override earlier ones that still hold. On day 3 the car stays
    // on during the second leg, and the station's step shows because it was added after the car's.
    // Add steps in the order of play.
    if (!hush)
        for (const Step& s : steps)
            if (s.when && s.when->activeInHierarchy()) now = &s;
    if (panel) panel->setActive(now != nullptr);
    if (!now || !label) return;
    int metres = 0;
    if (now->from && now->to) {
        const Vec3 d = now->to->transform().position() - now->from->transform().position();
        // Measured on the ground, ignoring height: 30 m along x and 40 m along z read as 50, even
        // from a raised pavement.
        metres = int(std::lround(std::sqrt(d.x * d.x + d.z * d.z)));
    }
    // Written only when it changes: a new string each frame would be garbage for nothing.
    if (now == shown_ && metres == metres_) return;
    // This is the address of an entry in `steps`, used only for comparison. Words edited in place
    // would not show until the metres or the step change.
    shown_ = now;
    metres_ = metres;
    // The words are known only at run time, hence `fmt::runtime`. A step without "{}" ignores the
    // number, but a malformed brace makes fmt throw.
    label->text = fmt::format(fmt::runtime(now->words), metres);
}

}  // namespace game::gameplay::chase
