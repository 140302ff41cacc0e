// The bar dressed for day 5: a dance floor under a mirror ball, a jukebox, the corner table by the back door, the
// guard behind the counter, the door that is shut until the player first walks up to it, the zone before it with
// its marker, and the place where the player begins, on the pavement across from the door.
#include <memory>

#include "Content/city/CityKit.h"
#include "Content/gameplay/Rig.h"
#include "Content/gameplay/days/bar/BarDay.h"
#include "Engine/animation/Animator.h"
#include "Engine/graphics/MeshBuilder.h"
#include "Engine/graphics/Renderers.h"
#include "Engine/physics/Collider.h"
#include "Engine/scene/World.h"
#include "Kits/character/FollowCamera.h"
#include "Kits/character/ThirdPersonController.h"
#include "Kits/minimap/MinimapMarker.h"
#include "Scripts/missions/Day5_Trigger.h"
#include "Scripts/missions/GameManager.h"

namespace game::gameplay::bar {

using namespace eng;
using city::Area;

namespace {

constexpr Color hex(unsigned c) { return Color::hex(c); }
const Color kWood = hex(0x6B4226), kSteel = hex(0x8C96A3), kDoor = hex(0x7A2E2A);
constexpr Color kMarker = Color::hex(0xC6B9F0);  // the colour of day 5 on the map

// The bar's own build puts the counter 2.6 m before the back wall and the spot inside 2 m before the counter and
// 2 m left of its middle; the room is 17.4 m wide inside. These read the room back off those two handles.
constexpr float kCounterFromBack = 2.6f, kInsideFromCounter = 2.0f, kHalfWidth = 8.7f, kFrontWall = 0.3f;
constexpr float kDoorWidth = 1.5f;

MaterialPtr glow() {
    static const MaterialPtr m = std::make_shared<Material>("BarGlow", Color(1, 1, 1), Shading::Unlit);
    return m;
}

Object& glowing(World& w, Object& parent, const char* name, const MeshBuilder& b) {
    Object& o = w.create(name, &parent);
    auto& r = o.add<MeshRenderer>(b.build(), glow());
    r.castShadows = false;
    return o;
}

void pointLight(World& w, Object& parent, const char* name, Vec3 at, Color color, float range, float intensity) {
    Object& o = w.create(name, &parent);
    o.transform().setPosition(at);
    auto& l = o.add<Light>();
    l.kind = LightKind::Point;
    l.color = color;
    l.range = range;
    l.intensity = intensity;
    l.shadows = false;
}

// A round table with a chair on either side along x, the chairs facing it.
void table(city::Meshes& m, Vec3 at) {
    m.lit.cylinder(0.06f, 0.06f, 0.75f, 5, city::palette::metal, place(at + Vec3(0, 0.38f, 0)));
    m.lit.cylinder(0.55f, 0.55f, 0.05f, 10, kWood, place(at + Vec3(0, 0.78f, 0)));
    for (float dx : {-0.9f, 0.9f}) {
        m.lit.box({0.45f, 0.06f, 0.45f}, city::palette::wood, place(at + Vec3(dx, 0.45f, 0)));
        m.lit.box({0.06f, 0.5f, 0.45f}, city::palette::wood, place(at + Vec3(dx * 1.25f, 0.7f, 0)));
        for (float lx : {-0.18f, 0.18f})
            m.lit.box({0.05f, 0.45f, 0.05f}, city::palette::metal, place(at + Vec3(dx + lx, 0.22f, 0)));
    }
    m.lit.cylinder(0.04f, 0.045f, 0.11f, 8, hex(0xDCE7F0), place(at + Vec3(-0.2f, 0.86f, 0.12f)));
    m.lit.cylinder(0.04f, 0.045f, 0.11f, 8, hex(0xC0392B), place(at + Vec3(0.22f, 0.86f, -0.1f)));
}

// A door leaf on a wall, seen from the side `facing` (+1 looks down +z, -1 down -z), with its push bar.
void doorLeaf(city::Meshes& m, Vec3 foot, float facing) {
    const Vec3 out(0, 0, facing * 0.04f);
    m.lit.box({1.1f, 2.2f, 0.06f}, kDoor, place(foot + Vec3(0, 1.1f, 0) + out), 0.02f);
    m.lit.box({0.9f, 0.06f, 0.06f}, kSteel, place(foot + Vec3(0, 1.0f, 0) + out * 2.5f), 0.02f);
    m.lit.box({1.3f, 0.1f, 0.1f}, city::palette::metal, place(foot + Vec3(0, 2.25f, 0) + out));
}

void dressing(World& w, Object& root, const BarPlaces& at, const city::CityMaterials& mats) {
    city::Meshes m;
    MeshBuilder neon("BarNeon");
    // The dance floor: a checkerboard of purple and pink, glowing at its edge, a mirror ball over it.
    const Vec3 floorMid = at.at(-6.3f, -4.0f);
    constexpr int kTiles = 6;
    constexpr float kTile = 0.6f;
    for (int i = 0; i < kTiles; ++i)
        for (int j = 0; j < kTiles; ++j) {
            const float x = floorMid.x + (float(i) - kTiles / 2.0f) * kTile,
                        z = floorMid.z + (float(j) - kTiles / 2.0f) * kTile;
            city::patch(m.flat, {x, z, x + kTile, z + kTile}, at.floor + 0.03f,
                        (i + j) % 2 ? hex(0x6C2BD9) : hex(0xD64FA0));
        }
    const float half = kTiles * kTile / 2;
    for (int side = 0; side < 4; ++side) {
        const bool alongX = side < 2;
        const float s = side % 2 ? 1.0f : -1.0f;
        const Vec3 c = floorMid + (alongX ? Vec3(0, 0.04f, s * half) : Vec3(s * half, 0.04f, 0));
        neon.box(alongX ? Vec3(2 * half + 0.08f, 0.03f, 0.08f) : Vec3(0.08f, 0.03f, 2 * half), hex(0x6FE3FF), place(c));
    }
    const Vec3 ball = floorMid + Vec3(0, 3.3f, 0);
    m.lit.cylinder(0.01f, 0.01f, 0.8f, 3, city::palette::metal, place(ball + Vec3(0, 0.55f, 0)));
    m.lit.sphere(0.28f, 10, 7, hex(0xE8EEF5), place(ball));

    // The jukebox in the back left corner, its front lit.
    const Vec3 juke{at.x0 + 0.4f, at.floor, at.cz + 1.0f};
    m.lit.box({0.7f, 1.35f, 0.95f}, hex(0x8E2430), place(juke + Vec3(0, 0.68f, 0)), 0.05f);
    m.lit.cylinder(0.475f, 0.475f, 0.7f, 12, hex(0x8E2430), place(juke + Vec3(0, 1.35f, 0), {0, 0, 90}));
    neon.box({0.04f, 0.5f, 0.6f}, hex(0xFFB84D), place(juke + Vec3(0.36f, 1.0f, 0)));
    neon.box({0.04f, 0.08f, 0.8f}, hex(0xFF5FA2), place(juke + Vec3(0.36f, 0.6f, 0)));

    // The corner table by the back door, and the back door itself from inside and from the alley, the green light
    // of the way out over it.
    table(m, at.at(6.8f, -1.6f));
    doorLeaf(m, at.backDoor, -1);
    doorLeaf(m, at.backDoor + Vec3(0, 0, 2 * kFrontWall), 1);
    neon.box({0.5f, 0.2f, 0.06f}, hex(0x2BD96B), place(at.backDoor + Vec3(0, 2.55f, -0.06f)));
    neon.box({0.5f, 0.2f, 0.06f}, hex(0x2BD96B), place(at.backDoor + Vec3(0, 2.55f, 2 * kFrontWall + 0.06f)));

    city::emit(w, root, "BarNight", m, mats);
    glowing(w, root, "BarNeon", neon);
    pointLight(w, root, "DanceLight", floorMid + Vec3(0, 2.8f, 0), hex(0xE05BFF), 6.5f, 1.5f);
    pointLight(w, root, "CornerLight", at.at(6.8f, -1.6f) + Vec3(0, 2.4f, 0), hex(0xFFC27A), 5.5f, 1.1f);
    pointLight(w, root, "AlleyLight", at.backDoor + Vec3(0, 3.0f, 1.6f), hex(0xFFE2B8), 9, 1.3f);
}

// The door of the bar turns on its hinge, which the bar's own build stands open; the animator on the bar holds it
// shut during the day until the first arrival, then swings it in.
ControllerPtr doorStates(Vec3 hingeAt) {
    auto pose = [hingeAt](float yaw) { return Pose().set("BarDoor", hingeAt, Vec3(0, yaw, 0)); };
    auto still = [&](const char* name, float yaw) {
        auto c = std::make_shared<AnimationClip>(name, true);
        c->key(0, pose(yaw)).key(1, pose(yaw));
        return c;
    };
    auto c = std::make_shared<AnimatorController>();
    c->addState("Closed", still("Closed", 0));
    auto swing = std::make_shared<AnimationClip>("DoorOpen", false);
    swing->key(0, pose(0)).key(0.5f, pose(-70)).key(1.1f, pose(-100));
    c->addState("DoorOpen", swing);
    return c;
}

// Switched on with the day's set-up, once the player stands before the door: shuts the door, which the animator
// leaves alone in free roam where it stands open as built, and puts the camera behind him, facing it.
struct DayArrival : Component {
    Ref<Animator> door;
    Ref<FollowCamera> camera;
    void onEnable() override {
        door->setEnabled(true);
        door->play("Closed");
        camera->snapBehind();
    }
};

// A ring on the pavement before the door, with its pin on the map.
void doorMarker(World& w, Object& zone, Vec3 at) {
    MeshBuilder ring("BarDoorRing");
    for (int k = 0; k < 20; ++k) {
        const float a = float(k) / 20 * 6.2832f;
        ring.box({0.5f, 0.05f, 0.22f}, kMarker,
                 glm::rotate(Mat4(1), a, Vec3(0, 1, 0)) * glm::translate(Mat4(1), Vec3(0, 0.04f, 1.1f)));
    }
    ring.cylinder(0.0f, 0.3f, 0.45f, 4, kMarker, place({0, 2.55f, 0}, {180, 0, 0}));
    Object& o = glowing(w, zone, "DoorMarker", ring);
    o.transform().setPosition(at);
    auto& pin = o.add<MinimapMarker>();
    pin.icon = "local_bar";
    pin.color = kMarker;
}

}  // namespace

BarPlaces barPlaces(const city::CityHandles& city) {
    const Vec3 hinge = city.barDoor->transform().position();
    const Vec3 inside = city.barInside->transform().position();
    BarPlaces p;
    p.floor = inside.y;
    p.cx = inside.x + kInsideFromCounter;
    p.cz = inside.z + kInsideFromCounter;
    p.x0 = p.cx - kHalfWidth;
    p.x1 = p.cx + kHalfWidth;
    p.z0 = hinge.z;
    p.z1 = p.cz + kCounterFromBack;
    p.doorway = {hinge.x + kDoorWidth / 2, p.floor, hinge.z - kFrontWall};
    p.backDoor = {p.cx + 7.2f, p.floor, p.z1};
    return p;
}

BarSet buildBarSet(Rig& rig, const BarPlaces& at) {
    World& w = rig.w;
    GameManager& gm = *rig.GM;
    BarSet set;
    Object& root = w.create("Day5_Bar");
    root.setActive(false);
    set.dayData = &root;
    dressing(w, root, at, rig.city->materials);

    // Behind the counter is the bartender's: a wall there while the player is in the room keeps him out.
    Object& guard = w.create("CounterGuard", &root);
    const float back = at.cz + 0.4f;
    auto& wall = guard.add<BoxCollider>(Vec3(10, 2.2f, at.z1 - back), Vec3(at.cx, at.floor + 1.1f, (back + at.z1) / 2));
    wall.setEnabled(false);
    Object& room = w.create("BarRoomArea", &root);
    auto& area = room.add<BoxCollider>(Vec3(at.x1 - at.x0, 2.4f, at.z1 - at.z0),
                                       Vec3((at.x0 + at.x1) / 2, at.floor + 1.2f, (at.z0 + at.z1) / 2));
    area.setTrigger(true);
    room.add<Day5Trig_Area>().Required = &wall;

    // What comes on when the cut scene ends: the door shut, the zone before it, the marks over the suspects.
    Object& init = w.create("Day5_init", &root);
    set.init = &init;
    Object& bar = *rig.city->bar;
    auto& door = bar.add<Animator>(doorStates(rig.city->barDoor->transform().localPosition()));
    door.setEnabled(false);
    auto& arrival = init.add<DayArrival>();
    arrival.door = &door;
    arrival.camera = rig.controller->followCamera;
    Object& zone = w.create("Day5_Trigger", &init);
    zone.transform().setPosition(at.doorway + Vec3(0, 0, -1.5f));
    zone.add<BoxCollider>(Vec3(2.6f, 2.2f, 2.8f), Vec3(0, 1.1f, 0)).setTrigger(true);
    auto& trigger = zone.add<Day5_Trigger>();
    trigger.Door = &door;
    trigger.GM = rig.GM;
    doorMarker(w, zone, at.doorway + Vec3(0, 0, -1.3f));
    Object& marks = w.create("AskMarks", &init);

    buildBarPeople(rig, at, set, marks);

    Object& start = w.create("Level5Pos", &root);
    start.transform().setPositionAndRotation(at.doorway + Vec3(0, 0, -3.9f), fromEuler({0, 0, 0}));
    set.start = &start;

    gm.Day5_init = &init;
    gm.Day5_Civils = set.civils;
    gm.Level5Pos = &start;
    gm.Suspects_D5.clear();
    for (const auto& s : set.suspects) gm.Suspects_D5.push_back(s->find("Model")->get<Animator>());
    return set;
}

}  // namespace game::gameplay::bar
