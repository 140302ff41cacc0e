// The AI driver: round a square, stopping when told and for what stands in its way; and the chase camera.
#include <gtest/gtest.h>

#include "CarFixture.h"
#include "Engine/graphics/Renderers.h"
#include "Kits/car/CarAIDriver.h"
#include "Kits/car/CarCamera.h"

using namespace eng;

namespace {

// The route starts 40 m ahead of a car at the origin and ends back at the origin, so each of its
// four legs is 40 m long.
const std::vector<Vec3> kSquare{{0, 0, 40}, {40, 0, 40}, {40, 0, 0}, {0, 0, 0}};

// Members are initialised in the order declared, after the CarFixture base: the car must exist
// before the driver is added to its object, and both before the route is set.
struct AIFixture : CarFixture {
    CarPhysics& c = car();
    CarAIDriver& ai = c.object().add<CarAIDriver>();
    AIFixture() { ai.setRoute(kSquare, false); }
};

}  // namespace

TEST(CarAIDriver, DrivesRoundASquareThroughEveryCornerAndStopsAtTheEnd) {
    AIFixture f;
    std::vector<int> reached;
    float fastest = 0, closest = 1e9f;
    // At most 3600 steps of 1/60 s, a minute of driving, so a car that gets stuck fails the test
    // instead of hanging it.
    for (int i = 0; i < 60 * 60 && !f.ai.finished(); ++i) {
        f.world.step(1.0f / 60);
        // Notes the waypoint only when it changes, so the list shows the order of the points and
        // would reveal one skipped or visited twice.
        if (reached.empty() || reached.back() != f.ai.waypoint) reached.push_back(f.ai.waypoint);
        fastest = std::max(fastest, f.c.forwardSpeed());
        Vec3 p = f.c.transform().position();
        // Distance on the ground to the corner at (40, 0, 40); height is left out.
        closest = std::min(closest, glm::length(Vec3(p.x - 40, 0, p.z - 40)));
    }
    ASSERT_TRUE(f.ai.finished()) << "still heading for point " << f.ai.waypoint;
    EXPECT_EQ(reached, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_LT(closest, f.ai.reachRadius);
    EXPECT_LE(fastest, f.ai.cruiseSpeed + 1);
    f.seconds(5);
    EXPECT_LT(std::abs(f.c.forwardSpeed()), 0.3f);
    // The route ends at the origin, so the car's flat distance from there is how far it stopped
    // from its goal.
    EXPECT_LT(glm::length(f.c.transform().position() * Vec3(1, 0, 1)), 12);
    EXPECT_GT(f.c.transform().up().y, 0.95f);
}

TEST(CarAIDriver, HoldsStillWhileToldToStopAndDrivesOnAfter) {
    AIFixture f;
    f.seconds(4);
    ASSERT_GT(f.c.forwardSpeed(), 5);
    f.ai.temporaryStop = true;
    f.seconds(4);
    EXPECT_LT(std::abs(f.c.forwardSpeed()), 0.3f);
    const Vec3 held = f.c.transform().position();
    f.seconds(3);
    // Low speed alone would let a slow creep through, so the place is compared as well.
    EXPECT_LT(glm::length(f.c.transform().position() - held), 0.2f);
    f.ai.temporaryStop = false;
    f.seconds(3);
    EXPECT_GT(f.c.forwardSpeed(), 4);
}

TEST(CarAIDriver, StopsShortOfWhatStandsAheadAndSwitchedOffItBrakes) {
    AIFixture f;
    f.box("Van", {0, 1, 30}, {2, 2, 4});
    f.seconds(12);
    EXPECT_TRUE(f.ai.blocked());
    EXPECT_LT(std::abs(f.c.forwardSpeed()), 0.3f);
    const float nose = f.c.transform().position().z + 2.1f;
    // The van is centred on z = 30 and 4 m long, so its back is at 30 - 4 / 2 = 28. The lower
    // limit below rules out a car that stopped far too early.
    EXPECT_LT(nose, 28);  // the van's back
    EXPECT_GT(nose, 20);

    AIFixture g;
    g.seconds(4);
    g.ai.setEnabled(false);
    g.seconds(5);
    EXPECT_LT(std::abs(g.c.forwardSpeed()), 0.3f);
}

TEST(CarCamera, SitsBehindAndAboveThePlayersCarAndNeverBehindAWall) {
    CarFixture f;
    // The AI's car is made first and stands 30 m to the side, so a camera that just took the first
    // car it found would fail the check on x.
    auto& ai = f.car({30, 0.05f, 0}, Quat(1, 0, 0, 0), {}, "AICar");
    ai.object().add<CarAIDriver>();
    auto& player = f.car();
    auto& camObject = f.world.create("CarCam");
    auto& cam = camObject.add<Camera>();
    camObject.add<CarCamera>();
    f.seconds(1);
    EXPECT_EQ(cam.priority, kCarCameraPriority);
    Vec3 p = camObject.transform().position();
    EXPECT_NEAR(p.x, 0, 0.1f) << "it follows the car no AI drives";
    EXPECT_LT(p.z, -5);
    EXPECT_GT(p.y, 1.5f);
    EXPECT_GT(camObject.transform().forward().z, 0.9f);

    // A wall between the car and where the camera would be: the camera stays on the car's side of it.
    f.box("Wall", {0, 2, -3.5f}, {10, 4, 0.4f});
    f.seconds(1);
    // The wall is 0.4 m thick around z = -3.5, which puts its near face at -3.5 + 0.2 = -3.3.
    EXPECT_GT(camObject.transform().position().z, -3.3f);

    // Driving off, it keeps following; turned round, it swings round behind.
    f.drive(player, 4, 1);
    const Vec3 car = player.transform().position();
    p = camObject.transform().position();
    EXPECT_LT(p.z, car.z - 4);
    EXPECT_NEAR(p.x, car.x, 1);
}
