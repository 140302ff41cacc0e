/*
 * Checks the maps from the bare arithmetic up to what they draw. The first test turns points into
 * screen positions and back with a MapView alone; the others build a world over a gridCity layout,
 * hand streets and player to the map, call draw with a DrawList and read the icons back out of it.
 * For the minimap the street picture is looked up as well, through the texture of the first item.
 * Screen y grows downwards, so north on an unturned map means a smaller y.
 */
#include <gtest/gtest.h>

#include "Engine/graphics/DrawList.h"
#include "Engine/graphics/GraphicsSystem.h"
#include "Engine/scene/WorldFixture.h"
#include "Kits/TrafficCity.h"
#include "Kits/minimap/Minimap.h"
#include "Kits/minimap/MinimapMarker.h"

using namespace eng;

// Each point goes to the screen and back, so toWorld has to undo toScreen at every heading tried.
TEST(Minimap, ViewTurnsWithTheHeading) {
    struct Case {
        float heading;
        Vec3 point;
        Vec2 screen;
    } cases[] = {
        {0, {0, 0, 10}, {0, -10}},   // north up: north is up
        {0, {10, 0, 0}, {10, 0}},    // and east to the right
        {90, {10, 0, 0}, {0, -10}},  // facing east: east is up
        {90, {0, 0, -10}, {10, 0}},  // and south to the right
        {180, {0, 0, 10}, {0, 10}},  // facing south: north is behind
    };
    for (const Case& c : cases) {
        MapView v{Vec3(0), c.heading, 1};
        Vec2 s = v.toScreen(c.point);
        EXPECT_NEAR(s.x, c.screen.x, 1e-4f) << c.heading;
        EXPECT_NEAR(s.y, c.screen.y, 1e-4f) << c.heading;
        Vec3 back = v.toWorld(s);
        EXPECT_NEAR(distance(back, c.point), 0, 1e-4f);
    }
    // The last value is metres per pixel: 120 is 20 m east of the centre at 100, and 20 / 2 gives
    // 10 pixels.
    MapView scaled{{100, 0, 100}, 0, 2};
    EXPECT_EQ(scaled.toScreen({120, 0, 100}), Vec2(10, 0));
    // A heading need not match an icon exactly: 100 still gives east, and negative headings count
    // too.
    EXPECT_STREQ(arrowIcon(0), "north");
    EXPECT_STREQ(arrowIcon(-90), "west");
    EXPECT_STREQ(arrowIcon(100), "east");
}

TEST(Minimap, MarkersSitWhereTheirObjectsAreAndFarOnesAtTheRim) {
    WorldFixture f;
    auto streets = gridCity(3, 100);
    Object& player = f.world.create("Player");
    player.transform().setPosition({100, 0, 100});
    player.transform().setRotation(angleAxis(90, kUp));  // facing east
    player.add<MinimapMarker>().isPlayer = true;
    Object& zone = f.world.create("Zone");
    zone.transform().setPosition({150, 0, 100});  // 50 m ahead
    zone.add<MinimapMarker>().icon = "flag";
    Object& far = f.world.create("Far");
    far.transform().setPosition({100, 0, -400});  // far to the south: his right
    far.add<MinimapMarker>().icon = "star";
    Object& hidden = f.world.create("Hidden");
    hidden.transform().setPosition({-300, 0, 100});
    // At 400 m it is off the map like the star, but it asks to be left out instead of held at the
    // rim.
    hidden.add<MinimapMarker>().showOnEdge = false;

    Minimap& map = f.world.create("Map").add<Minimap>();
    map.streets = streets;
    map.player = player;
    map.metresAcross = 200;
    DrawList list;
    ApproximateMetrics metrics;
    Paint paint{list, metrics, 1, {0, 0, 1e9f, 1e9f}};
    map.draw(paint, {0, 0, 400, 400});  // 2 pixels a metre, centre (200, 200)

    // Null when no icon has that name, so each lookup is asserted before it is dereferenced. The
    // pointer goes into list.items and holds only while the list is unchanged.
    auto iconAt = [&](const std::string& name) -> const DrawItem* {
        for (const DrawItem& d : list.items)
            if (d.kind == DrawItem::Kind::Icon && d.text == name) return &d;
        return nullptr;
    };
    ASSERT_TRUE(iconAt("navigation"));
    EXPECT_EQ(iconAt("navigation")->rect.center(), Vec2(200, 200));
    ASSERT_TRUE(iconAt("flag"));
    // 50 m ahead is 100 pixels above the centre; without the turn to the player's heading the flag
    // would sit at (300, 200).
    EXPECT_NEAR(iconAt("flag")->rect.center().x, 200, 0.01f);
    EXPECT_NEAR(iconAt("flag")->rect.center().y, 100, 0.01f);
    ASSERT_TRUE(iconAt("star"));
    EXPECT_GT(iconAt("star")->rect.center().x, 370);  // held at the rim on the right
    EXPECT_NEAR(iconAt("star")->rect.center().y, 200, 0.01f);
    EXPECT_FALSE(iconAt("place"));
    ASSERT_EQ(list.items.front().kind, DrawItem::Kind::Image);

    // The picture under them: road at the player's street, ground between the streets.
    auto tex = f.world.system<GraphicsSystem>().texture(list.items.front().texture);
    ASSERT_TRUE(tex);
    auto at = [&](int x, int y) { return tex->rgba[(size_t(y) * size_t(tex->width) + size_t(x)) * 4]; };
    int n = tex->width;
    EXPECT_GT(at(n / 2, n / 2), 200);                 // on the road
    // The player stands on a junction with streets along both axes, so it takes a diagonal step to
    // leave both.
    EXPECT_LT(at(n / 2 - n / 5, n / 2 + n / 5), 60);  // off it, towards a block
}

