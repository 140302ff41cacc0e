// The CPU picture of the solid boxes: it may leave something hidden drawn, but never leave out what shows.
#include <gtest/gtest.h>

#include "Host/render/Occlusion.h"

using namespace eng;

namespace {

// The camera at the origin, 1.6 m up, looking along +z; 16:9, 60 degrees up and down.
struct View {
    Vec3 eye{0, 1.6f, 0};
    // As the camera makes it: the world's z turned to GL's, after the move to the eye.
    Mat4 viewProj = glm::perspective(glm::radians(60.0f), 16.0f / 9, 0.3f, 500.0f) *
                    glm::scale(Mat4(1), Vec3(1, 1, -1)) * glm::translate(Mat4(1), -Vec3(0, 1.6f, 0));
};

}  // namespace

TEST(Occlusion, HidesOnlyWhatLiesWhollyBehindAWall) {
    View v;
    // A wall 20 m ahead, 40 m wide, 12 m high.
    const std::vector<Bounds> walls{{{-20, 0, 20}, {20, 12, 21}}};
    Occlusion o;
    o.build(v.viewProj, v.eye, walls, 400, 0.3f);
    ASSERT_FALSE(o.empty());
    struct Case {
        const char* what;
        Bounds box;
        bool hidden;
    } cases[] = {
        {"a house behind it", {{-5, 0, 40}, {5, 8, 50}}, true},
        {"a car on the street behind it", {{-1, 0, 30}, {1, 1.5f, 34}}, true},
        {"a tower that rises above it", {{-5, 0, 40}, {5, 60, 50}}, false},
        {"a car in front of it", {{-1, 0, 10}, {1, 1.5f, 14}}, false},
        {"a box through it", {{-1, 0, 19}, {1, 1.5f, 23}}, false},
        {"a house beside it, seen past its end", {{30, 0, 25}, {40, 8, 35}}, false},
        {"a box reaching back past the eye", {{-1, 0, -5}, {1, 1.5f, 30}}, false},
    };
    for (const Case& c : cases) EXPECT_EQ(o.hides(c.box), c.hidden) << c.what;
}

TEST(Occlusion, LeavesOutWallsItCannotTrust) {
    View v;
    const Bounds behindIt{{-5, 0, 40}, {5, 8, 50}};
    struct Case {
        const char* what;
        Bounds wall;
        float reach;
    } cases[] = {
        {"the eye inside the wall", {{-20, 0, -1}, {20, 12, 21}}, 400},
        {"a wall further than the reach", {{-20, 0, 20}, {20, 12, 21}}, 15},
        {"a wall behind the eye", {{-20, 0, -21}, {20, 12, -20}}, 400},
        {"a wall crossing the near plane", {{-20, 0, 0.1f}, {20, 12, 30}}, 400},
    };
    for (const Case& c : cases) {
        Occlusion o;
        o.build(v.viewProj, v.eye, {c.wall}, c.reach, 0.3f);
        EXPECT_FALSE(o.hides(behindIt)) << c.what;
    }
    // Two walls side by side with a gap between: a house seen through the gap shows.
    Occlusion o;
    o.build(v.viewProj, v.eye, {{{-20, 0, 20}, {-0.5f, 12, 21}}, {{0.5f, 0, 20}, {20, 12, 21}}}, 400, 0.3f);
    EXPECT_FALSE(o.hides(behindIt));
    EXPECT_TRUE(o.hides({{-15, 0, 40}, {-10, 8, 50}}));
}
