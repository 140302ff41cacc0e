/*
 * Checks the player's controls and camera helpers by adding each component to a small world,
 * stepping frames and reading back positions, velocities, animator states and visibility. The
 * Controls fixture collects logged errors, so tests can assert on the messages a component gives
 * or on their absence. CameraPullIn, Shake and Body extend it with the scene their component
 * needs. Components are wired before the first frame where they look up references at start.
 * Several checks compare exact positions, because a camera that ends slightly off its place would
 * drift over time.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/animation/Animator.h"
#include "Engine/core/Log.h"
#include "Engine/graphics/Renderers.h"
#include "Engine/physics/PhysicsSystem.h"
#include "Engine/scene/WorldFixture.h"
#include "Engine/ui/Button.h"
#include "Engine/ui/UISystem.h"
#include "Scripts/missions/CameraCollision.h"
#include "Scripts/missions/CameraShake.h"
#include "Scripts/missions/CanvasAimHAndleX.h"
#include "Scripts/missions/CombatButtons_Container.h"
#include "Scripts/missions/Markers.h"
#include "Scripts/missions/MoveForwardButtonHandler.h"
#include "Scripts/missions/Player_Referencer.h"
#include "Scripts/missions/RunButton.h"
#include "Scripts/missions/SetPositionJoyStickRun.h"
#include "Scripts/missions/player.h"

namespace {

// Gives each name its own clip of length 1, so an animator's normalized time equals the seconds
// played and a test can reason about it directly.
eng::ControllerPtr controllerWith(std::vector<std::string> states) {
    auto c = std::make_shared<eng::AnimatorController>();
    for (auto& s : states) c->addState(s, std::make_shared<eng::AnimationClip>(s)).clip->setLength(1);
    return c;
}

struct Controls : ::testing::Test, WorldFixture {
    std::vector<std::string> errors;
    // The sink writes into errors through this, so errors is declared first and exists before any
    // message can arrive. The text is copied, since a string_view does not own its characters.
    int sink = eng::log::addSink([this](eng::LogLevel l, std::string_view s) {
        if (l == eng::LogLevel::Error) errors.emplace_back(s);
    });
    // Must be removed while the fixture is still alive, or a later message would be written into a
    // destroyed vector.
    ~Controls() override { eng::log::removeSink(sink); }
};

// ---- The camera pull-in ----

struct CameraPullIn : Controls {
    eng::Object& pivot = world.create("Pivot");
    eng::Object& camera = world.create("Camera", &pivot);
    CameraCollision* collision = nullptr;

    // The camera sits 4 m behind a pivot at the origin, so world and local positions agree. The
    // wall is 0.2 thick and centred at z -3.1, which puts its near face at -3.0; half a metre in
    // front of that gives the -2.5 the test expects.
    void build(bool wall) {
        camera.add<eng::Camera>();
        camera.transform().setPosition({0, 0, -4});
        if (wall) world.create("Wall").add<eng::BoxCollider>(eng::Vec3(10, 10, 0.2f), eng::Vec3(0, 0, -3.1f));
        collision = &pivot.add<CameraCollision>();
        collision->collisionLayers = eng::kAllLayers;
        // These two frames already ease the camera, so the first position a test records is from
        // the third frame.
        frames(2);
    }
};

TEST_F(CameraPullIn, LeavesTheCameraAloneWithNothingInTheWay) {
    build(false);
    frames(60);
    // Compared exactly: even a tiny creep over 60 frames would fail.
    EXPECT_EQ(camera.transform().position(), eng::Vec3(0, 0, -4));
}

TEST_F(CameraPullIn, EasesTheCameraToHalfAMetreInFrontOfAWallWithoutOvershooting) {
    build(true);
    std::vector<float> zs;
    for (int i = 0; i < 40; ++i) {
        frames(1);
        zs.push_back(camera.transform().position().z);
    }
    // Still short of the goal of -2.5, which rules out a jump straight to it.
    EXPECT_LT(zs[0], -2.6f) << "eased over several frames, not jumped";
    // Moving towards the pivot means z rises from -4. Each frame may not fall back from the one
    // before, nor pass -2.5, apart from rounding.
    for (size_t i = 1; i < zs.size(); ++i) {
        EXPECT_GE(zs[i], zs[i - 1] - 1e-5f);
        EXPECT_LE(zs[i], -2.5f + 1e-4f);
    }
    EXPECT_NEAR(zs.back(), -2.5f, 0.01f);
    EXPECT_NEAR(collision->targetPosition.z, -2.5f, 1e-3f);
}

// ---- The camera shake ----

struct Shake : Controls {
    eng::Object& cameraObject = world.create("Main Camera");
    eng::Object& shakeObject = world.create("Shake");
    CameraShake* shake = nullptr;
    // Away from the origin on every axis, so a camera reset to zero instead of its starting place
    // would be noticed.
    const eng::Vec3 home{1, 2, 3};

    Shake() {
        cameraObject.add<eng::Camera>();
        cameraObject.transform().setPosition(home);
        shake = &shakeObject.add<CameraShake>();
        frames(1);
    }
};

TEST_F(Shake, AHalfSecondShakeLastsAboutAQuarterAndLeavesTheCameraExactlyHome) {
    // Asserted, not just expected, because the next line calls through this pointer.
    ASSERT_EQ(CameraShake::Instance->get(), shake);
    CameraShake::Instance->get()->StartShake(0.5f, 0.03f);
    bool moved = false;
    int shakingFrames = 0;
    // The limit of 60 frames, one second, makes a shake that never stops fail the test instead of
    // hanging it.
    for (int i = 0; i < 60 && shake->isShaking; ++i) {
        frames(1);
        eng::Vec3 p = cameraObject.transform().position();
        // The strength bounds x and y separately, so the camera may move by 0.03 on both at once;
        // z must not change at all.
        EXPECT_LE(std::abs(p.x - home.x), 0.03f + 1e-6f);
        EXPECT_LE(std::abs(p.y - home.y), 0.03f + 1e-6f);
        EXPECT_EQ(p.z, home.z);
        moved |= p != home;
        ++shakingFrames;
    }
    EXPECT_TRUE(moved);
    // The tolerance allows 12 to 18 frames at 60 a second.
    EXPECT_NEAR(shakingFrames / 60.0, 0.25, 0.05);
    EXPECT_FALSE(shake->isShaking);
    EXPECT_EQ(cameraObject.transform().position(), home);
    // Catches a sequence that outlives isShaking and moves the camera again afterwards.
    frames(30);
    EXPECT_EQ(cameraObject.transform().position(), home);
}

TEST_F(Shake, AShakeRestartedMidwayRunsOnAndEndsForGood) {
    shake->StartShake(4, 0.05f);
    seconds(1);
    // The camera is usually off its place at this moment. Ending exactly at home shows that the
    // restart did not take the shaken position as the one to return to.
    shake->StartShake(4, 0.05f);  // the duration starts again; two sequences now count
    seconds(1.5);
    EXPECT_TRUE(shake->isShaking);
    // That makes 4 s since the first start and 3 s since the second.
    seconds(1.5);
    EXPECT_FALSE(shake->isShaking);
    EXPECT_EQ(cameraObject.transform().position(), home);
}

TEST_F(Shake, ASecondShakeRemovesItsOwnObjectAndANewSceneTakesOver) {
    eng::Object& second = world.create("Second");
    second.add<CameraShake>();
    frames(1);
    // The first shake stays the shared instance, and the newcomer's whole object goes, not only
    // its component.
    EXPECT_EQ(world.findByName("Second"), nullptr);
    EXPECT_EQ(CameraShake::Instance->get(), shake);
    (void)second;

    shakeObject.destroy();
    // Lets the destruction take effect before the next shake starts, so that one finds the place
    // free and is not removed as a duplicate.
    frames(1);
    auto& next = world.create("Next").add<CameraShake>();
    frames(1);
    EXPECT_EQ(CameraShake::Instance->get(), &next);
}

// ---- The buttons ----

TEST_F(Controls, CombatButtonsSwapThePunchForTheWeaponButtons) {
    auto& holder = world.create("Combat").add<CombatButtons_Container>();
    eng::Object& shoot = world.create("Shoot");
    eng::Object& reload = world.create("Reload");
    eng::Object& melee = world.create("Melee");
    eng::Object& punch = world.create("Punch");
    holder.ShootButton = shoot;
    holder.ReloadButton = reload;
    holder.MeeleButton = melee;
    holder.PunchButton = punch;
    frames(1);
    EXPECT_EQ(CombatButtons_Container::instance->get(), &holder);

    struct Case {
        // A member function pointer lets one loop run all four switches through the same checks.
        void (CombatButtons_Container::*op)();
        bool shoot, reload, melee, punch;  // active afterwards, from all shown
    };
    const Case cases[] = {
        {&CombatButtons_Container::ShootBT_On, true, true, true, false},
        {&CombatButtons_Container::ShootBT_Off, false, false, true, true},
        {&CombatButtons_Container::MeeleBT_On, true, true, true, false},
        {&CombatButtons_Container::MeeleBT_Off, true, true, false, true},
    };
    for (auto& c : cases) {
        // Starting from all shown keeps the cases independent: a false is something the call hid,
        // while a true was either shown or left alone.
        for (eng::Object* o : {&shoot, &reload, &melee, &punch}) o->setActive(true);
        (holder.*c.op)();
        EXPECT_EQ(shoot.activeSelf(), c.shoot);
        EXPECT_EQ(reload.activeSelf(), c.reload);
        EXPECT_EQ(melee.activeSelf(), c.melee);
        EXPECT_EQ(punch.activeSelf(), c.punch);
    }
}

TEST_F(Controls, TheAimCanvasHidesWhileTheHandlersObjectIsActive) {
    eng::Object& aim = world.create("AimCanvas");
    eng::Object& panel = world.create("Panel");
    // Inactive before the component is added, so its first activation comes only after AimCanva is
    // set.
    panel.setActive(false);
    panel.add<CanvasAimHAndleX>().AimCanva = aim;
    panel.setActive(true);
    EXPECT_FALSE(aim.activeSelf());
    panel.setActive(false);
    EXPECT_TRUE(aim.activeSelf());
}

struct Body : Controls {
    eng::Object& body = world.create("Body");
    eng::Rigidbody& rb = body.add<eng::Rigidbody>();
    Body() {
        // With gravity off, any velocity comes from the component under test. The quarter turn
        // makes x the forward axis, so a component pushing along world z would be caught.
        rb.useGravity = false;
        body.add<eng::SphereCollider>(0.5f);
        body.transform().setEulerAngles({0, 90, 0});  // facing +x
    }
};

TEST_F(Body, TheRunButtonKeepsAcceleratingFromTheSpeedItReached) {
    auto& figure = world.create("Figure");
    auto& animator = figure.add<eng::Animator>(controllerWith({"Idle", "Run"}));
    auto& run = body.add<RunButton>();
    run.RPlayer = animator;
    frames(1);

    run.RunPlayer();
    EXPECT_EQ(animator.currentState(), "Run");
    frames(10);
    // Speed gains 1 a frame while running: ten frames reach 11, and five more after the pause
    // reach 16. Idling keeps the value and does not reset it, which the unchanged 11 shows.
    EXPECT_FLOAT_EQ(run.speed, 11);
    run.IdlePlayer();
    frames(10);
    EXPECT_FLOAT_EQ(run.speed, 11);
    const float coasting = rb.velocity().x;
    EXPECT_GT(coasting, 0);
    EXPECT_NEAR(rb.velocity().z, 0, 1e-3f);
    run.RunPlayer();
    frames(5);
    EXPECT_FLOAT_EQ(run.speed, 16);
    EXPECT_GT(rb.velocity().x, coasting);
}

TEST_F(Body, MoveForwardSetsTenMetresASecondAlongTheBodysForward) {
    auto& move = body.add<MoveForwardButtonHandler>();
    frames(1);
    EXPECT_FLOAT_EQ(move.speed, 10);
    move.MoveForward();
    frames(1);
    EXPECT_NEAR(rb.velocity().x, 10, 1e-3f);
    EXPECT_NEAR(rb.velocity().z, 0, 1e-3f);
}

TEST_F(Controls, TheRunStickTakesItsFixedPlaceAtStart) {
    auto& stick = world.create("RunStick");
    stick.add<SetPositionJoyStickRun>();
    frames(1);
    EXPECT_EQ(stick.transform().position(), eng::Vec3(37, 149, -0.11f));
}

TEST_F(Controls, TheMarkerTakesATargetsPoseOrItsHeadingAlone) {
    auto& marker = world.create("Player").add<Player_Referencer>();
    eng::Object& target = world.create("Target");
    target.transform().setPositionAndRotation({5, 1, -2}, eng::fromEuler({0, 45, 0}));
    // Turned first, while the marker is still at the origin, to show that the heading alone leaves
    // the position untouched.
    marker.Set_Rotation(target);
    EXPECT_EQ(marker.transform().position(), eng::Vec3(0));
    // Two unit quaternions have a dot product of 1 when they hold the same rotation.
    EXPECT_NEAR(glm::dot(marker.transform().rotation(), target.transform().rotation()), 1, 1e-5f);
    marker.Set_Position(target);
    EXPECT_EQ(marker.transform().position(), eng::Vec3(5, 1, -2));
    frames(1);
    EXPECT_EQ(world.findFirst<Player_Referencer>(), &marker);
}

TEST_F(Controls, TheTestScriptPlaysTheAttackFromItsStartOnAPressOfTheWorld) {
    auto& figure = world.create("Figure");
    auto& animator = figure.add<eng::Animator>(controllerWith({"idle_ground", "attack1"}));
    figure.add<player>();
    auto& ui = world.system<eng::UISystem>();
    frames(1);

    // No UI element exists in this world, so the press falls through to the script.
    ui.pointerDown(0, {500, 500});
    ui.pointerUp(0, {500, 500});
    frames(1);
    EXPECT_EQ(animator.currentState(), "attack1");
    // About a third of a second into a clip of length 1, comfortably over the 0.2 checked below.
    frames(20);
    const float later = animator.normalizedTime();
    EXPECT_GT(later, 0.2f);
    ui.pointerDown(0, {500, 500});
    // One frame after a restart the time is close to zero. Without the restart it would have gone
    // past the earlier reading.
    frames(1);
    EXPECT_LT(animator.normalizedTime(), later) << "a second press starts the attack again";

    // The attack is already the current state here, so it is the 1 key below that shows an actual
    // change.
    figure.get<player>()->keyDown("2");
    EXPECT_EQ(animator.currentState(), "attack1");
    figure.get<player>()->keyDown("1");
    EXPECT_EQ(animator.currentState(), "idle_ground");
}

// ---- The components kept for the scene ----

TEST_F(Controls, RunFlagsLogAMissingControllerAndFlipOnEachToggle) {
    auto& bare = world.create("Bare");
    auto& toggle = bare.add<CustomRunToggle>();
    auto& handler = bare.add<RunButtonHandler>();
    frames(1);
    // One message from each of the two components, both with the same text.
    EXPECT_EQ(errors, (std::vector<std::string>{"ThirdPersonController component not found.",
                                                "ThirdPersonController component not found."}));
    EXPECT_EQ(toggle.runKey, "Shift");
    EXPECT_EQ(handler.runKey, "R");
    toggle.ToggleRun();
    EXPECT_TRUE(toggle.isRunning);
    toggle.ToggleRun();
    EXPECT_FALSE(toggle.isRunning);
    handler.ToggleRun();
    EXPECT_TRUE(handler.isRunning);

    // Cleared so that only the hero's components can fill it again.
    errors.clear();
    auto& hero = world.create("Hero");
    // The body and the controller are in place before the frame in which the toggle looks for its
    // controller.
    eng::addCharacterBody(hero, eng::MotorShape{});
    auto& controller = hero.add<CustomPlayerController>();
    auto& found = hero.add<CustomRunToggle>();
    frames(1);
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(found.controller.get(), &controller);
    EXPECT_FALSE(controller.running()) << "nothing reads the flag";
}

TEST_F(Controls, TheControlHandlerListensToItsMoveButtonWhenItHasOne) {
    auto& button = world.create("Move").add<eng::Button>();
    auto& handler = world.create("Handler").add<UIControlHandler>();
    handler.moveButton = button;
    // Has no button at all; the empty error list at the end shows that this is accepted quietly.
    world.create("Alone").add<UIControlHandler>();
    frames(1);
    // Exactly one handler, so a click is not handled twice.
    EXPECT_EQ(button.handlerNames().size(), 1u);
    button.click();
    EXPECT_TRUE(errors.empty());
}

}  // namespace
