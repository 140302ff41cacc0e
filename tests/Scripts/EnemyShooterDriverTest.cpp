// The enemy shooter driver: what it feeds the gunman's movement, where it points his aim and when it starts his
// shooting, by the player's distance; and the gunman's removal.
#include <gtest/gtest.h>

#include <chrono>

#include "Engine/animation/Animator.h"
#include "Engine/animation/AnimatorController.h"
#include "Kits/CharacterFixture.h"
#include "Kits/character/ShooterEnemyAI.h"
#include "Scripts/missions/Player_Referencer.h"
#include "Scripts/powers/EnemyCustomInput.h"

namespace {

constexpr const char* kMovement = "InputMagnitude";
// Lies outside the values these tests expect from the driver, which run from 0 to 6. Reading it
// back therefore means that the driver has not written the movement.
constexpr float kUnset = -1;

// Members are initialised from top to bottom, and later ones use earlier ones: the driver's object
// is made a child of the gunman, and the component is added to that object. Reordering them would
// use references before they are bound.
struct Driver : ::testing::Test, CharacterFixture {
    eng::Object& player = world.create("Player");
    eng::ShooterEnemyAI& gunman = walker<eng::ShooterEnemyAI>("Gunman", {0, 0, 0}, "Enemy");
    eng::Object& driverObject = world.create("Driver", &gunman.object());
    // Apart from the gunman's own figure, whose body writes the movement on every physics step: these tests watch
    // what the driver writes.
    eng::Animator& animator = world.create("DrivenFigure").add<eng::Animator>(figureStates());
    EnemyCustomInput& driver = driverObject.add<EnemyCustomInput>();
    int shootings = 0;

    Driver() {
        player.add<Player_Referencer>();
        // Far outside the radius of 20, so that no sighting happens before a test moves the
        // player.
        player.transform().setPosition({0, 0, 100});
        gunman.shootsOnItsOwn = false;
        driver.radiusAround = 20;
        driver.Enemy = gunman.object();
        driver.enemyAnimator = animator;
        driver.shootNowMan.add("shoot", [this] { ++shootings; });
        // The driver takes the gunman's AI when it is switched on, after the scene has set `Enemy`.
        driver.setEnabled(false);
        driver.setEnabled(true);
        // Comes after the driver has been switched on again, so that nothing written during that
        // step can replace the marker value.
        animator.setFloat(kMovement, kUnset);
    }
    // Runs after each test of this fixture, so an error raised inside a script hook fails the test
    // even when its own checks pass.
    ~Driver() override { EXPECT_EQ(world.hookErrors(), 0u); }

