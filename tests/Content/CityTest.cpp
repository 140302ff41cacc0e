/*
 * Builds the city anew for each test and checks what the game leans on: the named places exist,
 * the street network can be crossed by car and on foot, and the roads are free of solid objects.
 * The handles returned by buildCity are the only way the tests reach the places and streets.
 */
#include <gtest/gtest.h>

#include "Content/city/City.h"
#include "Engine/physics/PhysicsSystem.h"
#include "Engine/scene/WorldFixture.h"

using namespace eng;

namespace {

class TheCity : public ::testing::Test, public WorldFixture {
protected:
    game::city::CityHandles city;
    void SetUp() override {
        World::BuildScope scope(world);
        city = game::city::buildCity(world);
    }
};

}  // namespace

TEST_F(TheCity, HoldsThePlacesTheGameNeeds) {
    for (const Ref<Object>* r :
         {&city.Environment, &city.City, &city.BorderArea, &city.garage, &city.sheriffSpot, &city.jailCell,
          &city.checkpost, &city.checkpostCarStop, &city.barDoor, &city.barInside, &city.speedCamera})
        EXPECT_TRUE(*r);
    for (auto& spot : city.garageSpots) EXPECT_TRUE(spot);
}

TEST_F(TheCity, ItsStreetsJoinEveryCornerByRoadAndByPavement) {
    Vec3 lo, hi;
    city.streets.bounds(lo, hi);
    // Paired so that each route runs along a diagonal of the network's bounds.
    const Vec3 corners[] = {{lo.x, 0, lo.z}, {hi.x, 0, hi.z}, {lo.x, 0, hi.z}, {hi.x, 0, lo.z}};
    for (auto mode : {RouteMode::Drive, RouteMode::Walk}) {
        auto path = city.streets.route(corners[0], corners[1], mode);
        ASSERT_GE(path.size(), 2u);
        // A corner of the bounds need not lie on a street, so the route may end up to 30 units
        // away from it.
        EXPECT_LT(distance(path.back(), corners[1]), 30.0f);
        EXPECT_GE(city.streets.route(corners[2], corners[3], mode).size(), 2u);
    }
}

TEST_F(TheCity, NoBuildingStandsOnARoad) {
    frames(1);
    auto& physics = world.system<PhysicsSystem>();
    int blocked = 0;
    // Down the middle of every street, a car-high probe meets nothing solid.
    for (int e = 0; e < city.streets.edgeCount(); ++e) {
        for (bool forward : {true, false}) {
            LaneLine line = city.streets.laneLine({e, forward, 0}, 0);
            Vec3 from = line.start + Vec3(0, 1, 0);
            float len = line.length();
            if (len < 1) continue;
            if (auto hit = physics.raycast(from, line.direction(), len)) {
                // The ray reports one hit per lane; the border is allowed to close off a street.
                if (!hit->collider->object().isChildOf(*city.BorderArea)) ++blocked;
            }
        }
    }
    EXPECT_EQ(blocked, 0);
}
