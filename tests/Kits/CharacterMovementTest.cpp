/*
 * Moves a walker about by stick input and checks where he ends up, how he faces and what his
 * animator plays. Input is set once and stays in force over the steps that follow, until it is set
 * again. The expected positions come from the boxes each test puts in the way, less the radius of
 * the walker's body where he is stopped by one. Later tests add a follow camera, which turns the
 * meaning of the stick, and move or turn the walker directly through his transform.
 */
#include <gtest/gtest.h>

#include "CharacterFixture.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/UISystem.h"
#include "Kits/character/FollowCamera.h"
#include "Kits/character/ThirdPersonController.h"

using namespace eng;

namespace {

class CharacterMovement : public ::testing::Test, public CharacterFixture {};

}  // namespace

TEST_F(CharacterMovement, WalksAndRunsOnFlatGroundAndFacesTheWayItGoes) {
    auto& player = walker<ThirdPersonController>("Player", {0, 0, 0});
    // With no follow camera set, the stick works along the world's axes: its y is +z and its x is
    // +x.
    player.setMoveInput({0, 1});
    seconds(2);
    Vec3 p = at(player);
    EXPECT_NEAR(p.z, 2 * player.walkSpeed, 0.5f) << "a walk, less the speed-up";
    EXPECT_NEAR(p.x, 0, 1e-3f);
    EXPECT_NEAR(p.y, 0, 0.01f) << "feet on the ground";
    EXPECT_TRUE(player.grounded());

    player.setRun(true);
    player.setMoveInput({1, 0});
    seconds(1);
    EXPECT_NEAR(player.velocity().x, player.runSpeed, 0.1f);
    EXPECT_GT(player.object().transform().forward().x, 0.95f) << "turned to face +x";
    EXPECT_EQ(player.animator->currentState(), states::kMove);
    // The animator is fed the actual speed, which picks the mix of idle, walk and run in the move
    // state.
    EXPECT_NEAR(player.animator->getFloat(states::kMoveParameter), player.runSpeed, 0.1f);

    player.setMoveInput({0, 0});
    seconds(1);
    EXPECT_LT(glm::length(player.velocity()), 0.01f);
    EXPECT_EQ(player.animator->getFloat(states::kMoveParameter), 0);
}

TEST_F(CharacterMovement, StopsAtAWallAndSlidesAlongIt) {
    box("wall", {0, 1.5f, 4}, {20, 3, 0.4f});
    auto& player = walker<ThirdPersonController>("Player", {0, 0, 0});
    player.setRun(true);
    player.setMoveInput({0, 1});
    seconds(3);
    // The wall is 0.4 thick around z = 4, so its face is at 3.8, and the walker's centre must stop
    // a radius short of that.
    const float face = 4 - 0.2f - player.shape.radius;
    EXPECT_LE(at(player).z, face + 0.01f) << "never inside the wall";
    EXPECT_GT(at(player).z, face - 0.1f) << "right up against it";

    // The part of the push into the wall is lost and the part along it remains.
    player.setMoveInput({0.7f, 0.7f});
    seconds(1);
    EXPECT_GT(at(player).x, 2.0f) << "pushing diagonally slides along the wall";
    EXPECT_LE(at(player).z, face + 0.01f);
}

TEST_F(CharacterMovement, StepsUpAKerbButNotALedge) {
    struct Case {
        float height;
        bool climbs;
    };
    for (Case c : {Case{0.15f, true}, Case{0.25f, true}, Case{0.6f, false}}) {
        SCOPED_TRACE(c.height);
        float x = c.height * 100;  // each case on a lane of its own
        // The boxes stay in the world after their pass, so the lanes must not overlap: they lie at
        // x = 15, 25 and 60 and are 3 wide. Each kerb runs from z = 3 to z = 7, and a climber must
        // still be on top of it when checked.
        box("kerb", {x, c.height / 2, 5}, {3, c.height, 4});
        auto& player = walker<ThirdPersonController>("Player", {x, 0, 0});
        player.setMoveInput({0, 1});
        seconds(3);
        if (c.climbs) {
            EXPECT_GT(at(player).z, 3.5f);
            EXPECT_NEAR(at(player).y, c.height, 0.02f);
        } else {
            EXPECT_LT(at(player).z, 3.0f - player.shape.radius + 0.01f);
            EXPECT_NEAR(at(player).y, 0, 0.02f);
        }
        player.object().destroy();
    }
}

TEST_F(CharacterMovement, FallsUnderGravityAndLandsOnItsFeet) {
    auto& player = walker<ThirdPersonController>("Player", {0, 4, 0});
    frames(2);
    seconds(0.3);
    EXPECT_LT(at(player).y, 3.6f);
    EXPECT_FALSE(player.grounded());
    seconds(1.5);
    EXPECT_NEAR(at(player).y, 0, 0.01f);
    EXPECT_TRUE(player.grounded());

    // Walking off a roof is a fall, not a glide down stairs.
    box("roof", {20, 1.5f, 0}, {4, 3, 4});
    // The roof ends at x = 22 with its top at y = 3, so he starts on it and has to go over the
    // edge to pass 22.3.
    auto& high = walker<ThirdPersonController>("High", {20, 3, 0});
    high.setMoveInput({1, 0});
    seconds(2.5);
    EXPECT_NEAR(at(high).y, 0, 0.01f);
    EXPECT_GT(at(high).x, 22.3f);
}

