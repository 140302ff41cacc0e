/*
 * Casts rays and spheres, and presses a pointer, into a row of three boxes and checks which
 * collider answers and at what distance. The fixture builds the row before each test, and the
 * tests tell the boxes apart by name, layer and trigger flag. No test steps a frame, so the
 * queries have to see colliders, transforms and active flags as they stand at the moment of the
 * call.
 */
#include <gtest/gtest.h>

#include "Engine/graphics/Renderers.h"
#include "PhysicsFixture.h"

using namespace eng;

namespace {

struct Pressed : Component {
    int presses = 0;
    void onPointerPress() override { ++presses; }
};

// Along +z: a trigger at 5, a wall on layer "Walls" at 10, a wall on the default layer at 15.
class Queries : public ::testing::Test, public PhysicsFixture {
protected:
    // A layer index, not a mask: it has to be shifted, as in 1u << walls, before it goes into a
    // query.
    int walls = world.layer("Walls");
    void SetUp() override {
        trigger("zone", {0, 0, 5}, {2, 2, 1});
        box("near", {0, 0, 10}, {2, 2, 1}).setLayer(walls);
        box("far", {0, 0, 15}, {2, 2, 1});
    }
};

}  // namespace

TEST_F(Queries, RaycastHonoursLayerMaskAndTriggers) {
    struct Case {
        uint32_t mask;
        QueryTriggers triggers;
        const char* expected;
        float distance;
    };
    const uint32_t allButWalls = ~(1u << walls);
    // A distance runs to the near face, which is the centre minus half the depth: 5 - 0.5 = 4.5
    // for the zone, 9.5 and 14.5 for the walls. An empty mask finds nothing even with triggers
    // included.
    const Case cases[] = {
        {kAllLayers, QueryTriggers::Ignore, "near", 9.5f},
        {kAllLayers, QueryTriggers::Collide, "zone", 4.5f},
        {allButWalls, QueryTriggers::Ignore, "far", 14.5f},
        {1u << walls, QueryTriggers::Ignore, "near", 9.5f},
        {0, QueryTriggers::Collide, nullptr, 0},
    };
    for (const auto& c : cases) {
        auto hit = physics.raycast({0, 0, 0}, kForward, 100, c.mask, c.triggers);
        if (!c.expected) {
            EXPECT_FALSE(hit);
            continue;
        }
        ASSERT_TRUE(hit) << c.expected;
        EXPECT_EQ(hit->collider->object().name, c.expected);
        EXPECT_NEAR(hit->distance, c.distance, 1e-3f);
        EXPECT_NEAR(hit->point.z, c.distance, 1e-3f);
        EXPECT_NEAR(hit->normal.z, -1, 1e-3f);
    }
    // The ray ends at 9, half a unit short of the near wall's face at 9.5.
    EXPECT_FALSE(physics.raycast({0, 0, 0}, kForward, 9));
    EXPECT_FALSE(physics.raycast({0, 0, 0}, -kForward, 100, kAllLayers, QueryTriggers::Collide));
}

TEST_F(Queries, RaycastAllIsNearestFirst) {
    // Cast from behind the row, so nearest first is the reverse of the order in which the boxes
    // were made.
    auto hits = physics.raycastAll({0, 0, 20}, -kForward, 100, kAllLayers, QueryTriggers::Collide);
    std::vector<std::string> names;
    for (auto& h : hits) names.push_back(h.collider->object().name);
    EXPECT_EQ(names, (std::vector<std::string>{"far", "near", "zone"}));
}

