/*
 * Checks that a line is listed for drawing only while its object is active, and that its local
 * points and length follow its settings.
 */
#include <gtest/gtest.h>

#include "Engine/graphics/GraphicsSystem.h"
#include "Engine/graphics/LineRenderer.h"
#include "Engine/scene/WorldFixture.h"

using namespace eng;

TEST(LineRenderer, ListedWhileLiveAndLocalPointsRideWithTheObject) {
    WorldFixture f;
    auto& o = f.world.create("route");
    auto& line = o.add<LineRenderer>();
    line.useWorldSpace = false;
    line.setPositions({{0, 0, 0}, {3, 0, 0}, {3, 0, 4}});
    auto& listed = f.world.system<GraphicsSystem>().list<LineRenderer>();
    EXPECT_EQ(listed, std::vector<LineRenderer*>{&line});

    o.transform().setPosition({10, 0, 0});
    EXPECT_EQ(line.worldPosition(2), Vec3(13, 0, 4));
    // The two segments measure 3 and 4; looping adds the closing side of 5.
    EXPECT_FLOAT_EQ(line.length(), 7);
    line.loop = true;
    EXPECT_FLOAT_EQ(line.length(), 12);

    o.setActive(false);
    EXPECT_TRUE(listed.empty());
    o.setActive(true);
    EXPECT_EQ(listed.size(), 1u);
}