TEST_F(CharacterMovement, DeathStopsTheControlsAndIsHeardOnce) {
    auto& player = walker<ThirdPersonController>("Player", {0, 0, 0});
    auto& bar = world.create("HealthBar").add<Image>();
    player.healthBar = &bar;
    int deaths = 0;
    // The listener holds a reference to the local count, so it must not be called after the test
    // returns.
    player.died.add("count", [&] { ++deaths; });
    player.setMoveInput({0, 1});
    seconds(1);
    player.setHealth(player.currentHealth() - 40);
    EXPECT_FALSE(player.isDead());
    EXPECT_FLOAT_EQ(bar.fillAmount, 0.6f);
    // 60 less 70 would be -10, but health stops at 0, and so does the bar.
    player.setHealth(player.currentHealth() - 70);
    EXPECT_TRUE(player.isDead());
    EXPECT_EQ(player.currentHealth(), 0);
    EXPECT_EQ(bar.fillAmount, 0);
    seconds(0.3);
    float z = at(player).z;
    player.setMoveInput({0, 1});
    player.setRun(true);
    player.punch();
    seconds(2);
    EXPECT_NEAR(at(player).z, z, 1e-4f);
    EXPECT_EQ(player.animator->currentState(), states::kDie);
    player.takeDamage(10, {0, 0, 5});
    EXPECT_EQ(deaths, 1);

    // No stick input is set after this, so he walks on by the input given while he was dead: death
    // holds back the movement but does not clear the input.
    player.revive();
    EXPECT_FALSE(player.isDead());
    EXPECT_EQ(player.currentHealth(), player.maxHealth);
    seconds(1);
    EXPECT_GT(at(player).z, z + 1) << "back on his feet, he walks again";
}

TEST_F(CharacterMovement, FollowCameraStaysBehindAndOutOfWalls) {
    auto& player = walker<ThirdPersonController>("Player", {0, 0, 0});
    auto& camObject = world.create("Camera");
    auto& cam = camObject.add<FollowCamera>();
    // The link goes both ways: the camera needs the player to follow, and the player needs the
    // camera to read the stick by its view.
    cam.target = &player.object();
    player.followCamera = &cam;
    seconds(0.5);
    Vec3 c = camObject.transform().position();
    EXPECT_LT(c.z, -3) << "behind, since the heading is +z";
    EXPECT_GT(c.y, 1.6f) << "and above";

    // Up on the stick walks where the camera looks, whichever way that is.
    cam.yaw = 90;
    player.setMoveInput({0, 1});
    seconds(1);
    EXPECT_GT(at(player).x, 1.0f);
    EXPECT_NEAR(at(player).z, 0, 0.05f);

    player.setMoveInput({0, 0});
    // The camera now looks along +x and hangs back towards -x, so this wall comes between it and
    // the player. Its near face is 1.8 behind him.
    box("wall", {at(player).x - 2, 2, 0}, {0.4f, 4, 10});
    seconds(0.2);
    c = camObject.transform().position();
    EXPECT_GT(c.x, at(player).x - 2 + 0.2f) << "on the player's side of the wall";

    // A drag on the world, not on a widget, turns the camera.
    auto& ui = world.system<UISystem>();
    ui.setScreen({1280, 720});
    float yaw = cam.yaw;
    // The pointer goes 100 pixels to the right in all, and the frame after it lets the camera take
    // the drag in.
    ui.pointerDown(0, {600, 300});
    ui.pointerMove(0, {700, 300});
    ui.pointerUp(0, {700, 300});
    frames(1);
    EXPECT_NEAR(cam.yaw, yaw + 100 * cam.lookSensitivity, 0.5f);

    // Put somewhere else at once, facing another way, he is seen from behind there.
    player.object().transform().setPositionAndRotation({40, 0, 40}, fromEuler({0, 180, 0}));
    seconds(0.2);
    // Compared as angles, because 180 and -180 are the same heading though the numbers are 360
    // apart.
    EXPECT_NEAR(deltaAngle(cam.yaw, 180), 0, 1);
    EXPECT_GT(camObject.transform().position().z, 42) << "behind him, who faces -z";
}

TEST_F(CharacterMovement, APlacedCharacterWalksOnFromWhereItWasPut) {
    auto& player = walker<ThirdPersonController>("Player", {0, 0, 0});
    seconds(0.5);
    // Set 2 above the ground while the walker is running: he must fall from the new place and not
    // be pulled back to the old one.
    player.object().transform().setPosition({30, 2, -10});
    seconds(1);
    EXPECT_NEAR(at(player).x, 30, 0.05f);
    EXPECT_NEAR(at(player).y, 0, 0.01f) << "dropped to the ground";
    player.setMoveInput({0, 1});
    seconds(1);
    EXPECT_NEAR(at(player).x, 30, 0.05f);
    EXPECT_GT(at(player).z, -9);

    // He has to stand still before he is turned by hand, or his walking would turn him as well.
    player.setMoveInput({0, 0});
    seconds(0.5);
    player.object().transform().setEulerAngles({0, 90, 0});
    seconds(0.5);
    EXPECT_GT(player.object().transform().forward().x, 0.99f) << "turned by hand, he stays turned";
}
