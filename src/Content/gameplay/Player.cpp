// The player: the officer on foot with his body, fist and follow camera, the components that take him between
// walking and driving, and his mark on the map. His object, MainPlayer, stays active while he drives (the offers run
// on it); what is hidden meanwhile is listed in CharacterController: the figure and the foot camera.
#include "Content/gameplay/Rig.h"
#include "Content/models/People.h"
#include "Engine/animation/Animator.h"
#include "Engine/audio/AudioSource.h"
#include "Engine/graphics/Renderers.h"
#include "Engine/physics/Collider.h"
#include "Engine/scene/World.h"
#include "Kits/character/FollowCamera.h"
#include "Kits/character/ThirdPersonController.h"
#include "Kits/minimap/MinimapMarker.h"
#include "Kits/traffic/TrafficAgents.h"
#include "Scripts/missions/Day5_Trigger.h"
#include "Scripts/missions/InspectCollider.h"
#include "Scripts/missions/Player_Referencer.h"
#include "Scripts/missions/VehiclePicker.h"
#include "Scripts/powers/HealthAttack.h"
#include "Scripts/powers/PlayerProximitySphereCast.h"

namespace game::gameplay {

using namespace eng;

namespace {

// Stands where the player is just now: on the officer, or on the vehicle he drives while the officer waits out of
// sight.
struct PlayerFocus : Component {
    Ref<VehiclePicker> picker;
    Ref<Object> officer;
    void lateUpdate() override {
        const Object* who = officer.get();
        if (picker && !picker->PlayerWalking && picker->PreviousVehicle && picker->PreviousVehicle->activeInHierarchy())
            who = picker->PreviousVehicle.get();
        if (who) transform().copyPose(who->transform());
    }
};

}  // namespace

void buildPlayer(Rig& rig) {
    World& w = rig.w;
    Object& officer = people::officer(w);
    officer.name = "MainPlayer";
    officer.tag = "Player";
    officer.setLayer("Player");
    officer.transform().copyPose(rig.GameStartPos->transform());
    MotorShape shape;
    addCharacterBody(officer, shape);
    auto& body = officer.add<ThirdPersonController>();
    body.shape = shape;
    body.maxHealth = 200;
    rig.controller = &body;
    // The magicians' blasts: each entry of one into him costs him 40.
    officer.add<HealthAttack>().VThree = &body;
    officer.add<TrafficObstacle>(0.7f);
    auto& mark = officer.add<MinimapMarker>();
    mark.isPlayer = true;
    mark.icon = "navigation";
    mark.color = Color::hex(0x38A1FF);
    rig.MI = &mark;

    // The fist: a small trigger ahead of his chest, switched on only while a punch lands. Civilians know it by its
    // tag and layer.
    Object& fist = w.create("Fist", &officer);
    fist.tag = "Ignore Ragdoll";
    fist.setLayer("Ignore Raycast");
    fist.transform().setLocalPosition({0, 1.25f, 0.55f});
    fist.add<SphereCollider>(0.35f).setTrigger(true);
    fist.setActive(false);
    body.fist = &fist;

    Object& cam = w.create("FootCamera");
    auto& lens = cam.add<Camera>();
    lens.fieldOfView = 58;
    lens.farClip = city::kViewDistance;
    lens.priority = 10;
    cam.add<AudioListener>();
    auto& follow = cam.add<FollowCamera>();
    follow.target = &officer;
    follow.distance = 4.6f;
    follow.pitch = 12;
    follow.yaw = 180;
    body.followCamera = &follow;

    // The mark that the gunmen's drivers look for to take aim at him.
    auto& marker = officer.add<Player_Referencer>();
    marker.Player = &officer;
    marker.Player_Body = officer.find("Model");
    marker.Player_Animator = officer.find("Model")->get<Animator>();
    marker.Player_Camera = &follow;

    // Where a vehicle ordered on foot arrives: beside him, pointing the way he faces.
    Object& order = w.create("OrderSpot", &officer);
    order.transform().setLocalPosition({3.2f, 0, 1.5f});
    rig.orderSpot = &order;

    rig.MainPlayer = &officer;
    if (Object* figure = officer.find("Model")) rig.CharacterController.push_back(figure);
    rig.CharacterController.push_back(&cam);

    rig.VP = &officer.add<VehiclePicker>();
    Object& focus = w.create("PlayerFocus");
    focus.transform().copyPose(officer.transform());
    auto& tracker = focus.add<PlayerFocus>();
    tracker.picker = rig.VP;
    tracker.officer = &officer;
    rig.focus = &focus;
    officer.add<PlayerProximitySphereCast>().detectionRadius = 90;
    // The reach at the checkpost and the microphones at the bar: they start before the controller, switching
    // themselves off until their day needs them.
    officer.add<InspectCollider>();
    officer.add<Day5_suspectScript>();
}

}  // namespace game::gameplay