    // The player `d` metres from the driver, then one frame.
    float at(float d) {
        // Offset along one axis from the driver itself, so the measured distance is exactly `d`.
        player.transform().setPosition(driverObject.transform().position() + eng::Vec3(0, 0, d));
        frames(1);
        return animator.getFloat(kMovement);
    }
};

TEST_F(Driver, BeforeTheFirstSightingItOnlyMeasures) {
    EXPECT_EQ(at(40), kUnset);
    EXPECT_EQ(at(20), kUnset) << "exactly at the radius is outside";
    // The distance is kept up to date even when the player is not seen.
    EXPECT_FLOAT_EQ(driver.distance, 20);
    EXPECT_EQ(shootings, 0);
    EXPECT_FALSE(bool(gunman.debugAimTarget));
}

TEST_F(Driver, InsideTheRadiusItAimsShootsOnceAndSetsTheMovementByDistance) {
    EXPECT_EQ(at(15), 3);
    EXPECT_EQ(gunman.debugAimTarget.get(), &player);
    EXPECT_EQ(shootings, 1);
    struct Step {
        float distance, movement;
    };
    // Once seen: 3 from 10 on, 5 from 8 to under 10, and under 8 the last value stays.
    const Step steps[] = {{10, 3}, {9.9f, 5}, {8, 5}, {4, 5}, {12, 3}, {7.9f, 3}};
    // The steps build on each other. At 4 m the movement stays 5 because 8 m had set it, while at
    // 7.9 m it stays 3 because 12 m came just before.
    for (const Step& s : steps) EXPECT_EQ(at(s.distance), s.movement) << s.distance << " m";
    EXPECT_EQ(shootings, 1) << "the start-shooting event is one-shot";
    EXPECT_EQ(driver.saveSpeed, 6);
}

TEST_F(Driver, OutsideTheRadiusTheMovementDiesAwayFromSixToNothingInAboutASecond) {
    at(15);
    float last = at(25);
    // The first frame outside takes a sixtieth off the starting 6, which gives 5.9.
    EXPECT_NEAR(last, 6 * (1 - 1.0f / 60), 1e-4);
    double below2At = -1;
    // Starts at 2 because the first frame outside has been spent above, and stops at the first
    // reading of exactly 0.
    for (int frame = 2; frame <= 90 && below2At < 0; ++frame) {
        const float now = at(25);
        if (now == 0) below2At = frame / 60.0;
        EXPECT_LE(now, last);
        last = now;
    }
    // If each frame keeps 59/60 of the value, 6 falls below 2 on the 66th frame, which is 1.1 s.
    // The movement then drops to 0 instead of creeping towards it.
    EXPECT_NEAR(below2At, 1.1, 0.05);
    EXPECT_EQ(at(25), 0);
    EXPECT_EQ(gunman.debugAimTarget.get(), &player) << "the aim stays on the player after he has left";
    EXPECT_EQ(at(15), 3) << "and a new sighting starts over";
}

TEST_F(Driver, AZeroRadiusSeesNobodyUnlessThePursuitIsPreset) {
    // No distance is below zero, so the player cannot be sighted even at 5 m.
    driver.radiusAround = 0;
    EXPECT_EQ(at(5), kUnset);
    EXPECT_EQ(at(50), kUnset);
    EXPECT_EQ(shootings, 0);
    eng::Object& spotted = world.create("Spotted");
    // Setting the sighted object by hand starts the pursuit. The distance rules then apply as
    // usual: 7.9 m writes nothing, so the marker value stays, and 8 m gives 5.
    driver.nearbyPlayerExist = spotted;
    EXPECT_EQ(at(7.9f), kUnset);
    EXPECT_EQ(at(8), 5);
    EXPECT_EQ(shootings, 1);
    EXPECT_FALSE(bool(gunman.debugAimTarget)) << "the pursuit alone never aims";
}

TEST_F(Driver, AnInactivePlayerLeavesTheAimOnTheLastObjectSeen) {
    eng::Object& earlier = world.create("EarlierSighting");
    // The player has to be found before being switched off; the test is about losing sight of a
    // known player, not about searching for one.
    at(40);  // found while active
    driver.nearbyPlayerExist = earlier;
    player.setActive(false);
    at(15);
    EXPECT_EQ(gunman.debugAimTarget.get(), &earlier);
    EXPECT_EQ(driver.nearbyPlayerExist.get(), &earlier);
}

TEST_F(Driver, WithoutAPlayerItKeepsLookingAndChangesNothing) {
    player.destroy();
    frames(1);
    // A value that no measurement put there. If the driver still measured without a player, it
    // would be overwritten within the next five frames.
    driver.distance = 3;
    frames(5);
    EXPECT_EQ(driver.distance, 3);
    EXPECT_EQ(animator.getFloat(kMovement), kUnset);
    eng::Object& late = world.create("LatePlayer");
    late.add<Player_Referencer>();
    late.transform().setPosition(driverObject.transform().position() + eng::Vec3(0, 0, 12));
    // One frame is enough both to find the newcomer and to react: 12 m is inside the radius and
    // beyond 10, hence 3.
    frames(1);
    EXPECT_EQ(animator.getFloat(kMovement), 3);
}

TEST_F(Driver, AKilledGunmanGoesAtFiveSecondsAndHisHiddenObjectASecondLater) {
    eng::Object& marker = world.create("GunmanMarker");
    // Held as Refs because they can be asked whether the object still exists; a plain reference
    // would dangle after the removal.
    const eng::Ref<eng::Object> gunmanRef = gunman.object();
    const eng::Ref<EnemyCustomInput> driverRef = driver;
    driver.PoliceSoldierKilled(marker);
    seconds(4.95);
    EXPECT_TRUE(bool(gunmanRef));
    seconds(0.1);
    EXPECT_FALSE(bool(gunmanRef));
    EXPECT_TRUE(marker.activeSelf());
    // Counted from the kill, the marker is still on at 5.95 s and off at 6.05 s, one second after
    // the gunman's removal at 5 s.
    seconds(0.9);
    EXPECT_TRUE(marker.activeSelf());
    seconds(0.1);
    EXPECT_FALSE(marker.activeSelf());
    frames(1);
    EXPECT_FALSE(bool(driverRef)) << "the driver goes too";
}

TEST_F(Driver, AKilledGunmanWithoutAHiddenObjectStillGoes) {
    const eng::Ref<eng::Object> gunmanRef = gunman.object();
    driver.PoliceSoldierKilled(nullptr);
    // Runs past both the 5 s removal and the step a second later, so the missing marker is met
    // too; the fixture's destructor then checks that no hook raised an error.
    seconds(7);
    EXPECT_FALSE(bool(gunmanRef));
}

}  // namespace
