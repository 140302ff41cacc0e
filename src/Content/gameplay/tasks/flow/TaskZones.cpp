// The six task zones: a beacon on the street or pavement where each task is offered, a square pad with a post at
// each corner and an orange diamond high over it, unlike the round day rings, with its briefcase pin on the maps.
// Walking or driving into one opens the task's objective panel; the fine task's lies on the pavement by the parked
// cars, the driving tasks' on roads where a car can pull in.
#include <array>
#include <memory>
#include <string>

#include "Content/gameplay/tasks/flow/TaskFlowParts.h"
#include "Engine/graphics/MeshBuilder.h"
#include "Engine/graphics/ParticleSystem.h"
#include "Engine/graphics/Renderers.h"
#include "Engine/physics/Collider.h"
#include "Engine/scene/World.h"
#include "Kits/minimap/MinimapMarker.h"
#include "Scripts/missions/GameManager.h"
#include "Scripts/missions/Tasks_Manager.h"

namespace game::gameplay::taskflow {

using namespace eng;

namespace {

constexpr Color kTaskColor = Color::hex(0xFF8A2A);

// Zone of task N at entry N - 1: on a road for the driving tasks, on the fine street's pavement for task 4.
constexpr std::array<Vec3, 6> kZonePlaces{{
    {-60, 0.05f, 0},      // the avenue west of the station
    {120, 0.05f, -200},   // the southern end of the eastern street
    {-60, 0.05f, -240},   // the southern cross street
    {104, 0.2f, 125.4f},  // the pavement at the head of the fine street
    {240, 0.05f, 200},    // the north-eastern street
    {300, 0.05f, 0},      // the eastern avenue, before the speed camera
}};

constexpr float kGemHeight = 7.5f;  // high over the pad: seen down the street, above the camera of one standing on it

// A cube on its corner.
void gem(MeshBuilder& b, Vec3 at, float size) {
    const Mat4 m = glm::translate(Mat4(1), at) * glm::rotate(Mat4(1), glm::radians(45.f), Vec3(0, 0, 1)) *
                   glm::rotate(Mat4(1), glm::radians(45.f), Vec3(1, 0, 0));
    b.box({size, size, size}, kTaskColor, m);
}

MeshPtr beaconMesh() {
    static const MeshPtr mesh = [] {
        MeshBuilder b("TaskBeacon");
        // The square pad's edge, and a short post at each corner with its own small gem: the pad's middle stays
        // free for the officer or the car that comes onto it.
        for (int side = 0; side < 4; ++side) {
            const Mat4 turn = glm::rotate(Mat4(1), glm::radians(90.f * float(side)), Vec3(0, 1, 0));
            b.box({5.6f, 0.08f, 0.36f}, kTaskColor, turn * glm::translate(Mat4(1), Vec3(0, 0.06f, 2.8f)));
            const Vec3 corner = Vec3(turn * eng::Vec4(2.8f, 0, 2.8f, 1));
            b.cylinder(0.09f, 0.09f, 1.3f, 8, Color(1, 1, 1), glm::translate(Mat4(1), corner + Vec3(0, 0.65f, 0)));
            gem(b, corner + Vec3(0, 1.55f, 0), 0.36f);
        }
        gem(b, {0, kGemHeight, 0}, 1.1f);
        return b.build();
    }();
    return mesh;
}

Object& taskZone(World& w, Object& parent, int task, Vec3 at) {
    Object& o = w.create("T" + std::to_string(task) + "_Opener", &parent);
    o.tag = o.name;
    o.transform().setPosition(at);
    static const MaterialPtr glow = std::make_shared<Material>("TaskBeaconGlow", Color(1, 1, 1), Shading::Unlit);
    auto& look = o.add<MeshRenderer>(beaconMesh(), glow);
    look.castShadows = false;
    // Smaller than the pad, so that the panel opens once the car is well on it.
    o.add<BoxCollider>(Vec3(5, 3, 5), Vec3(0, 1.5f, 0)).setTrigger(true);

    // A few sparks round the diamond, so the beacon reads from down the street.
    Object& glint = w.create("Glint", &o);
    glint.transform().setLocalPosition({0, kGemHeight, 0});
    auto& sparks = glint.add<ParticleSystem>();
    sparks.emissionRate = 6;
    sparks.lifetime = {0.8f, 1.3f};
    sparks.startSpeed = {0.3f, 0.7f};
    sparks.shape = EmitShape::Sphere;
    sparks.radius = 0.7f;
    sparks.startSize = 0.16f;
    sparks.sizeOverLife = {1, 0.1f};
    sparks.startColor = kTaskColor;
    sparks.endColor = kTaskColor.withAlpha(0);

    auto& pin = o.add<MinimapMarker>();
    pin.icon = "work";
    pin.color = kTaskColor;
    return o;
}

}  // namespace

void buildTaskZones(Rig& rig) {
    World& w = rig.w;
    GameManager& gm = *rig.GM;
    // Under the free-roam world, as the day markers are, so that a mission begun by a load never shows them.
    Object& holder = w.create("TaskOpener_Holder", rig.Game_ENV.get());
    for (int task = 1; task <= 6; ++task) taskZone(w, holder, task, kZonePlaces[size_t(task - 1)]);
    gm.TaskOpener_Holder = &holder;

    // On foot the officer meets the zone; at the wheel, the vehicle does.
    rig.MainPlayer->add<Tasks_Manager>().GM = rig.GM;
    for (auto& car : rig.RCC_Cars) car->add<Tasks_Manager>().GM = rig.GM;
}

}  // namespace game::gameplay::taskflow
