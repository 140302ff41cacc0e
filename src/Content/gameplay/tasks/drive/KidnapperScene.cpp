// Task 2's second half. The bridge cut scene: the rammed car has crashed at the kerb of the park north of the
// station, burning; the kidnapper drags the woman out and into the park, and the officer follows with his rifle.
// Then the stand-off, which stays on under the end cut scene: the kidnapper holds the woman in front of him with his
// pistol at her head, and the player's one shot ends it. The end cut: the woman thanks the officer.
#include "Content/animations/PeopleAnimationsTasks.h"
#include "Content/gameplay/days/chase/Chase.h"
#include "Content/gameplay/tasks/drive/Drive.h"
#include "Content/models/People.h"
#include "Content/screens/Theme.h"
#include "Engine/animation/Animator.h"
#include "Engine/animation/Timeline.h"
#include "Engine/audio/AudioSystem.h"
#include "Engine/graphics/MeshBuilder.h"
#include "Engine/graphics/ParticleSystem.h"
#include "Engine/graphics/Renderers.h"
#include "Engine/scene/World.h"
#include "Engine/ui/Button.h"
#include "Kits/car/CarPhysics.h"
#include "Scripts/missions/GameManager.h"

namespace game::gameplay::drive {

using namespace eng;
using intro::Stage;
namespace pal = screens::palette;

namespace {

// Lengths of the bridge and end cuts in seconds. Moves, shots and captions below are timed inside
// them, the last captions stopping 0.2 s early, so shortening one means retiming its steps too.
constexpr float kBridge = 11.5f, kEnd = 8;
// The crash at the park's southern kerb, on the street along z = 120; the stand-off a little way into the park.
constexpr Vec3 kWreck{52, 0, 121.75f};
// The spot the scenes share: the bridge's runners head past it, the stand-off is built on it and
// the end cut is placed from it. The officer's spot has the same x and lies 7.5 nearer the street,
// so he fires straight along z.
constexpr Vec3 kHostageAt{60, intro::kPavement, 136};
constexpr Vec3 kOfficerAt{60, intro::kPavement, 128.5f};
// Above the driving camera, below every cut scene: the end cut's camera takes over while this one stays on.
constexpr int kStandoffPriority = kCarCameraPriority + 10;

// Hangs a rifle on the person's right forearm, so that it follows the arm through the clips; if
// that path is not in the model, it hangs on the person instead. Mesh and material are static:
// built on the first call and shared by later rifles.
Object& rifle(World& w, Object& person) {
    static const MeshPtr m = MeshBuilder("Rifle")
                                 .box({0.05f, 0.09f, 0.32f}, Color::hex(0x5A3B22), place({0, -0.02f, -0.22f}), 0.015f)
                                 .box({0.05f, 0.07f, 0.45f}, Color::hex(0x2A2D34), place({0, 0.01f, 0.15f}), 0.012f)
                                 .box({0.025f, 0.025f, 0.3f}, Color::hex(0x8A94A6), place({0, 0.03f, 0.5f}))
                                 .build();
    Object* hand = person.find("Model/Hips/Torso/ArmR/ForearmR");
    Object& gun = w.create("Rifle", hand ? hand : &person);
    // The mesh is built lengthwise along z; the quarter turn about x lays it along the forearm's y
    // axis, and the offset moves it down towards the hand.
    gun.transform().setLocalPosition({0, -0.3f, 0.02f});
    gun.transform().setLocalEulerAngles({90, 0, 0});
    static const MaterialPtr mat = std::make_shared<Material>("Rifle", Color(1, 1, 1));
    gun.add<MeshRenderer>(m, mat);
    return gun;
}

// Swaps the person's usual animation controller for the stand-off's states and returns the
// animator for the game manager to keep. The person must have an Animator somewhere in the model.
Animator& standoff(Object& person) {
    Animator& a = *person.getInChildren<Animator>(true);
    a.controller = anim::standoffStates();
    return a;
}

// Steps overlap on one clock: the wreck alone until 4, the pair at the door from 4, their run from
// 5 to 10, the officer there from 6 and walking from 7 to 11. The last half second holds him at
// his stand-off place.
void bridge(Rig& rig, Object& root) {
    Stage s = cutStage(rig, root, "TAsk2Pt2", kBridge);
    Object& set = s.set("Task2BridgeSet", 0, kBridge);
    Object& wreck = vehicles::civilianModel(s.w, vehicles::Civilian::Sedan, 2, kWreck, 250, &set);
    smoke(s.w, wreck).setActive(true);
    fire(s.w, wreck).setActive(true);
    Object& cruiser = *vehicles::policeModel(s.w, 1, kWreck + Vec3(12, 0, 0.5f), 265, &set);
    s.blink(cruiser, 0, kBridge);
    // The run ends 4 beyond the hostage's place, deeper in the park. From z 123.55 to 140 and x 52
    // to 60 is about 18 units in 5 s, a pace that suits the Run clip.
    const Vec3 door = kWreck + Vec3(0, 0, 1.8f), park = kHostageAt + Vec3(0, 0, 4);
    Object& kidnapper = s.place(people::gangster(s.w, 1), set, door, 0);
    Object& woman = s.place(people::walker(s.w, 2), set, door + Vec3(1, 0, 0.6f), 0);
    s.cut.activate(kidnapper, 4, kBridge);
    s.cut.activate(woman, 4, kBridge);
    s.cut.move(kidnapper, Stage::straight(door, park, 0, 5, 10));
    s.cut.move(woman, Stage::straight(door + Vec3(1, 0, 0.6f), park + Vec3(0.8f, 0, 0.8f), 0, 5, 10));
    s.act(kidnapper, "Run", 5, 0);
    s.act(woman, "Scared", 4, 0);
    s.act(woman, "Run", 5, 0);
    Object& officer = s.place(people::officer(s.w), set, kWreck + Vec3(10, intro::kPavement, 3), -60);
    rifle(s.w, officer);
    s.cut.activate(officer, 6, kBridge);
    s.act(officer, "Walk", 7, 0);
    // The start must repeat the point where he was placed, or he would jump when the move begins.
    // He covers a little over 4 units in 4 s, slow enough for the Walk clip.
    s.cut.move(officer, Stage::straight(kWreck + Vec3(10, intro::kPavement, 3), kOfficerAt, -40, 7, 11));
    s.shot(0, 5,
           {{0, kWreck + Vec3(-9, 1.6f, -6), kWreck + Vec3(0, 0.8f, 0)},
            {5, kWreck + Vec3(-7, 2.6f, -4), kWreck + Vec3(0, 1, 1)}});
    // Key times count from the shot's own start, not the scene's: the last key is at 6.5, which is
    // second 11.5 of the cut. The camera glides from the wreck to behind the officer and ends
    // looking at the stand-off's place.
    s.shot(5, kBridge,
           {{0, kWreck + Vec3(-6, 2.2f, -3), door + Vec3(0, 1, 2)},
            {kBridge - 5, kOfficerAt + Vec3(-6, 3, -6), kHostageAt + Vec3(0, 1, 0)}});
    s.say("KidnapHostage", 5.2f);
    s.cut.caption("The kidnapper's car crashes at the park, burning.", 0.3f, 4.8f);
    s.cut.caption("He drags the woman out and runs into the park. Follow him!", 5, kBridge - 0.2f);
    showCaptions(rig, s.cut);
    rig.GM->TAsk2Pt2 = &s.root;
}

// Builds the stand-off as two separate objects, the staged people with their camera under the root
// and the shoot controls under the canvas. Both start switched off and are handed to the game
// manager, which has to switch them separately.
void standoffScene(Rig& rig, Object& root, Object& canvas) {
    World& w = rig.w;
    GameManager& gm = *rig.GM;
    Object& scene = w.create("ShootingKidnapperCut", &root);
    // The same walker and gangster numbers as in the bridge and the chase's opening. Change them
    // together, or the woman and her kidnapper would turn into other people between scenes.
    Object& woman = people::walker(w, 2);
    woman.setParent(&scene, false);
    woman.transform().setPositionAndRotation(kHostageAt, fromEuler({0, 180, 0}));
    Object& kidnapper = people::gangster(w, 1);
    kidnapper.setParent(&scene, false);
    // He stands 0.75 behind her as the officer sees them and 0.25 to the side, so she covers most
    // of him. Both face the officer, who looks the other way along z.
    kidnapper.transform().setPositionAndRotation(kHostageAt + Vec3(0.25f, 0, 0.75f), fromEuler({0, 180, 0}));
    people::pistol(w, kidnapper);
    Object& officer = people::officer(w);
    officer.setParent(&scene, false);
    officer.transform().setPositionAndRotation(kOfficerAt, fromEuler({0, 0, 0}));
    rifle(w, officer);
    gm.Hostage = &standoff(woman);
    gm.Kidnapper = &standoff(kidnapper);
    gm.PolicemanCut2 = &standoff(officer);

    // Child of the kidnapper at head height, so the spray moves with him if he moves.
    Object& blood = w.create("BloodParticle_Kidnapper", &kidnapper);
    blood.transform().setLocalPosition({0, 1.45f, 0});
    auto& spray = blood.add<ParticleSystem>();
    // Must not play by itself, or switching the scene on would set it off before the shot. With no
    // steady emission and no loop, one play gives a single burst of 40 drops, gone within 0.8 s.
    spray.playOnAwake = false;
    spray.loop = false;
    spray.duration = 0.3f;
    spray.emissionRate = 0;
    spray.bursts = {{0, 40}};
    spray.lifetime = {0.4f, 0.8f};
    spray.startSpeed = {1.5f, 3};
    spray.shape = EmitShape::Sphere;
    spray.startSize = 0.08f;
    spray.startColor = Color::hex(0xB01020);
    spray.endColor = Color::hex(0x600010).withAlpha(0);
    spray.gravity = {0, -9.8f, 0};
    gm.BloodParticle_Kidnapper = &spray;

    // Over the officer's right shoulder, the kidnapper's head clear above the woman's.
    Object& eye = w.create("StandoffCamera", &scene);
    // With the officer at x 60 and z 128.5 the camera stands at x 61.5 and z 125.7. It aims at x
    // 60.2, close to the kidnapper's 60.25 rather than the woman's 60.
    const Vec3 from = kOfficerAt + Vec3(1.5f, 1.95f, -2.8f);
    eye.transform().setPositionAndRotation(from, intro::aim(from, kHostageAt + Vec3(0.2f, 1.45f, 0)));
    auto& lens = eye.add<Camera>();
    lens.priority = kStandoffPriority;
    lens.fieldOfView = 38;
    lens.nearClip = 0.15f;
    lens.farClip = city::kViewDistance;
    // Off until the game manager wants it; left on, its camera would outrank the driving camera
    // during the chase.
    scene.setActive(false);
    gm.ShootingKidnapperCut = &scene;

    Object& shoot = screens::area(canvas, "ShootKidn_BT");
    shoot.get<Widget>()->stretch();
    Object& hint = screens::panel(shoot, "Hint", pal::ink, 36);
    hint.get<Widget>()->place({0.5f, 0}, {0, 160}, {760, 96});
    // The hint lies over the controls, so it must let clicks and touches through.
    hint.get<Image>()->raycastTarget = false;
    screens::text(hint, "Text", "He holds her in front of him. Aim high and take one clean shot.", screens::kSmall)
        .object()
        .get<Widget>()
        ->stretch(24, 8, 24, 8);
    // No aim is worked out here: the button, Space and E all lead to the same handler in the game
    // manager, which decides what the shot does.
    Button& fireButton = screens::button(
        shoot, "Shoot", {"Shoot", HANDLER(gm, ShootKidnapper_Escaper), screens::Tone::Danger, "my_location"});
    fireButton.object().get<Widget>()->place({1, 1}, {60, 80}, {320, 150});
    fireButton.hotkeys = {"Space", "E"};
    // The map and the coins have no place over the stand-off; they are back once the shot is taken.
    shoot.add<chase::HideWhileOn>().hide.push_back(rig.GameUI);
    shoot.setActive(false);
    gm.ShootKidn_BT = &shoot;
    gm.ShootSound = w.system<AudioSystem>().library.get("BulletShot");
}

// Builds the thanks as a cut of its own, with fresh copies of the woman and the officer, since the
// stand-off's own people belong to another scene.
void saved(Rig& rig, Object& root) {
    Stage s = cutStage(rig, root, "Task2EndCut", kEnd);
    Object& set = s.set("Task2EndSet", 0, kEnd);
    // Three to the side of the stand-off and two nearer the street, clear of the figures still
    // standing there. The two people are 1.3 apart and face each other.
    const Vec3 at = kHostageAt + Vec3(-3, 0, -2);
    Object& woman = s.place(people::walker(s.w, 2), set, at, 90);
    Object& officer = s.place(people::officer(s.w), set, at + Vec3(1.3f, 0, 0), -90);
    s.act(woman, "Cry", 0, 0);
    s.act(woman, "Talk", 3);
    s.act(officer, "Listen", 0.5f);
    Object& cruiser = *vehicles::policeModel(s.w, 1, kWreck + Vec3(-8, 0, 0), 90, &set);
    s.blink(cruiser, 0, kEnd);
    // Halfway between the two, 0.65 being half of 1.3, at about face height. The camera stays on
    // the park side and looks back towards the street.
    const Vec3 look = at + Vec3(0.65f, 1.5f, 0);
    s.shot(0, kEnd, {{0, look + Vec3(0.5f, 0.2f, 4.2f), look}, {kEnd, look + Vec3(-1, 0.4f, 3.2f), look}});
    s.say("KidnapSaved", 3.2f);
    s.cut.caption("The kidnapper is down. The woman is safe.", 0.3f, 3);
    s.cut.caption("Woman: Thank you, officer. You saved my life.", 3.1f, kEnd - 0.2f);
    showCaptions(rig, s.cut);
    // Slots count from 0, so task 2 is slot 1. The delay has to equal the length of the cut, so
    // both come from kEnd.
    rig.GM->TaskCut_End[1] = &s.root;
    rig.GM->TaskEndCut_Delay[1] = kEnd;
}

}  // namespace

// Each part leaves its objects in fields of the game manager, so rig.GM must be set beforehand.
// The parts share fixed places but none uses another's objects.
void buildKidnapperScene(Rig& rig, Object& root, Object& canvas) {
    bridge(rig, root);
    standoffScene(rig, root, canvas);
    saved(rig, root);
}

}  // namespace game::gameplay::drive