TEST(Minimap, ThePictureFollowsAtMostADozenTimesASecondWithItsMarkers) {
    WorldFixture f;
    auto streets = gridCity(3, 100);
    Object& player = f.world.create("Player");
    player.transform().setPosition({100, 0, 100});
    Object& zone = f.world.create("Zone");
    zone.transform().setPosition({100, 0, 150});
    zone.add<MinimapMarker>().icon = "flag";
    Minimap& map = f.world.create("Map").add<Minimap>();
    map.streets = streets;
    map.player = player;
    map.metresAcross = 200;
    ApproximateMetrics metrics;
    // Returns the picture's version, which rises when it is redrawn, and the flag's centre, or (0,
    // 0) if no flag was drawn.
    auto draw = [&] {
        DrawList list;
        Paint paint{list, metrics, 1, {0, 0, 1e9f, 1e9f}};
        map.draw(paint, {0, 0, 400, 400});
        auto tex = f.world.system<GraphicsSystem>().texture(list.items.front().texture);
        Vec2 flag(0);
        for (const DrawItem& d : list.items)
            if (d.kind == DrawItem::Kind::Icon && d.text == "flag") flag = d.rect.center();
        return std::pair(tex->version, flag);
    };
    auto [first, flagAtFirst] = draw();
    EXPECT_NEAR(flagAtFirst.y, 100, 0.01f);
    // Moved 10 m north a frame later: the picture waits, and the marker stays where the picture has its street.
    f.frames(1);
    // The flag is now 40 m away, so a marker placed from the live position would already be at 200
    // - 80 = 120, off the street still pictured under it.
    player.transform().setPosition({100, 0, 110});
    auto [soon, flagSoon] = draw();
    EXPECT_EQ(soon, first);
    EXPECT_EQ(flagSoon, flagAtFirst);
    f.seconds(0.1);
    auto [later, flagLater] = draw();
    EXPECT_GT(later, first);
    EXPECT_NEAR(flagLater.y, 120, 0.01f);
}

TEST(Minimap, BigMapKeepsNorthUpAndShowsTheLocator) {
    WorldFixture f;
    auto streets = gridCity(3, 100);
    Object& player = f.world.create("Player");
    player.transform().setPosition({200, 0, 200});  // the north-east corner
    BigMap& map = f.world.create("Big").add<BigMap>();
    map.streets = streets;
    map.player = player;
    Rect r{0, 0, 1000, 1000};
    Vec2 ne = map.toScreen({200, 0, 200}, r), sw = map.toScreen({0, 0, 0}, r);
    EXPECT_GT(ne.x, sw.x);
    EXPECT_LT(ne.y, sw.y);
    DrawList list;
    ApproximateMetrics metrics;
    Paint paint{list, metrics, 1, {0, 0, 1e9f, 1e9f}};
    map.draw(paint, r);
    // The player is not rotated, so his arrow is the north icon, within a pixel of where toScreen
    // puts him.
    bool located = false;
    for (const DrawItem& d : list.items)
        located |=
            d.kind == DrawItem::Kind::Icon && d.text == "north" && distance(Vec3(d.rect.center(), 0), Vec3(ne, 0)) < 1;
    EXPECT_TRUE(located);
}