TEST_F(Queries, RayNamesThePartOfABodyItHits) {
    auto& car = world.create("car");
    car.transform().setPosition({10, 0, 0});
    // The body sits on the parent alone. A hit on the child's collider must still report this
    // body, while the collider names the child.
    auto& rb = body(car, true);
    car.add<BoxCollider>(Vec3(2, 1, 4));
    auto& roof = box("roof", {10, 1, 0}, {1, 1, 1}, &car);
    roof.setLayer(walls);
    auto hit = physics.raycast({10, 5, 0}, -kUp, 10);
    ASSERT_TRUE(hit);
    EXPECT_EQ(&hit->collider->object(), &roof);
    EXPECT_EQ(hit->rigidbody, &rb);
    // Roof centre 1 plus half its height gives 1.5. With the roof masked out, the same ray goes on
    // to the car's own top at 0.5.
    EXPECT_NEAR(hit->point.y, 1.5f, 1e-3f);
    // The roof's layer is its own, not the car's.
    hit = physics.raycast({10, 5, 0}, -kUp, 10, ~(1u << walls));
    ASSERT_TRUE(hit);
    EXPECT_EQ(&hit->collider->object(), &car);
    EXPECT_NEAR(hit->point.y, 0.5f, 1e-3f);
}

TEST_F(Queries, SphereOverlapAndSphereCast) {
    auto names = [](const std::vector<Collider*>& cs) {
        std::vector<std::string> out;
        for (auto* c : cs) out.push_back(c->object().name);
        // Sorted because the order of overlap results is not part of what is tested.
        std::sort(out.begin(), out.end());
        return out;
    };
    // The facing sides of the walls are at 10.5 and 14.5, each 2 from the centre, so radius 3
    // touches both and radius 1 neither.
    EXPECT_EQ(names(physics.sphereOverlap({0, 0, 12.5f}, 3)), (std::vector<std::string>{"far", "near"}));
    EXPECT_EQ(names(physics.sphereOverlap({0, 0, 12.5f}, 1)), std::vector<std::string>{});
    // From 7.5 the zone's back face at 5.5 and the near wall's front at 9.5 are both 2 away, just
    // inside 2.2.
    EXPECT_EQ(names(physics.sphereOverlap({0, 0, 7.5f}, 2.2f, kAllLayers, QueryTriggers::Collide)),
              (std::vector<std::string>{"near", "zone"}));
    EXPECT_EQ(names(physics.sphereOverlap({0, 0, 7.5f}, 2.2f, 1u << walls, QueryTriggers::Collide)),
              std::vector<std::string>{"near"});

    // A ray beside the walls misses; a fat sphere along it does not.
    EXPECT_FALSE(physics.raycast({1.5f, 0, 0}, kForward, 100));
    // The wall ends at x 1, so the sphere meets its edge 0.5 to the side of its centre. It stops
    // about 0.87 short of the face, near 8.63, which the two bounds below allow for.
    auto hit = physics.sphereCast({1.5f, 0, 0}, 1, kForward, 100);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->object().name, "near");
    EXPECT_GT(hit->distance, 8.5f);
    EXPECT_LT(hit->distance, 9.6f);
}

TEST_F(Queries, PressReachesTheObjectUnderThePointer) {
    auto& target = *world.findByName("near");
    auto& pressed = target.add<Pressed>();
    auto& cam = world.create("camera").add<Camera>();
    // The result tells that something was hit, not that anyone handled it: the zone has no Pressed
    // component and the answer is still true.
    EXPECT_TRUE(physics.pressAt(cam, {0.5f, 0.5f}, 16.0f / 9));
    EXPECT_EQ(pressed.presses, 0) << "the trigger in front takes the press";
    // Takes effect for the next query without a frame in between.
    world.findByName("zone")->setActive(false);
    EXPECT_TRUE(physics.pressAt(cam, {0.5f, 0.5f}, 16.0f / 9));
    EXPECT_EQ(pressed.presses, 1);
    // Close to the corner of the view the ray passes beside the boxes, so the press is not taken
    // and the count stays.
    EXPECT_FALSE(physics.pressAt(cam, {0.02f, 0.02f}, 16.0f / 9));
    EXPECT_EQ(pressed.presses, 1);
}
