/*
 * Puts together the showcase's world and hands the controller the pieces its demos need.
 * buildStage makes the platform first, since the markers and the target's effects are attached to
 * it, then the officer, the target and its doubles, the sounds, and last the cameras and the dog's
 * cut scene. The doubles and the cut scene start switched off. FloatAway and DogChase then run by
 * themselves: one removes its object after a set time, the other restarts its chase whenever it is
 * enabled.
 */
#include "Content/showcase/ShowcaseStage.h"

#include <chrono>
#include <cmath>

#include "Content/models/People.h"
#include "Content/models/PeopleFigure.h"
#include "Content/showcase/ShowcaseAnimations.h"
#include "Content/showcase/ShowcaseEffects.h"
#include "Engine/animation/Animator.h"
#include "Engine/audio/AudioSource.h"
#include "Engine/audio/AudioSystem.h"
#include "Engine/graphics/MeshBuilder.h"
#include "Engine/graphics/Renderers.h"
#include "Engine/scene/Transform.h"
#include "Engine/scene/World.h"
#include "Scripts/missions/CameraShake.h"

namespace game::showcase {

using namespace eng;
using namespace std::chrono_literals;

namespace {

// The figures of the stage play the stage's states as well as every person's.
Object& onStage(Object& person, const char* name, Vec3 at, float yaw) {
    person.name = name;
    // Swaps the controller the figure came with. The person needs a child "Model" that carries an
    // Animator, as neither lookup is checked.
    person.find("Model")->get<Animator>()->controller = stageStates();
    person.transform().setPositionAndRotation(at, fromEuler({0, yaw, 0}));
    return person;
}

Object& platform(World& w) {
    Object& root = w.create("Stage");
    // The three meshes are static: built on the first visit and shared by later ones, while the
    // objects and materials below are made anew each time.
    static const MeshPtr floor = [] {
        MeshBuilder b("StageFloor");
        b.plane({60, 60}, Color::hex(0x8FA38A), place({0, -0.01f, 3}));
        // The discs are centred at z = 3, halfway between the officer at 0 and the target at 6.
        b.cylinder(5.2f, 5.2f, 0.2f, 40, Color::hex(0x3A4A66), place({0, 0.09f, 3}));
        b.cylinder(4.6f, 4.6f, 0.22f, 40, Color::hex(0x2F7BEA), place({0, 0.1f, 3}));
        // Lamps round the far half of the rim, so the platform reads as a stage and none stands before the camera.
        for (int i = 0; i < 7; ++i) {
            // 0.5236 rad is 30 degrees, so i = 0 to 6 gives -90 to 90 degrees about the disc's
            // centre. Lamp 0 stands at x = -5.6, z = 3 and lamp 3 straight ahead at x = 0, z =
            // 8.6.
            const float a = float(i - 3) * 0.5236f;
            b.cylinder(0.12f, 0.12f, 1.8f, 8, Color::hex(0x13203A),
                       place({5.6f * std::sin(a), 0.9f, 3 + 5.6f * std::cos(a)}));
        }
        return b.build();
    }();
    static const MeshPtr lamps = [] {
        MeshBuilder b("StageLamps");
        for (int i = 0; i < 7; ++i) {
            const float a = float(i - 3) * 0.5236f;
            // Uses the posts' angles and radius, so a change to one loop has to be made in the
            // other. The posts end at 1.8 m and the globes are centred at 1.9 m, which sits them
            // on top.
            b.sphere(0.22f, 10, 6, Color::hex(0xF5C542), place({5.6f * std::sin(a), 1.9f, 3 + 5.6f * std::cos(a)}));
        }
        return b.build();
    }();
    static const MeshPtr backdrop = [] {
        MeshBuilder b("StageBackdrop");
        // Low towers behind the target, in the city's colours.
        const Color walls[] = {Color::hex(0xF2B880), Color::hex(0x9AD1D4), Color::hex(0xE08E8E), Color::hex(0xC6B9F0),
                               Color::hex(0xF4E3A1)};
        for (int i = 0; i < 9; ++i) {
            // The heights look random but are fixed: 8, 14, 20, 11 and 17 m, then the same again.
            // Towers 6 m wide at steps of 6.2 m leave narrow gaps between them.
            const float h = 8 + float((i * 7) % 5) * 3;
            b.box({6, h, 5}, walls[i % 5], place({-24 + float(i) * 6.2f, h / 2, 24}), 0.15f);
        }
        return b.build();
    }();
    auto lit = std::make_shared<Material>("StageLit", Color(1, 1, 1));
    // The lamps are a mesh of their own because they need this unlit, glowing material; floor and
    // backdrop share the lit one.
    auto glow = std::make_shared<Material>("StageGlow", Color(1, 1, 1), Shading::Unlit);
    glow->emission = Color::hex(0xF5C542);
    w.create("Floor", &root).add<MeshRenderer>(floor, lit);
    w.create("Lamps", &root).add<MeshRenderer>(lamps, glow);
    w.create("Backdrop", &root).add<MeshRenderer>(backdrop, lit);
    return root;
}

AudioSource& source(World& w, const char* name, Object& at) {
    Object& o = w.create(name, &at);
    // The source is a child, so it moves with `at` and sounds from 1.5 m above its origin.
    o.transform().setLocalPosition({0, 1.5f, 0});
    return o.add<AudioSource>();
}

Object& marker(World& w, Object& parent, const char* name, Vec3 at, float yaw = 0) {
    Object& o = w.create(name, &parent);
    o.transform().setPositionAndRotation(at, fromEuler({0, yaw, 0}));
    return o;
}

void cameraRig(World& w, DemoSkills_Controller& c) {
    Object& rig = w.create("CameraX");
    auto& a = rig.add<Animator>(cameraStates());
    // The shake moves the lens about the place where it stood at start, so the rig starts at rest, and the clips
    // key "Cam" above the lens.
    Object& cam = w.create("Cam", &rig);
    restCamera(cam);
    Object& lens = w.create("Lens", &cam);
    // The camera priorities work together: this lens has 1, the fallback -10 and the dog's camera
    // 5, so the cut scene takes over the view while it is on and the fallback serves only when
    // nothing else does.
    lens.add<Camera>().priority = 1;
    lens.add<AudioListener>();
    lens.add<CameraShake>();
    c.CameraX = a;
    // A still camera beside the rig, so a frame never lacks one.
    Object& fallback = w.create("FallbackCamera");
    restCamera(fallback);
    fallback.add<Camera>().priority = -10;
}

void dogCut(World& w, DemoSkills_Controller& c) {
    Object& cut = w.create("DogDemo_Cut");
    auto& chase = cut.add<DogChase>();
    Object& dog = people::policeDog(w);
    dog.setParent(&cut, false);
    // The thief's place here is not what the chase relies on: DogChase::onEnable puts both figures
    // at their marks each time.
    Object& thief = onStage(people::gangster(w, 2), "Thief", kTargetAt, 0);
    thief.setParent(&cut, true);
    // onEnable follows all four references unchecked, so they must be set before the cut scene is
    // switched on.
    chase.dog = dog;
    chase.thief = thief;
    chase.dogAnimator = dog.find("Model")->get<Animator>();
    chase.thiefAnimator = thief.find("Model")->get<Animator>();
    Object& cam = w.create("DogCam", &cut);
    // Looks across the path from the right: turned 45 degrees, its line of sight crosses x = 0 at
    // z = 7.5, between the thief's start at 6 and his fall at 9.6.
    cam.transform().setPositionAndRotation({5, 2.6f, 2.5f}, fromEuler({17, -45, 0}));
    cam.add<Camera>().priority = 5;
    // Off until its demo, so that it never passes for the main camera.
    cut.setActive(false);
    c.DogDemo_Cut = cut;
}

}  // namespace

// `life` is read once, here, so a later change has no effect; `rise` is read every frame.
void FloatAway::start() { after(std::chrono::duration<double>(life), &FloatAway::Late); }

void FloatAway::update() { transform().translate({0, rise * time().delta, 0}); }

void FloatAway::Late() { object().destroy(); }

void DogChase::onEnable() {
    // A full reset, as an earlier showing may have left the thief lying at the far end in "Death".
    elapsed = 0;
    dog->transform().setPositionAndRotation({0.6f, 0, 0.4f}, identityRotation());
    thief->transform().setPositionAndRotation(kTargetAt, identityRotation());
    dogAnimator->play("Run");
    thiefAnimator->play("Scared");
}

// The thief flees along +z; the dog, faster, catches him 3 s in and stands barking over him.
void DogChase::update() {
    const float before = elapsed;
    elapsed += time().delta;
    // After 3 s the thief has come from z = 6 to about 9.6 and the dog from 0.4 to about 9.1, so
    // it stops half a metre short of him. A new speed or time needs this sum done again.
    if (elapsed < 3) {
        thief->transform().translate({0, 0, 1.2f * time().delta});
        dog->transform().translate({0, 0, 2.9f * time().delta});
    }
    // Comparing the times before and after the step makes this true in one frame only, say from
    // 2.99 to 3.01, so the two states are started once per showing.
    if (before < 3 && elapsed >= 3) {
        thiefAnimator->play("Death");
        dogAnimator->play("Bark");
    }
}

void buildStage(World& w, DemoSkills_Controller& c) {
    World::BuildScope scope(w);
    Object& stage = platform(w);
    const AudioLibrary& clips = w.system<AudioSystem>().library;

    Object& player = onStage(people::officer(w), "Player", {0, 0, 0}, 0);
    c.Player = player;
    Object& stick = people::nightStick(w, player);
    effects::electricTip(w, stick);
    stick.name = "ElectricStick";
    stick.setActive(false);
    c.ElectricStick = stick;
    c.DemoCharacter = onStage(people::gangster(w, 1), "DemoCharacter", kTargetAt, 180);
    // The doubles are the same gangster in the same place and pose as DemoCharacter, so switching
    // one for the other shows no jump.
    Object& shocked = onStage(people::gangster(w, 1), "Electric_Charcter", kTargetAt, 180);
    effects::shockSparks(w, shocked);
    shocked.setActive(false);
    c.Electric_Charcter = shocked;
    Object& cuffed = onStage(people::gangster(w, 1), "HandCuffCharacter", kTargetAt, 180);
    effects::cuffsOn(w, cuffed);
    cuffed.setActive(false);
    c.HandCuffCharacter = cuffed;

    c.FireEffect = effects::fireStream(w, player);
    c.LaserEffect2 = effects::eyeBeams(w, player);
    c.LaserEffect = effects::laserBurst(w, stage, kTargetAt);
    c.ElectricEffect = effects::groundSparks(w, stage, kTargetAt);

    // The controller's templates are called with the world alone. skeleton needs a name and a
    // number besides, so small lambdas supply them; the functions below already fit.
    c.SkullSkeleton = [](World& ww) -> Object& { return effects::skeleton(ww, "SkullSkeleton", 3.9); };
    c.LaserSkeleton = [](World& ww) -> Object& { return effects::skeleton(ww, "LaserSkeleton", 2.8); };
    c.BubbleFab = effects::bubbleTrap;
    c.CageFab = effects::cageTrap;
    c.BaloonFab = effects::balloonTrap;
    c.ElectricThrowEffect = effects::zapBall;
    c.BubbleThrowEffect = effects::bubbleBall;
    c.CagethrowEffect = effects::cageBall;
    c.BaloonThrowEffect = effects::balloonBall;
    c.HandCuffThrowEffect = effects::cuffsBall;

    // Two sources, so that two clips can sound at once from the officer.
    c.EffectCarrier = source(w, "EffectCarrier", player);
    c.EffectCarrierSecond = source(w, "EffectCarrierSecond", player);
    c.BodyFall = clips.get("DemoBodyFall");
    c.ElectricShock = clips.get("DemoZap");
    c.Sigh = clips.get("DemoSigh");
    c.Bubble_BT = clips.get("Bubble");
    c.LetMeOut = clips.get("LetmeoutBoy");
    c.CageBT = clips.get("DemoCageShut");
    c.OhCrap = clips.get("DemoOhNo");
    c.HandCuffBT = clips.get("HandCuff");
    c.DontArrest = clips.get("DemoDontArrest");

    c.ECharacterPos = marker(w, stage, "ECharacterPos", kTargetAt, 180);
    c.ThrowPosition = marker(w, stage, "ThrowPosition", {0.25f, 1.45f, 0.6f});
    c.LCharactrPos = marker(w, stage, "LCharactrPos", kTargetAt, 180);
    // Raised 0.4 m above the target's spot, unlike the two markers at the spot itself.
    c.BaloonInsPos = marker(w, stage, "BaloonInsPos", kTargetAt + Vec3(0, 0.4f, 0), 180);
    cameraRig(w, c);
    dogCut(w, c);
}

}  // namespace game::showcase
